// The media-information page over N media read before (each with its work-area file and its
// index file, one storage item each, one keep item read from the index):
//   ours:  MediaReadControlPageObserver::showMediaInfo for the services tab, display type 0
//          ("すべて"): columns, the storage data, every medium's index name and index value, the
//          rows written, sorted and sized;
//   floor: the same work-area and index files, and the storage data once, each loaded through
//          the XML wrapper into a plain list of texts.
// Goals: ours <= 2 x floor; ours(1,000) <= 4.5 x ours(250).
//
//     TarrowMediaInfoBench [N...]      (250 and 1000 by default)
#include <tarrow/MediaReadControlPageController.h>
#include <tarrow/MediaReadControlPageObserver.h>
#include <tarrow/MediaReadControlPageSubject.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/TarrowChangeManager.h>
#include <tarrow/TarrowCommandUtils.h>

#include "CMediaInfoControlPage.h"
#include "CMediaReadSheet.h"

#include <brume/CoreMain.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/LoggingManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlDocument.h>

#include <mfc/winapp.h>
#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/window.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// the general edition: its product key is in the shipped machine defaults
const unsigned int kProduct = 4001;
// An odd number, so that median() finds a true middle value, the third of five.
const int kRuns = 5;

// The file name given here, INDEX_D.XML, is the one World writes into every medium's DISK1 folder
// and into its work-area file; the three have to stay the same.
const char* const kCommonMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>
  <masteritem><対象>INDEX管理ファイル</対象><データ>INDEX_D.XML</データ></masteritem>
</CommonMaster>
)";

// Two keep items with different sources: 保管管理 is also an element of the storage items World
// writes, while 住所 is found in each medium's index file. The second is what makes the page read an
// index value for every medium.
const char* const kKeepCommon = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<keepcommon>
  <example><keepitem><対象/><表示項目名/><XML設計初期値取得項目名/><XML保存項目名/><保存/><セルタイプ/><セル幅/><設計入力可/><工事入力可/></keepitem></example>
  <keepitem><対象>リストトップ</対象><表示項目名>保管管理</表示項目名><XML設計初期値取得項目名/><XML保存項目名>保管管理</XML保存項目名><保存>1</保存><セルタイプ>1</セルタイプ><セル幅>70</セル幅><設計入力可>0</設計入力可><工事入力可>0</工事入力可></keepitem>
  <keepitem><対象>リストエンド</対象><表示項目名>住所</表示項目名><XML設計初期値取得項目名>住所</XML設計初期値取得項目名><XML保存項目名>住所</XML保存項目名><保存>1</保存><セルタイプ>0</セルタイプ><セル幅>120</セル幅><設計入力可>1</設計入力可><工事入力可>1</工事入力可></keepitem>
</keepcommon>
)";

class BenchApp : public CWinApp {
public:
    BenchApp() : CWinApp("MediaInfoBench") {}
};

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(rz::osPath(path), std::ios::binary);
    out << text;
}

