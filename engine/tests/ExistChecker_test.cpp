// The existence checker (check id 2) and the extension checker (11) on objects collected in the
// tests, then their action: files and named folders looked for on every medium of the run, and
// extensions against the mini guideline's extension master.
#include "CheckerFixture.h"

#include <moldo/ExistChecker.h>
#include <moldo/Sentrel.h>

#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kExist = "整合チェック";

// A file-composition or file report: the object's name, the evaluation and the message.
typedef std::vector<std::string> Line;

class MoldoExistChecker : public CheckerFixture {
protected:
    void SetUp() override {
        CheckerFixture::SetUp();
        image = "/media/image";
        setting("ImagePath", image);
        setting("MediaMaxNum", "2");
    }

    void setting(const char* key, const std::string& value) { workArea->getProperties().setProperty(key, MasterItem(value)); }

    // An object with a delivered file at the path (named after it).
    IRoroz* file(unsigned int kind, const std::string& path, unsigned int roles = ROLE_REALFILE) {
        IRoroz* object = objects->create(ROROZ_TYPE{product, kind, roles | ROLE_REALFILE}, 0);
        dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).setPath(path);
        return object;
    }

    // The work area's file list of the medium holds the path.
    void onMedium(unsigned int medium, const std::string& path) {
        auto* entry = new WorkAreaManager::WorkAreaObject();
        entry->path = rz::upperPath(path);
        entry->mediaNo = medium;
        entry->kind = 3;
        workArea->appendObject(entry);
    }

    std::string disk(unsigned int medium) const { return work + "/WORK/DISK" + std::to_string(medium); }

    template <class Checker>
    std::vector<Line> run(const std::vector<Row>& rows, const std::vector<IRoroz*>& targets) {
        std::vector<Line> lines;
        for (CapturedEvent& event : runLastChecker<Checker>(indexRule, rows, targets)) lines.push_back(Line{event.record["CheckType"], event.record["ファイル名"], event.record["評価"], event.record["メッセージ"]});
        return lines;
    }

    static Line missing(IRoroz* object, const char* number, const std::vector<CheckMessage::Value>& values) {
        return {"0", object->getName(), Evaluation::Error, messageOf(kExist, number, values)};
    }

    std::string image;
};

Row typed(const char* type, const char* item = "フォルダ", const char* path = "") {
    return Row{{"項目名", item}, {"チェックタイプ", type}, {"パス", path}};
}

}  // namespace

TEST_F(MoldoExistChecker, FilesAreLookedForOnEveryMedium) {
    IRoroz* second = file(kDataFile, image + "/DISK1/DRAWING/D0001.P21");
    onMedium(2, image + "/disk1/drawing/d0001.p21");
    IRoroz* absent = file(kDataFile, image + "/DISK1/DRAWING/D0002.P21");
    IRoroz* unknown = file(kDataFile, image + "/DISK1/X.P21");
    unknown->setName("ファイル名称不明");
    IRoroz* noPath = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0);
    IRoroz* topLevel = file(kDataFile, "D0003.P21");
    IRoroz* folder = objects->create(ROROZ_TYPE{product, kDataFolder, ROLE_FOLDER}, 0);
    const std::vector<IRoroz*> all{second, absent, unknown, noPath, topLevel, folder};
    const std::vector<Line> expected{missing(absent, "2", {"DISK1/DRAWING"}), missing(topLevel, "2", {"データファイル"})};
    EXPECT_EQ(run<ExistChecker>({typed("F")}, all), expected);
    EXPECT_EQ(run<ExistChecker>({typed("")}, all), expected);
    EXPECT_EQ(run<ExistChecker>({typed("f"), typed("d"), typed("F", "", ""), }, {absent}),
              (std::vector<Line>{missing(absent, "2", {"DISK1/DRAWING"})}));
    // "R" reports with the item name, for records that have a file.
    IRoroz* record = file(kDataFile, image + "/DISK1/DATA/DATA0009.CSV", ROLE_XMLDATA);
    IRoroz* recordOnly = builder->makeRecord(kDataRecord, "<r/>");
    EXPECT_EQ(run<ExistChecker>({typed("R", "データファイル名")}, {record, recordOnly, unknown}),
              (std::vector<Line>{missing(record, "2", {"データファイル名"})}));
    // Without media in the run nothing is present.
    setting("MediaMaxNum", "0");
    EXPECT_EQ(run<ExistChecker>({typed("F")}, {second}), (std::vector<Line>{missing(second, "2", {"DISK1/DRAWING"})}));
    EXPECT_TRUE(run<ExistChecker>({typed("F")}, {}).empty());
}

