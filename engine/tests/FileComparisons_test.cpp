// The last checkers that compare delivered files, on objects made in the tests: counterparts of
// another kind by the first eight bytes of their names and folders outside the guideline (check id
// 106), names of related files (107), and counts that a record declares (108).
#include "CheckerFixture.h"

#include <moldo/FileCompareChecker.h>
#include <moldo/FileNamingCompareChecker.h>
#include <moldo/RegisterFileNumChecker.h>

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRelate.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kFileCompare = "ファイル比較チェック";
const char* const kNamingCompare = "ファイル名称比較チェック";
const char* const kFileCount = "ファイル総数チェック";
const unsigned int kChecked = 3001;
const unsigned int kCounterpart = 3002;
const unsigned int kOthers = 3009;

// A report: its check type, the object's name, the item, the content and the message.
typedef std::vector<std::string> Line;

class OpenFileCompareChecker : public FileCompareChecker {
public:
    using FileCompareChecker::changeFileNumber;
    using FileCompareChecker::FileCompareChecker;
};

class MoldoFileComparisons : public CheckerFixture {
protected:
    void SetUp() override {
        CheckerFixture::SetUp();
        root = hierarchy->appendChild(object(kRootFolder, ROLE_FOLDER, "MEDIUM"), nullptr);
    }

    IRoroz* object(unsigned int kind, unsigned int roles, const std::string& name) {
        IRoroz* made = objects->create(ROROZ_TYPE{product, kind, roles}, 0);
        made->setName(name);
        return made;
    }

    // A delivered file of the kind at the path, in the tree.
    IRoroz* file(unsigned int kind, const std::string& path, unsigned int roles = 0) {
        IRoroz* made = object(kind, ROLE_REALFILE | roles, "");
        dynamic_cast<RorozRealFile&>(made->getRole(ROLE_REALFILE)).setPath(path);
        hierarchy->appendChild(made, root);
        return made;
    }

    template <class Checker>
    std::vector<Line> run(const std::vector<Row>& rows, const std::vector<IRoroz*>& targets) {
        std::vector<Line> lines;
        for (CapturedEvent& event : runLastChecker<Checker>(indexRule, rows, targets)) lines.push_back(Line{event.record["CheckType"], event.record["ファイル名"], event.record["項目名"],
                             event.record["要素内容"], event.record["メッセージ"]});
        return lines;
    }

    TreeNode* root = nullptr;
};

Row comparison(const char* method = "1", const char* item = "1") {
    return Row{{"その他", "3009"}, {"チェック対象", "3001"}, {"項目名", item}, {"比較対象項目名", "3002"}, {"比較方法", method}};
}

}  // namespace

TEST_F(MoldoFileComparisons, EveryFileNeedsACounterpart) {
    IRoroz* matched = file(kChecked, "/m/DRAWING/D0001001.P21");
    file(kCounterpart, "/m/PDF/D0001001.PDF");
    IRoroz* byCase = file(kChecked, "/m/DRAWING/D0001002.P21");
    file(kCounterpart, "/m/PDF/d0001002.pdf");
    IRoroz* shortName = file(kChecked, "/m/DRAWING/DRAWING1.P2");
    file(kCounterpart, "/m/PDF/DRAWING1.PD");
    IRoroz* longName = file(kChecked, "/m/DRAWING/D00010011.P21");
    IRoroz* noFolder = file(kChecked, "D0001003.P21");
    IRoroz* noCounterpartPath = file(kChecked, "/m/DRAWING/D0001004.P21");
    file(kCounterpart, "D0001004.PDF");
    file(kOthers, "/m/OTHRS");
    auto missing = [](const std::string& name) {
        return Line{"0", name, "", "", messageOf(kFileCompare, "1", {name})};
    };
    const std::vector<IRoroz*> all{matched, byCase, shortName, longName, noFolder, noCounterpartPath};
    EXPECT_EQ(run<FileCompareChecker>({comparison()}, all),
              (std::vector<Line>{missing("D0001002.P21"), missing("DRAWING1.P2"), missing("D00010011.P21"), missing("D0001004.P21")}));
    // Only method "1" compares, and only with every key given.
    EXPECT_TRUE(run<FileCompareChecker>({comparison("2"), comparison("1", "")}, all).empty());

    // In data-check mode counterparts are known by their object names.
    workArea->getProperties().setProperty("QuilletDataCheck", MasterItem(std::string("1")));
    IRoroz* named = file(kCounterpart, "/m/PDF/OTHER.PDF");
    named->setName("D0001002.PDF");
    EXPECT_EQ(run<FileCompareChecker>({comparison()}, {byCase}), std::vector<Line>{});
}

