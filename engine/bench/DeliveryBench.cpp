#include "DeliveryBench.h"

#include "BenchTiming.h"

#include <moldo/ImageOperator.h>
#include <samples/SampleMedia.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>
#include <garnox/CheckListMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/text.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace delivery_bench {

namespace {

const unsigned int kProduct = 4003;
const char* const kSpecClass = "国土交通省/土木/設計";
const char* const kEdition = "H20_05";

// The rows of a design delivery of `files` files (UTF-8): the index file of the edition, a
// report file naming up to 99 reports and their originals (a fifth of the files) in REPORT/ORG,
// and a photograph file naming the rest in PHOTO/PIC, every file there and listed once.
std::string deliveryTable(unsigned int files) {
    const unsigned int reports = std::min(99u, files / 100);
    const unsigned int originals = files / 5 / reports;
    const unsigned int photos = files - reports - reports * originals;
    std::string rows = u8"edition\tH20_05\ndtd\tpublished\n";
    for (const char* row :
         {u8"基礎情報/メディア番号\t1", u8"基礎情報/メディア総枚数\t1", u8"基礎情報/適用要領基準\t土木200805-01",
          u8"基礎情報/報告書フォルダ名\tREPORT", u8"基礎情報/報告書オリジナルファイルフォルダ名\tREPORT/ORG",
          u8"基礎情報/写真フォルダ名\tPHOTO", u8"業務件名等/発注年度\t2008", u8"業務件名等/設計書コード\t0123456789",
          u8"業務件名等/業務名称\t石狩川護岸詳細設計業務", u8"業務件名等/履行期間-着手\t2008-06-01",
          u8"業務件名等/履行期間-完了\t2009-03-19", u8"場所情報/測地系\t01",
          u8"場所情報/水系-路線情報/対象水系路線コード\t16007", u8"場所情報/水系-路線情報/対象水系路線名\t石狩川",
          u8"場所情報/住所情報/住所コード\t01100", u8"場所情報/住所情報/住所\t北海道札幌市",
          u8"場所情報/境界座標情報/西側境界座標経度\t1411500", u8"場所情報/境界座標情報/東側境界座標経度\t1412000",
          u8"場所情報/境界座標情報/北側境界座標緯度\t430500", u8"場所情報/境界座標情報/南側境界座標緯度\t430000",
          u8"施設情報", u8"発注者情報/発注者-大分類\t国土交通省", u8"発注者情報/発注者-中分類\t北海道開発局",
          u8"発注者情報/発注者-小分類\t札幌開発建設部", u8"発注者情報/発注者コード\t81110000",
          u8"受注者情報/受注者名\t株式会社高橋設計", u8"受注者情報/受注者コード\t123456",
          u8"業務情報/主な業務の内容\t設計", u8"業務情報/業務分野\t河川", u8"業務情報/業務キーワード\t護岸",
          u8"業務情報/業務概要\t石狩川の護岸の詳細設計を行った。"}) {
        rows += std::string(u8"element\t") + row + "\n";
    }
    char name[32];
    std::string entries;
    rows += u8"manage\tREPORT/REPORT.XML\tDOBOKU/REPORT/REP04\n";
    for (unsigned int r = 1; r <= reports; ++r) {
        const std::string record = u8"element\t報告書ファイル情報[" + std::to_string(r) + "]/";
        std::snprintf(name, sizeof(name), "REPORT%02u.PDF", r);
        rows += record + u8"報告書名\t報告書その" + std::to_string(r) + "\n" + record + u8"報告書ファイル名\t" + name + "\n";
        entries += std::string("file\tREPORT/") + name + "\t2048\n";
        for (unsigned int o = 1; o <= originals; ++o) {
            const std::string original = record + u8"報告書オリジナルファイル情報[" + std::to_string(o) + "]/";
            std::snprintf(name, sizeof(name), "REP%02u%03u.DOC", r, o);
            rows += original + u8"報告書オリジナルファイル名\t" + name + "\n";
            entries += std::string("file\tREPORT/ORG/") + name + "\t1024\n";
        }
    }
    rows += u8"manage\tPHOTO/PHOTO.XML\tDOBOKU/PHOTO/PHOTO05\n"
            u8"element\t基礎情報/写真フォルダ名\tPHOTO/PIC\nelement\t基礎情報/適用要領基準\t土木200805-01\n";
    for (unsigned int p = 1; p <= photos; ++p) {
        const std::string record = u8"element\t写真情報[" + std::to_string(p) + "]/";
        std::snprintf(name, sizeof(name), "P%07u.JPG", p);
        rows += record + u8"写真ファイル情報/シリアル番号\t" + std::to_string(p) + "\n" + record +
                u8"写真ファイル情報/写真ファイル名\t" + name + "\n" + record + u8"写真ファイル情報/メディア番号\t1\n" +
                record + u8"撮影工種区分/写真-大分類\t設計\n" + record + u8"撮影工種区分/写真タイトル\t護岸の現況\n" + record +
                u8"撮影情報/撮影年月日\t2008-07-10\n" + record + u8"代表写真\t0\n" + record + u8"提出頻度写真\t0\n";
        entries += std::string("file\tPHOTO/PIC/") + name + "\t4096\n";
    }
    return rows + entries;
}

// The management files of the medium beside their DTDs as xmllint reads them: each DTD given the
// text declaration of its encoding, without which xmllint takes it for UTF-8 and validates nothing.
std::vector<std::string> lintCopies(const std::string& medium, const std::string& folder) {
    const std::pair<const char*, const char*> files[] = {
        {"INDEX_D.XML", "INDE_D04.DTD"}, {"REPORT/REPORT.XML", "REPORT/REP04.DTD"}, {"PHOTO/PHOTO.XML", "PHOTO/PHOTO05.DTD"}};
    std::vector<std::string> copies;
    for (const auto& file : files) {
        std::string xml;
        std::string dtd;
        rz::readWholeFile(rz::join(medium, file.first), xml);
        rz::readWholeFile(rz::join(medium, file.second), dtd);
        const std::string copy = rz::join(folder, file.first);
        rz::createFolderTree(rz::parentPath(copy));
        rz::writeFileAtomic(copy, xml);
        rz::writeFileAtomic(rz::join(folder, file.second), "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" + dtd);
        copies.push_back(rz::osPath(copy));
    }
    return copies;
}

// The reading properties that the wizard's pages write, as the headless driver writes them: the
// medium copied into the work area, every check of the edition's check list that is on.
Properties* readingProperties(const std::string& medium) {
    auto* properties = new Properties();
    const std::pair<const char*, std::string> values[] = {
        {"ImagePath", medium},    {"SpecClass", kSpecClass}, {"SpecKey", kEdition},
        {"WorkName", "石狩川護岸詳細設計業務"}, {"DataCheck", "1"}, {"InspectCreate", "1"},
        {"MediaCopy", "1"},       {"NoConvert", "1"},        {"ConvertWait", "0"}};
    for (const auto& value : values) properties->setProperty(value.first, MasterItem(value.second));
    IMaster list(MASTER_TYPE{kProduct, MASTER_CHECKLIST});
    if (!list.load(rz::join(CoreMain::getMasterPath(kProduct), std::string("DOBOKU/INDEX/") + kEdition + "/CHECKLIST.XML"),
                   true)) {
        std::fprintf(stderr, "the check list could not be read\n");
        return properties;
    }
    CheckListMasterOperator checks(&list, false);
    if (!checks.initData()) return properties;
    for (unsigned int i = 1; i <= checks.getCount(); ++i) {
        MasterData record = checks.indexOf(i);
        const std::string data = record.getParam(CheckListMasterOperator::CHL_DATA).toString();
        std::list<MasterItem> ids;
        record.getParam(CheckListMasterOperator::CHL_CHECK_RID, ids);
        for (const MasterItem& id : ids) {
            properties->setProperty(formatString("CheckID:%s", id.toString().c_str()),
                                    MasterItem(std::string(data == "1" || data == "3" ? "1" : "0")));
        }
    }
    return properties;
}

// One reading of the medium by the product: its seconds, or a negative number when it failed.
// The work folder stays (in `works`) until the size is done: files deleted just before a copy
// slow the file system's allocation of new ones, for our copy and cp -r alike.
double readOnce(const std::string& medium, std::vector<std::string>& works) {
    std::unique_ptr<ImageOperator> job;
    try {
        job.reset(new ImageOperator(readingProperties(medium)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the reading could not start: %s\n", e.what());
        return -1;
    }
    int result = 0;
    const double seconds = bench::secondsOf([&] { result = job->readImage(nullptr); });
    const std::string work = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).getProperties().getProperty("WorkPath").toString();
    job.reset();
    // the next reading starts from a product without this one's work area
    CoreMain::reInitialize(kProduct);
    if (!work.empty()) works.push_back(work);
    return result == 2 ? seconds : -1;
}

}  // namespace

int run(const std::string& folder) {
    // the product's roots in the benchmark's folder, the application folder the build's
    for (const char* root : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const std::string path = rz::join(folder, root);
        rz::createFolderTree(path);
        setenv(root, rz::osPath(path).c_str(), 1);
    }
    setenv("ROROZ_APP_DIR", APP_DIR, 1);
    CoreMain::initialize(kProduct);
    const std::string master = CoreMain::getMasterPath(kProduct);

    const unsigned int sizes[] = {5000, 20000};
    double ours[2] = {1e30, 1e30};
    std::printf("%-40s %8s | %8s %8s %8s | %6s  %s\n", "delivery", "ours s", "cp s", "lint s", "floor s", "ratio",
                "goal <= 1.5");
    for (int s = 0; s < 2; ++s) {
        const std::string medium = rz::join(folder, "medium" + std::to_string(sizes[s]));
        roroz_samples::SampleMedia media;
        if (!media.readTable(deliveryTable(sizes[s])) || !media.write(master, medium)) {
            std::fprintf(stderr, "the medium could not be written: %s\n", media.error().c_str());
            return 1;
        }
        std::vector<std::string> lint = {XMLLINT_PROGRAM, "--valid", "--noout"};
        for (const std::string& copy : lintCopies(medium, rz::join(folder, "lint" + std::to_string(sizes[s])))) {
            lint.push_back(copy);
        }
        double floorCp = 1e30;
        double floorLint = 1e30;
        std::vector<std::string> made;
        for (int round = 0; round < 3; ++round) {
            made.push_back(rz::join(folder, "floor" + std::to_string(sizes[s]) + "-" + std::to_string(round)));
            floorCp = std::min(floorCp, bench::runProgram({"/bin/cp", "-r", rz::osPath(medium), rz::osPath(made.back())}));
            bool failed = false;
            floorLint = std::min(floorLint, bench::runProgram(lint, &failed));
            if (failed) std::fprintf(stderr, "xmllint did not validate the management files\n");
            const double seconds = readOnce(medium, made);
            if (seconds < 0) {
                std::fprintf(stderr, "the reading of %u files failed\n", sizes[s]);
                return 1;
            }
            ours[s] = std::min(ours[s], seconds);
        }
        for (const std::string& folderMade : made) CommonFunction::removeFolder(folderMade);
        const double floor = floorCp + floorLint;
        const double ratio = ours[s] / floor;
        std::printf("%-40s %8.3f | %8.3f %8.3f %8.3f | %6.2f  %s\n",
                    ("readImage, " + std::to_string(sizes[s]) + " files").c_str(), ours[s], floorCp, floorLint, floor,
                    ratio, ratio <= 1.5 ? "met" : "MISSED");
    }
    const double scale = ours[1] / ours[0];
    std::printf("%-40s ratio %5.2f  goal <= 4.5  %s\n", "time(20,000) / time(5,000)", scale, scale <= 4.5 ? "met" : "MISSED");
    return 0;
}

}  // namespace delivery_bench