// Sorts a copy, so the caller's list keeps the order of the rounds. The list must not be empty.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Builds the media on disk and the managers that read them. `files` is the floor's work list: two
// files per medium and the storage file once, so 2n + 1 loads.
struct World {
    // The media manager comes last because its deserialize() needs the finished files. The logging
    // manager is added first and so is deleted last.
    explicit World(int n) {
        CoreMain* core = CoreMain::getInstance();
        core->setActiveProductID(kProduct);
        CoreMain::setHokan(kProduct, 1, "", "");
        add(MANAGER_LOGGING, new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING}));
        add(MANAGER_COMMAND_FACTORY, new TarrowCommandUtils(MANAGER_TYPE{kProduct, MANAGER_COMMAND_FACTORY}));
        changes = new TarrowChangeManager(MANAGER_TYPE{kProduct, MANAGER_CHANGE});
        add(MANAGER_CHANGE, changes);
        auto* workArea = new WorkAreaManager(MANAGER_TYPE{kProduct, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        base = rz::makePrivateFolder("mediainfo-bench-");
        // Master data goes to `base` and the media to a folder of their own below it, so the media
        // root holds nothing but media folders and the two list files.
        root = rz::join(base, "root");
        rz::createFolderTree(root);
        auto* masters = new CommonMasterManager(MANAGER_TYPE{kProduct, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        writeFile(rz::join(base, "COMMONMST.XML"), kCommonMaster);
        masters->setMasterType(1, rz::join(base, "COMMONMST.XML"));
        // This folder is found through CoreMain and does not lie under `base`, so the destructor
        // does not remove it; main() clears it with the run's home folder.
        const std::string conf = rz::join(CoreMain::getMasterPath(kProduct), "CONF");
        rz::createFolderTree(conf);
        writeFile(rz::join(conf, "KEEPCOMMON.XML"), kKeepCommon);

        // The two lists grow by one item per medium in the loop and are written once after it,
        // when their closing tags are added.
        std::string order = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<DOrder>\n";
        std::string hokan = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<HokanData>\n";
        for (int i = 1; i <= n; ++i) {
            char folder[64];
            // The running number keeps the names apart, and i % 60 holds the last two digits
            // between 00 and 59: medium 61 becomes 設計00061202401021501.
            std::snprintf(folder, sizeof folder, "設計%05d2024010215%02d", i, i % 60);
            const std::string work = rz::join(rz::join(root, folder), "WORK");
            rz::createFolderTree(rz::join(work, "DISK1"));
            const std::string area = rz::join(work, "WORKAREA.DXML");
            const std::string index = rz::join(rz::join(work, "DISK1"), "INDEX_D.XML");
            writeFile(
                area,
                "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<WorkArea>\n  <IndexName>INDEX_D.XML</IndexName>\n"
                "  <DataCheck>1</DataCheck>\n</WorkArea>\n");
            // The medium's number is part of the name and the address, so every index file has
            // texts of its own.
            writeFile(index,
                      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<gyomudata>\n  <業務件名等><業務名称>業務" +
                          std::to_string(i) + "</業務名称></業務件名等>\n  <場所情報><住所情報><住所>東京都千代田区" +
                          std::to_string(i) + "</住所></住所情報></場所情報>\n</gyomudata>\n");
            files.push_back(area);
            files.push_back(index);
            // 管理フォルダ holds the folder's name, and the storage item below repeats it. This is the
            // value the two lists and the folder on disk have in common.
            order += "  <item id=\"" + std::to_string(i) + "\"><名称>業務" + std::to_string(i) +
                     "</名称><管理フォルダ>" + folder +
                     "</管理フォルダ><ClassPath>土木/業務/設計</ClassPath><登録番号>R" + std::to_string(i) +
                     "</登録番号></item>\n";
            hokan += "  <item id=\"" + std::to_string(i) + "\"><管理フォルダ>" + folder +
                     "</管理フォルダ><保管管理>未登録</保管管理></item>\n";
        }
        writeFile(rz::join(root, "DOrder.XML"), order + "</DOrder>\n");
        writeFile(rz::join(root, "DrevonHokanData.xml"), hokan + "</HokanData>\n");
        files.push_back(rz::join(root, "DrevonHokanData.xml"));
        media = new MediaInfoManager(MANAGER_TYPE{kProduct, MANAGER_MEDIA_INFO});
        add(MANAGER_MEDIA_INFO, media);
        // The root path has to be set, and both list files written, before deserialize() is
        // called.
        media->setMediaInfoRootPath(root);
        media->deserialize();
    }
    // Takes the managers down in reverse order, each out of the core before it is deleted, and
    // removes the folder only when none is left that could use it.
    ~World() {
        for (auto it = added.rbegin(); it != added.rend(); ++it) {
            CoreMain::getInstance()->appendManager(MANAGER_TYPE{kProduct, it->first}, nullptr);
            delete it->second;
        }
        rz::removeAbandonedFolder(base, rz::tempFolder());
    }
    template <class M>
    void add(unsigned int number, M* manager) {
        CoreMain::getInstance()->appendManager(MANAGER_TYPE{kProduct, number}, manager);
        added.emplace_back(number, manager);
    }

    std::vector<std::pair<unsigned int, RorozManager*>> added;
    TarrowChangeManager* changes = nullptr;
    MediaInfoManager* media = nullptr;
    std::string base;
    std::string root;
    std::vector<std::string> files;
};

struct Figures {
    int n;
    std::vector<double> ours;
    std::vector<double> floors;
    // Read once after the last round. main() asks for exactly one row per medium, so a page that
    // is quick because it shows too little does not pass.
    int rows;
};

// The World is made first and so outlives the page, its subject and its controller, which are all
// deleted before the function returns.
Figures run(int n) {
    World world(n);
    Figures figures{n, {}, {}, 0};
    auto* observer = new MediaReadControlPageObserver;
    auto* subject = new MediaReadControlPageSubject(kProduct);
    subject->attachObserver(observer);
    auto* controller = new MediaReadControlPageController(kProduct, observer);
    {
        // The inner block ends the sheet, then the resource guard, before the page window is
        // deleted below. The guard is declared first so that it still stands while the sheet is
        // destroyed.
        tarrow::ResourceHandleGuard resources;
        CMediaReadSheet sheet;
        sheet.AddPage(controller->getVisitorWnd());
        // The sheet is created before the timing starts, so the rounds measure the filling of the
        // page and not the making of its windows.
        sheet.Create(nullptr);
        for (int r = 0; r < kRuns; ++r) {
            const auto start = Clock::now();
            // Each round fills the same list again, so from the second round on the time includes
            // replacing the rows already there.
            observer->showMediaInfo(MediaInfoItem::MEDIA_DESIGN);
            figures.ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

            const auto floorStart = Clock::now();
            // The texts are kept in a list so that the floor, too, has to hold on to what it
            // reads; they are not compared with the page.
            std::vector<std::string> texts;
            for (const std::string& file : world.files) {
                std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
                if (document->load(file, false))
                    texts.push_back(document->getDocument().getDocumentElement().getValue());
            }
            figures.floors.push_back(std::chrono::duration<double, std::milli>(Clock::now() - floorStart).count());
        }
        // Has to come before DestroyWindow(), as the list control goes away with its window.
        figures.rows = controller->getVisitorWnd()->getList().GetItemCount();
        sheet.DestroyWindow();
    }
    // The change manager belongs to the World and lives on, so the subject must leave it before it
    // is deleted.
    world.changes->removeSubject(subject);
    // Fetched while the controller still exists, because the window is deleted after the
    // controller that gives access to it.
    CMediaInfoControlPage* window = controller->getVisitorWnd();
    delete controller;
    delete window;
    delete subject;
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    // every root the program writes goes to a folder of this run
    const std::string home = rz::makePrivateFolder("mediainfo-bench-home-");
    // Set before the first World is made, as World writes KEEPCOMMON.XML to the path CoreMain
    // gives. The c_str() pointers come from temporaries that last only to the end of this
    // statement.
    rz::test::ScopedEnvironment environment({{"XDG_DATA_HOME", rz::osPath(home + "/data").c_str()},
                                             {"XDG_CONFIG_HOME", rz::osPath(home + "/config").c_str()},
                                             {"ROROZ_DISPLAY", "headless"}});
    // Answers every message box with its default button, so a run without a user does not stop and
    // wait.
    rz::setMessageBoxScript([](const rz::MessageBoxCall& call) { return rz::defaultMessageBoxAnswer(call.type); });
    BenchApp app;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {250, 1000};
    std::vector<Figures> all;
    for (int n : sizes) all.push_back(run(n));
    std::printf("media-information page, services tab, every medium shown, %d runs each, ms (medians)\n", kRuns);
    std::printf("%8s  %10s  %10s  %8s  %6s\n", "media", "ours", "floor", "x floor", "rows");
    bool met = true;
    for (const Figures& f : all) {
        const double ratio = median(f.ours) / median(f.floors);
        std::printf("%8d  %10.1f  %10.1f  %8.2f  %6d\n", f.n, median(f.ours), median(f.floors), ratio, f.rows);
        // Both conditions must hold for every size: at most twice the floor, and as many rows as
        // media.
        met = met && ratio <= 2.0 && f.rows == f.n;
    }
    if (all.size() >= 2) {
        const Figures& small = all.front();
        const Figures& large = all.back();
        const double growth = median(large.ours) / median(small.ours);
        // From 250 to 1000 media the limit is 4.5 x 1000 / (4 x 250) = 4.5; for twice the media it
        // would be 2.25. The first size given is taken as the small one and the last as the large
        // one.
        const double goal = 4.5 * large.n / (4.0 * small.n);
        std::printf("ours(%d) / ours(%d) = %.2f (goal <= %.2f)\n", large.n, small.n, growth, goal);
        met = met && growth <= goal;
    }
    std::printf("goals (<= 2 x floor, growth): %s\n", met ? "met" : "MISSED");
    rz::setMessageBoxScript({});
    // Every World was destroyed inside run(), so nothing made from the files in this folder is
    // still in use.
    rz::removeAbandonedFolder(home, rz::tempFolder());
    return met ? 0 : 1;
}
