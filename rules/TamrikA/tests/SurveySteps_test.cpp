// The survey reading steps both pack generations share and the survey-common helpers, by tables:
// result keys, numbered folder names, the result kinds of the structure master, the numbered class
// folders of the topographic data, the version lists, the wording and the guard for values read
// from survey management files.
#include "RulePackFixture.h"

#include <tamrika/SurveyCheckSupport.h>
#include <tamrika/SurveySteps.h>

#include <survey/SurveyRule.h>
#include <survey/SurveyValues.h>

#include <brume/IMaster.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/SurveyClassMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/Xcs270XmlNode.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <memory>
#include <string>
#include <vector>


using namespace rulepack_test;

namespace {

struct TextCase {
    const char* name;
    std::string input;
    std::string expected;
};

TEST(SurveySteps, TheResultKeyIsThePathsSecondComponent) {
    const std::vector<TextCase> cases = {
        {"three parts", "SURVEY/KITEN/DATA_1", "KITEN"},
        {"two parts", "A/B", "B"},
        {"ends with a separator", "A/", ""},
        {"no separator", "A", ""},
        {"empty", "", ""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(tamrik::seikaKeyFromPath(c.input), c.expected) << c.name;
}

TEST(SurveySteps, TheSectionWalkEndsAtTheFirstVisitThatFails) {
    const std::string path = rz::join(rz::test::makeTempDir("walk"), "DOCS.XML");
    rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<top><a>1</a><b/><a>2</a><a>3</a></top>\r\n");
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load(path, false));
    const auto sectionOf = [](const std::string& name) { return name == "a" ? 7u : 0u; };
    for (size_t failAt : {size_t{1}, size_t{2}, size_t{99}}) {
        std::vector<std::string> seen;
        const bool done = tamrik::forEachSectionElementWhile(document.get(), sectionOf, [&](unsigned int section, Xcs270XmlNode& element) {
            EXPECT_EQ(section, 7u);
            seen.push_back(element.getFirstChild().getValue());
            return seen.size() != failAt;
        });
        EXPECT_EQ(done, failAt == 99) << failAt;
        EXPECT_EQ(seen.size(), failAt == 99 ? 3u : failAt) << failAt;
    }
    EXPECT_TRUE(tamrik::forEachSectionElementWhile(nullptr, sectionOf, [](unsigned int, Xcs270XmlNode&) { return false; }));
}

TEST(SurveySteps, NumberedFolderNamesSplitIntoPatternAndParent) {
    struct Case {
        const char* name;
        std::string path;
        std::string pattern, last, parent;
    };
    const std::vector<Case> cases = {
        {"numbered", "SURVEY/KITEN/DATA_1", "DATA_?", "DATA_1", "KITEN"},
        {"the last underscore", "SURVEY/KITEN/A_B_2", "A_B_?", "A_B_2", "KITEN"},
        {"not numbered", "SURVEY/KITEN/DATA", "", "", "DATA"},
        {"one part", "DATA_1", "DATA_?", "DATA_1", ""},
        // "表" and "ソ" end in the byte of "\": the names keep them
        {"double-byte name", "SURVEY/表/ソ_1", "ソ_?", "ソ_1", "表"},
    };
    for (const Case& c : cases) {
        std::string last;
        std::string parent;
        EXPECT_EQ(tamrik::splitFolderPath(c.path, last, parent), c.pattern) << c.name;
        EXPECT_EQ(last, c.last) << c.name;
        EXPECT_EQ(parent, c.parent) << c.name;
    }
    const std::vector<std::pair<std::string, bool>> suffixes = {
        {"DATA_1", true}, {"DATA_2A", true}, {"DATA_01", false}, {"DATA_a", false},
        {"DATA_", false}, {"DATA", true},
    };
    for (const auto& s : suffixes) EXPECT_EQ(tamrik::numberedSuffixRegisters(s.first), s.second) << s.first;
}

// A double-byte character whose second byte lies in the lead range (級 8B 89, 亜 88 9F) does not
// swallow the letter after it.
TEST(SurveySteps, ASubDivisionsLastCharacterIsItsSuffix) {
    struct Case {
        const char* value;
        const char* kept;
        const char* suffix;
    };
    const Case cases[] = {
        {"基準点測量2", "基準点測量", "2"}, {"基準点測量B", "基準点測量", "B"}, {"基準点測量0", "基準点測量0", "A"},
        {"基準点測量", "基準点測量", "A"},   {"二級A", "二級", "A"},             {"亜b", "亜", "b"},
        {"K_", "K_", "A"},
    };
    for (const Case& c : cases) {
        std::string value = c.value;
        EXPECT_EQ(tamrik::takeSubDivisionSuffix(value), c.suffix) << c.value;
        EXPECT_EQ(value, c.kept) << c.value;
    }
}

class SurveyMasters : public RulePackFixture {
protected:
    // A master of the number from the text, in the test's master folder.
    std::unique_ptr<IMaster> masterOf(unsigned int number, const std::string& name, const std::string& text) {
        const std::string file = rz::join(masterFolder, name);
        rz::test::writeFile(file, text);
        auto master = std::make_unique<IMaster>(MASTER_TYPE{product, number});
        EXPECT_TRUE(master->load(file, true));
        return master;
    }
};

std::string record(unsigned int kind, const std::string& name, unsigned int roles) {
    return "<roroz_object><rorozID>" + std::to_string(kind) + "</rorozID><typename>" + name +
           "</typename><roletype>" + std::to_string(roles) + "</roletype><parentID>0</parentID></roroz_object>";
}

TEST_F(SurveyMasters, ResultKindsFollowTheirFolderAndPattern) {
    const std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><StructMaster><example>" +
                             record(0, "", 0) + "</example>" + record(10, "X", 3) + record(11, "a", 1) +
                             record(12, "b", 2) + record(20, "Y", 128) + record(21, "DATA_?", 128) +
                             record(22, "r", 2) + record(23, "o", 1) + record(30, "DATA_?", 128) +
                             record(31, "late", 2) + "</StructMaster>";
    std::unique_ptr<IMaster> master = masterOf(MASTER_STRUCT, "STRUCT_S.XML", text);
    StructMasterOperator structure(master.get(), false);
    ASSERT_TRUE(structure.initData());
    struct Case {
        const char* name;
        std::string folder, sub;
        unsigned int bit, expected;
    };
    const std::vector<Case> cases = {
        {"first with bit 1 after X, never X itself", "X", "", 1, 11},
        {"first with bit 2 after X", "X", "", 2, 12},
        {"case ignored", "x", "", 2, 12},
        {"after the pattern of the sub-name", "Y", "DATA_1", 2, 22},
        {"originals after the pattern", "Y", "DATA_7", 1, 23},
        {"pattern before its folder does not count", "b", "DATA_1", 2, 22},
        {"unknown folder", "Z", "", 2, 0},
        {"no record after", "late", "", 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tamrik::survDependFileRorozID(structure, c.folder, c.sub, c.bit), c.expected) << c.name;
    }
    EXPECT_EQ(tamrik::kindOfSection(structure, 0), 10u);
}

TEST_F(SurveyMasters, NumberedTopographicFoldersMatchTheirClassRegulation) {
    const std::string text = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<surveyclass><example><classItem><className/><regulation/><parentPath/><level/><ext/></classItem></example>
<classItem><className>地形</className><regulation>CZ</regulation><parentPath>/SURVEY/CHIKEI/DATA_?</parentPath><level>3</level></classItem>
<classItem><className>地形2</className><regulation>XX</regulation><parentPath>/SURVEY/CHIKEI/DATA_?</parentPath><level>3</level></classItem>
</surveyclass>
)";
    std::unique_ptr<IMaster> master = masterOf(MASTER_SURVEY_CLASS, "SURVEYCLASS_S.XML", text);
    SurveyClassMasterOperator classes(master.get(), false);
    ASSERT_TRUE(classes.initData());
    struct Case {
        const char* name;
        std::string folder, file;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"regulation and folder number", "SURVEY/CHIKEI/DATA_1", "CZ1D0001.TXT", true},
        {"number ignores case", "SURVEY/CHIKEI/DATA_a", "CZAD0001.TXT", true},
        {"another number", "SURVEY/CHIKEI/DATA_1", "CZ2D0001.TXT", false},
        {"the first record of the path decides", "SURVEY/CHIKEI/DATA_1", "XX1D0001.TXT", false},
        {"no underscore", "SURVEY/CHIKEI/DATA", "CZ1D0001.TXT", false},
        {"not an 8.3 name", "SURVEY/CHIKEI/DATA_1", "CZ1D00001.TXT", false},
        {"no record of the path", "SURVEY/KITEN/DATA_1", "CZ1D0001.TXT", false},
        {"empty folder", "", "CZ1D0001.TXT", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tamrik::isInNumberedClassFolder(classes, c.folder, c.file), c.expected) << c.name;
    }
}

