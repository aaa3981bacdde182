// The ordering documents' last checkers: the extension checker (id 11, run by the Dm driver on
// its object) against the mini guideline's extension master, and the existence checker (made by
// the packs' drivers) against the media of the Dm work area.
#include "DmCheckerFixture.h"

#include <moldo/DmExistChecker.h>
#include <moldo/DmSentrel.h>

#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kExist = "整合チェック";

// A report as these tests compare it: check type, file name, evaluation, message.
typedef std::vector<std::string> Line;

class MoldoDmLastCheckers : public DmCheckerFixture {
protected:
    template <class Checker>
    std::vector<Line> run(const std::vector<Row>& rows, const std::vector<IRoroz*>& targets) {
        std::vector<Line> lines;
        for (CapturedEvent& event : runDmLastChecker<Checker>(rows, targets)) {
            lines.push_back(Line{event.record["CheckType"], event.record["ファイル名"], event.record["評価"], event.record["メッセージ"]});
        }
        return lines;
    }
    // The Dm work area's file list of the medium holds the path.
    void onMedium(unsigned int medium, const std::string& path) {
        auto* entry = new WorkAreaManager::WorkAreaObject();
        entry->path = rz::upperPath(path);
        entry->mediaNo = medium;
        entry->kind = 3;
        dmWorkArea->appendObject(entry);
    }
    std::string disk(unsigned int medium) const { return work + "/WORK/DISK" + std::to_string(medium); }
    void setting(const char* key, const std::string& value) { dmProperties().setProperty(key, MasterItem(value)); }
};

Line caution(IRoroz* object, const std::string& folder, const std::string& extension) {
    return {"2", object->getName(), Evaluation::Warning, messageOf(kExist, "1", {folder, extension})};
}

Line missing(IRoroz* object, const char* number, const std::vector<CheckMessage::Value>& values) {
    return {"0", object->getName(), Evaluation::Error, messageOf(kExist, number, values)};
}

}  // namespace

TEST_F(MoldoDmLastCheckers, ExtensionsAreComparedWithoutCaseAndReportedAsCautions) {
    IRoroz* lower = dmFile(kDataFile, image + "/DATA/A.p21");
    IRoroz* wrong = dmFile(kDataFile, image + "/DATA/SUB/B.PDF");
    IRoroz* top = dmFile(kDataFile, image + "/C.txt");
    IRoroz* any = dmFile(kIndexDtd, image + "/D.XYZ");
    IRoroz* unlisted = dmFile(kIndexFile, image + "/INDEX_T.PDF");
    IRoroz* record = dmObject(kDataRecord);
    // The image folder is compared upper-cased.
    setting("ImagePath", rz::mbLower(image));
    EXPECT_EQ(run<DmSentrel>({{}}, {lower, wrong, top, any, unlisted, record}),
              (std::vector<Line>{caution(wrong, "DATA/SUB", "PDF"), caution(top, "データファイル", "txt")}));

    // The driver runs it through check.
    DmSentrel checker(indexRule, new DmCheckErrReporterImpl);
    checker.appentTarget(wrong);
    EXPECT_TRUE(checker.check(nullptr));
    EXPECT_EQ(takeReports().size(), 1u);
    // A rule whose extension master cannot be read, or that has none, checks nothing.
    indexRule->setMaster(MASTER_EXT, new IMaster(MASTER_TYPE{product, MASTER_EXT}));
    EXPECT_TRUE(run<DmSentrel>({{}}, {wrong, top}).empty());
    indexRule->setMaster(MASTER_EXT, nullptr);
    EXPECT_TRUE(run<DmSentrel>({{}}, {wrong, top}).empty());
}

TEST_F(MoldoDmLastCheckers, FilesAndNamedFoldersAreLookedForOnEveryMedium) {
    setting("MediaMaxNum", "2");
    IRoroz* present = dmFile(kDataFile, image + "/DATA/A.P21");
    IRoroz* absent = dmFile(kDataFile, image + "/DATA/B.P21");
    IRoroz* atTop = dmFile(kDataFile, image + "/C.P21");
    IRoroz* unknown = dmFile(kDataFile, image + "/DATA/X.P21");
    unknown->setName("ファイル名称不明");
    onMedium(2, image + "/DATA/A.P21");
    const Row files{{"チェックタイプ", "F"}};
    EXPECT_EQ(run<DmExistChecker>({files}, {present, absent, atTop, unknown}),
              (std::vector<Line>{missing(absent, "2", {"DATA"}), missing(atTop, "2", {"データファイル"})}));

    // Folders named by a record, under each medium's work folder and the row's "パス"; only the
    // first missing one of an element is reported, with '/' between folder names.
    IRoroz* record = dmObject(kDataRecord, {{"データ名称", "SUB\\DIR"}, {"データ名称", "GONE"}, {"データ名称", "ALSO/GONE"}},
                              ROLE_XMLDATA);
    onMedium(2, disk(2) + "/BASE/SUB/DIR");
    const Row folders{{"チェックタイプ", "D"}, {"項目名", "データ名称"}, {"パス", "BASE"}};
    EXPECT_EQ(run<DmExistChecker>({folders, Row{{"チェックタイプ", "G"}, {"項目名", "データ名称"}}}, {record}),
              (std::vector<Line>{missing(record, "3", {"データ名称", "GONE"})}));

    // With no media every file and every folder is missing.
    setting("MediaMaxNum", "0");
    EXPECT_EQ(run<DmExistChecker>({files, folders}, {present, record}),
              (std::vector<Line>{missing(present, "2", {"DATA"}), missing(record, "3", {"データ名称", "SUB/DIR"})}));
}