TEST_F(MoldoExistChecker, FoldersThatARecordNames) {
    onMedium(1, disk(1) + "/A");
    onMedium(2, disk(2) + "/SUB/X/Y");
    onMedium(1, disk(1) + "/K_DRAW");
    const std::string values = "<フォルダ>A</フォルダ><フォルダ>B</フォルダ><フォルダ></フォルダ><フォルダ>C</フォルダ>";
    IRoroz* record = builder->makeRecord(kDataRecord, "<r>" + values + "</r>", 0, 0, "記録");
    EXPECT_EQ(run<ExistChecker>({typed("D")}, {record}), (std::vector<Line>{missing(record, "3", {"フォルダ", "B"})}));
    EXPECT_EQ(run<ExistChecker>({typed("G")}, {record}),
              (std::vector<Line>{missing(record, "3", {"フォルダ", "B"}), missing(record, "3", {"フォルダ", "C"})}));
    // Under a sub-path on any medium; written back with "/".
    IRoroz* nested = builder->makeRecord(kDataRecord, "<r><フォルダ>X\\Y</フォルダ><フォルダ>X/Z</フォルダ></r>", 0, 0, "入れ子");
    EXPECT_EQ(run<ExistChecker>({typed("G", "フォルダ", "SUB")}, {nested}), (std::vector<Line>{missing(nested, "3", {"フォルダ", "X/Z"})}));
    // Kind 1001 looks for folders the work area holds as valid (all of them, without a list of
    // selected folders) and always for the book and drawing folders themselves.
    IRoroz* filtered = builder->makeRecord(1001, "<r><フォルダ>DRAWING/X</フォルダ><フォルダ>K_BOOK</フォルダ><フォルダ>K_DRAW</フォルダ></r>", 0, 0, "台帳");
    EXPECT_EQ(run<ExistChecker>({typed("G")}, {filtered}),
              (std::vector<Line>{missing(filtered, "3", {"フォルダ", "DRAWING/X"}), missing(filtered, "3", {"フォルダ", "K_BOOK"})}));
    // Rows of other kinds are skipped.
    Row other = typed("D");
    other.push_back({"チェック対象", "9999"});
    EXPECT_TRUE(run<ExistChecker>({other}, {record}).empty());
}

TEST_F(MoldoExistChecker, ExtensionsAgainstTheExtensionMaster) {
    setting("ImagePathDisk1", image + "/DISK1");
    setting("ImagePathDisk2", image + "/DISK2");
    auto caution = [](IRoroz* object, const std::string& folder, const std::string& extension) {
        return Line{"2", object->getName(), Evaluation::Warning, messageOf(kExist, "1", {folder, extension})};
    };
    IRoroz* p21 = file(kDataFile, image + "/DISK1/DRAWING/A.P21");
    IRoroz* lower = file(kDataFile, image + "/disk2/drawing/b.p21");
    IRoroz* pdf = file(kDataFile, image + "/DISK1/DRAWING/C.pdf");
    IRoroz* bare = file(kDataFile, image + "/DISK1/D");
    IRoroz* inRoot = file(kDataFile, image + "/DISK1/E.TXT");
    IRoroz* noFolder = file(kDataFile, "F.TXT");
    IRoroz* any = file(1206, image + "/DISK1/G");
    IRoroz* none = file(1207, image + "/DISK1/H.XYZ");
    IRoroz* unlisted = file(1208, image + "/DISK1/I.XYZ");
    IRoroz* folder = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_FOLDER}, 0);
    const std::vector<Line> got = run<Sentrel>({}, {p21, lower, pdf, bare, inRoot, noFolder, any, none, unlisted, folder});
    // The folder is relative to the image folder of its medium; a file directly in it keeps the
    // whole folder, upper-cased; one without a folder names its kind.
    const std::string root = rz::mbUpper(image + "/DISK1");
    EXPECT_EQ(got, (std::vector<Line>{caution(lower, "DRAWING", "p21"), caution(pdf, "DRAWING", "pdf"), caution(bare, root, ""),
                                      caution(inRoot, root, "TXT"), caution(noFolder, "データファイル", "TXT")}));

    // With the media copied into the work area, the folder is relative to the medium's work folder.
    setting("MediaCopy", "1");
    IRoroz* copied = file(kDataFile, disk(2) + "/Drawing/J.DOC", ROLE_MEDIA);
    dynamic_cast<RorozMedia&>(copied->getRole(ROLE_MEDIA)).setMediaNum(2);
    IRoroz* noMedium = file(kDataFile, disk(2) + "/K.DOC");
    EXPECT_EQ(run<Sentrel>({}, {copied, noMedium}),
              (std::vector<Line>{caution(copied, "DRAWING", "DOC"), caution(noMedium, disk(2), "DOC")}));
    EXPECT_TRUE(run<Sentrel>({}, {}).empty());
}