TEST_F(MoldoFileComparisons, FoldersOutsideTheGuidelineAreReported) {
    IRoroz* disk = object(kDataFolder, ROLE_FOLDER, "DISK1");
    IRoroz* others = object(kDataFolder, ROLE_FOLDER, "OTHRS");
    IRoroz* outside = object(kOutsideFolder, ROLE_FOLDER, "X");
    TreeNode* diskNode = hierarchy->appendChild(disk, root);
    hierarchy->appendChild(outside, hierarchy->appendChild(others, diskNode));
    IRoroz* loose = object(kOutsideFolder, ROLE_FOLDER, "Y");
    EXPECT_EQ(run<FileCompareChecker>({comparison()}, {outside, loose}),
              (std::vector<Line>{{"0", "X", "", "", messageOf(kFileCompare, "2", {"DISK1/OTHRS", "DISK1/OTHRS/X"})},
                                 {"0", "Y", "", "", messageOf(kFileCompare, "2")}}));
    // Under a rule that checks kind 999000 itself, the folder is taken as a file and fails.
    Row folders = comparison();
    folders[1].second = "999000";
    FileCompareChecker checker(indexRule, new CheckErrReporterImpl);
    checker.setParam(makeParam({folders}));
    EXPECT_FALSE(checker.check(outside));
    EXPECT_TRUE(takeReports().empty());
    const OpenFileCompareChecker codes(indexRule, new CheckErrReporterImpl);
    for (const auto& c : std::vector<std::pair<unsigned int, std::string>>{
             {0, "00"}, {7, "07"}, {35, "35"}, {100, "A0"}, {123, "C3"}, {359, "Z9"}, {360, ""}}) {
        EXPECT_EQ(codes.changeFileNumber(c.first), c.second) << c.first;
    }
}

TEST_F(MoldoFileComparisons, RelatedFilesHaveAgreeingNames) {
    auto related = [&](const std::string& path, const std::vector<std::string>& others) {
        IRoroz* made = file(kChecked, path, ROLE_RELATE);
        for (const std::string& other : others) {
            dynamic_cast<RorozRelate&>(made->getRole(ROLE_RELATE)).addRelate(file(kCounterpart, other));
        }
        return made;
    };
    auto disagree = [](const char* name, const char* content, const char* number, const std::vector<CheckMessage::Value>& values) {
        return Line{"2", name, "図面", content, messageOf(kNamingCompare, number, values)};
    };
    auto rule = [](const char* type, const char* digits = "") {
        return Row{{"チェックタイプ", type}, {"桁数", digits}, {"項目名", "図面"}};
    };
    IRoroz* agreeing = related("/m/D0001001.P21", {"/m/D0001001.SFC", "/m/d0001001.pdf"});
    IRoroz* two = related("/m/D0001001.P21", {"/m/D0001002.SFC", "/m/D0001001.SFC", "/m/D0001003.PDF"});
    EXPECT_EQ(run<FileNamingCompareChecker>({rule("r")}, {agreeing, two}),
              (std::vector<Line>{disagree("D0001002.SFC", "D0001001.P21", "1", {}), disagree("D0001003.PDF", "D0001001.P21", "1", {})}));
    IRoroz* cut = related("/m/D00010A.P21", {"/m/D00010B.P21", "/m/D00011A.P21", "/m/D0001.P"});
    EXPECT_EQ(run<FileNamingCompareChecker>({rule("r+", "6")}, {cut}),
              (std::vector<Line>{disagree("D00011A.P21", "D00010A.P21", "2", {6, 6}), disagree("D0001.P", "D00010A.P21", "2", {6, 6})}));
    EXPECT_TRUE(run<FileNamingCompareChecker>({rule("R+"), rule("R+", "0"), rule("X")}, {cut}).empty());
    // Without a relation role, or without a file, nothing is compared.
    IRoroz* unrelated = file(kChecked, "/m/D0009.P21");
    IRoroz* fileless = object(kChecked, ROLE_RELATE, "D0009.P21");
    EXPECT_TRUE(run<FileNamingCompareChecker>({rule("R")}, {unrelated, fileless}).empty());
}

TEST_F(MoldoFileComparisons, DeclaredCountsMatchTheListedFiles) {
    const Row count{{"項目名", "件数"}, {"チェックタイプ", "N"}, {"比較対象項目名", "ファイル"}};
    auto record = [&](const std::string& elements) { return builder->makeRecord(kDataRecord, "<r>" + elements + "</r>", 0, 0, "記録"); };
    auto mismatch = [](const char* content) {
        return Line{"2", "記録", "件数", content, messageOf(kFileCount, "1", {"ファイル"})};
    };
    const std::string three = "<ファイル>A</ファイル><ファイル>B</ファイル><ファイル>C</ファイル>";
    struct Case {
        const char* name;
        std::string elements;
        std::vector<Line> expected;
    };
    const Case cases[] = {
        {"three of three", "<件数>3</件数>" + three, {}},
        {"an empty one does not count", "<件数>3</件数>" + three + "<ファイル></ファイル>", {}},
        {"two of three", "<件数>3</件数><ファイル>A</ファイル><ファイル>B</ファイル>", {mismatch("3")}},
        {"neither", "", {}},
        {"no count", "<ファイル>A</ファイル><ファイル>B</ファイル>", {mismatch("")}},
        {"leading zero", "<件数>03</件数>" + three, {}},
        {"no number", "<件数>三</件数>", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(run<RegisterFileNumChecker>({count}, {record(c.elements)}), c.expected) << c.name;
    Row lower = count;
    lower[1].second = "n";
    EXPECT_TRUE(run<RegisterFileNumChecker>({lower}, {record("<件数>3</件数>")}).empty());
    EXPECT_EQ(run<RegisterFileNumChecker>({count, count}, {record("<件数>1</件数>")}), (std::vector<Line>{mismatch("1"), mismatch("1")}));
    // An object of another kind is not read; a targeted one without XML data fails.
    Row other = count;
    other.push_back({"チェック対象", "9999"});
    RegisterFileNumChecker checker(indexRule, new CheckErrReporterImpl);
    checker.setParam(makeParam({other}));
    IRoroz* plain = object(kDataFile, ROLE_REALFILE, "A");
    EXPECT_TRUE(checker.check(plain));
    checker.setParam(makeParam({count}));
    EXPECT_FALSE(checker.check(plain));
}