TEST(SurveyCommon, VersionListsAndWordingSets) {
    const std::string ministry = "国土交通省/土木/設計";
    struct Case {
        const char* name;
        std::string specClass, keyType;
        bool cadastral, basic, eight, seven;
        std::string word;  // label kind 9
    };
    const std::vector<Case> cases = {
        {"survey", ministry, "H15_03_SURVEY.XML_1", false, false, false, false, "測量成果情報"},
        {"cadastral H17_06", ministry, "H17_06_SURVEY.XML_1", true, false, true, false, "地籍調査成果情報"},
        {"cadastral H28_04", ministry, "H28_04_SURVEY.XML_1", true, false, true, true, "地籍調査成果情報"},
        {"basic cadastral", ministry, "H25_05_SURVEY.XML_1", false, true, true, true, "地籍基本調査成果情報"},
        {"another ministry", "農林水産省/土木/設計", "H17_06_SURVEY.XML_1", false, false, false, false, "測量成果情報"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(survey::isMinistryVersion(c.specClass, c.keyType, survey::Versions::Cadastral), c.cadastral) << c.name;
        EXPECT_EQ(survey::isMinistryVersion(c.specClass, c.keyType, survey::Versions::BasicCadastral), c.basic) << c.name;
        EXPECT_EQ(survey::isMinistryVersion(c.specClass, c.keyType, survey::Versions::Eight), c.eight) << c.name;
        EXPECT_EQ(survey::isMinistryVersion(c.specClass, c.keyType, survey::Versions::SevenWithoutH17_06), c.seven)
            << c.name;
        EXPECT_EQ(survey::surveyLabelFor(c.specClass, c.keyType, survey::LABEL_RESULT_INFO), c.word) << c.name;
    }
    EXPECT_EQ(survey::surveyLabelFor(ministry, "H15_03", 1), "測量細区分");
    EXPECT_EQ(survey::surveyLabelFor(ministry, "H15_03", 11), "測量成果名称");
    EXPECT_EQ(survey::surveyLabelFor(ministry, "H15_03", 0), "");
    EXPECT_EQ(survey::surveyLabelFor(ministry, "H15_03", 12), "");
}

TEST_F(SurveyMasters, FolderPathsAndNamesFromManagementFilesStayOnTheMedium) {
    struct Case {
        const char* name;
        std::string value;
        bool accepted;
        std::string normalised;
    };
    const std::vector<Case> cases = {
        {"relative", "SURVEY/KITEN/DATA_1", true, "SURVEY/KITEN/DATA_1"},
        {"backslashes", "SURVEY\\KITEN\\DATA_1", true, "SURVEY/KITEN/DATA_1"},
        {"trailing separator", "SURVEY/KITEN/", true, "SURVEY/KITEN"},
        {"double-byte name with a 0x5C byte", "SURVEY/表", true, "SURVEY/表"},
        {"absolute", "/etc/passwd", false, ""},
        {"parent folder", "SURVEY/../../x", false, ""},
        {"current folder", "SURVEY/./KITEN", false, ""},
        {"doubled separator", "SURVEY//KITEN", false, ""},
        {"empty", "", false, ""},
    };
    for (const Case& c : cases) {
        std::string normalised;
        EXPECT_EQ(survey::acceptFolderPath(c.value, normalised), c.accepted) << c.name;
        EXPECT_EQ(normalised, c.normalised) << c.name;
    }
    EXPECT_TRUE(survey::acceptName(""));
    EXPECT_TRUE(survey::acceptName("A.TXT"));
    EXPECT_FALSE(survey::acceptName("../A.TXT"));
    EXPECT_FALSE(survey::acceptName("A/B"));
    EXPECT_FALSE(survey::acceptName(".."));
    // a refused name leaves no path: nothing is probed for it (the medium is read in place)
    workArea->getProperties().setProperty("QuilletDataCheck", MasterItem("1"));
    workArea->getProperties().setProperty("ImagePath", MasterItem(work));
    EXPECT_EQ(survey::surveyFolderOf(*workArea, 1, "KITEN", "..", ""), "");
    EXPECT_EQ(survey::surveyFolderOf(*workArea, 1, "KITEN", "DATA", ""), rz::join(work, "SURVEY/KITEN/DATA"));
    EXPECT_EQ(survey::originalFilePath(*workArea, 1, rz::join(work, "SURVEY/KITEN/DATA"), "../../A.TXT"), "");
    EXPECT_EQ(survey::originalFilePath(*workArea, 1, rz::join(work, "SURVEY/KITEN/DATA"), "A.TXT"),
              rz::join(work, "SURVEY/KITEN/DATA/A.TXT"));
}

TEST_F(SurveyMasters, OriginalsWithoutDataCheckAreLookedForOnTheMediumRead) {
    const std::string image = rz::test::makeTempDir("image");
    workArea->getProperties().setProperty("ImagePath", MasterItem(image));
    ASSERT_TRUE(rz::createFolderTree(rz::join(image, "SURVEY/KITEN/DATA")));
    rz::test::writeFile(rz::join(image, "SURVEY/KITEN/DATA/A.TXT"), "a");
    const std::string folder = rz::join(rz::join(work, "WORK/DISK1"), "SURVEY/KITEN/DATA");
    EXPECT_EQ(survey::originalFilePath(*workArea, 1, folder, "A.TXT"), rz::join(image, "SURVEY/KITEN/DATA/A.TXT"));
    // not on the medium: the bare name
    EXPECT_EQ(survey::originalFilePath(*workArea, 1, folder, "B.TXT"), "B.TXT");
    // a folder of another medium's copy is no place on this medium
    EXPECT_EQ(survey::originalFilePath(*workArea, 1, rz::join(work, "WORK/DISK2/SURVEY"), "A.TXT"), "A.TXT");
}

TEST_F(SurveyMasters, OriginalsOfOneFolderAreFoundAsOneByOne) {
    const std::string image = rz::test::makeTempDir("image");
    const std::string outside = rz::test::makeTempDir("outside");
    workArea->getProperties().setProperty("ImagePath", MasterItem(image));
    ASSERT_TRUE(rz::createFolderTree(rz::join(image, "SURVEY/KITEN/DATA/SUB")));
    rz::test::writeFile(rz::join(image, "SURVEY/KITEN/DATA/A.TXT"), "a");
    rz::test::writeFile(rz::join(outside, "SECRET.TXT"), "s");
    ASSERT_TRUE(rz::test::makeSymlink(rz::join(outside, "SECRET.TXT"), rz::join(image, "SURVEY/KITEN/DATA/LINK.TXT")));
    ASSERT_TRUE(rz::test::makeSymlink(outside, rz::join(image, "SURVEY/KITEN/AWAY")));
    const std::string disk = rz::join(work, "WORK/DISK1");
    struct Case {
        const char* name;
        std::string folder;
        std::string fileName;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a file", "SURVEY/KITEN/DATA", "A.TXT", rz::join(image, "SURVEY/KITEN/DATA/A.TXT")},
        {"another letter case", "SURVEY/KITEN/DATA", "a.txt", rz::join(image, "SURVEY/KITEN/DATA/a.txt")},
        {"missing", "SURVEY/KITEN/DATA", "B.TXT", "B.TXT"},
        {"a folder", "SURVEY/KITEN/DATA", "SUB", rz::join(image, "SURVEY/KITEN/DATA/SUB")},
        {"a link leaving the medium", "SURVEY/KITEN/DATA", "LINK.TXT", ""},
        {"a folder link leaving the medium", "SURVEY/KITEN/AWAY", "SECRET.TXT", ""},
        {"a folder link, missing file", "SURVEY/KITEN/AWAY", "NONE.TXT", ""},
        {"a refused name", "SURVEY/KITEN/DATA", "../A.TXT", ""},
        {"no name", "SURVEY/KITEN/DATA", "", ""},
    };
    for (const Case& c : cases) {
        const std::string folder = rz::join(disk, c.folder);
        survey::OriginalPlaces places(*workArea, 1, folder);
        EXPECT_EQ(places.pathOf(c.fileName), c.expected) << c.name;
        EXPECT_EQ(survey::originalFilePath(*workArea, 1, folder, c.fileName), c.expected) << c.name;
    }
    // with data checking on, the work copy's folder and the name
    workArea->getProperties().setProperty("QuilletDataCheck", MasterItem("1"));
    survey::OriginalPlaces checked(*workArea, 1, rz::join(disk, "SURVEY/KITEN/DATA"));
    EXPECT_EQ(checked.pathOf("A.TXT"), rz::join(disk, "SURVEY/KITEN/DATA/A.TXT"));
}

}  // namespace
