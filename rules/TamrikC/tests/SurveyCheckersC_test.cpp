// The second-generation survey checkers driven directly on records made in the test, with the rule
// of edition H20_05 loaded from the shipped master: the naming verdicts and character types (also
// under a class master with a "?" format and the whole keys SCHM and CODE), the extensions under a
// survey information record of kind 6212 and of the first kind, and the overlap types "X" and "Y".
#include "SurveyCheckFixture.h"

#include <tamrikc/ExtensionSurveyChecker.h>
#include <tamrikc/OverlapSurveyChecker.h>
#include <tamrikc/SurveyNamingChecker.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleImpl.h>

#include <brume/IMaster.h>

#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozFolder.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRelate.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <testkit/testkit.h>

#include <win32/path.h>

#include <memory>
#include <string>
#include <vector>

using namespace rulepack_test;

namespace {

namespace current = mlit_doboku_sekkei_survey_H20_05;
namespace first = mlit_doboku_sekkei_survey_H15_03;

const unsigned int kInfoKind = 6212;
const unsigned int kFirstInfoKind = 6007;
const unsigned int kResultKind = 6111;
const unsigned int kFileKind = 6112;

class SurveyUnitsC : public tamrik_test::SurveyCheckFixture {
protected:
    void SetUp() override {
        SurveyCheckFixture::SetUp();
        loadEdition("H20_05");
    }

    IRoroz* resultRecord(const std::string& subDivision, const std::string& resultName,
                         const std::string& resultClass = "DATA", unsigned int infoKind = kInfoKind) {
        return SurveyCheckFixture::resultRecord(subDivision, resultName, resultClass, infoKind);
    }
};

// ---- naming
// --------------------------------------------------------------------------------------

class NamingProbe : public current::SurveyNamingChecker {
public:
    using SurveyNamingChecker::check_SurveyNamingRule;
    using SurveyNamingChecker::checkChgString;
    using SurveyNamingChecker::SurveyNamingChecker;
    void useRow(unsigned int index) { m_pCheckerItems = moldo::rowsOf(m_pParam).at(index); }
};

TEST_F(SurveyUnitsC, NamingVerdictsOfTheFormatsSerialRunAndClassFolders) {
    // the shipped formats KI?01### (成果表) and KI?02### (点の記) under /SURVEY/KITEN/DATA/KI
    const Row row = {{"項目名", "測量成果ファイル名"}, {"命名規則", "aaaaannn"}};
    struct Case {
        const char* file;
        std::string subDivision, resultName, resultClass;
        first::CheckReturnTyp verdict;
    };
    const std::vector<Case> cases = {
        {"KIS01001.TXT", "基準点測量", "成果表", "DATA", first::NAMING_OK},
        {"kis01001.TXT", "基準点測量", "成果表", "DATA", first::NAMING_OK},
        // an upper-case letter at the first serial position; "_" there only for TIF and JPG
        {"KIS01A01.TXT", "基準点測量", "成果表", "DATA", first::NAMING_OK},
        {"KIS01_01.JPG", "基準点測量", "成果表", "DATA", first::NAMING_OK},
        {"KIS01_01.tif", "基準点測量", "成果表", "DATA", first::NAMING_OK},
        {"KIS01_01.TXT", "基準点測量", "成果表", "DATA", first::NAMING_ERROR},
        {"KIS010A1.TXT", "基準点測量", "成果表", "DATA", first::NAMING_ERROR},
        {"KIS01a01.TXT", "基準点測量", "成果表", "DATA", first::NAMING_ERROR},
        {"KIS0100", "基準点測量", "成果表", "DATA", first::NAMING_ERROR},
        // a numbered sub-division is looked up without its number
        {"KIS01001.TXT", "基準点測量3", "成果表", "DATA", first::NAMING_OK},
        {"KIS01001.TXT", "K", "成果表", "DATA", first::NAMING_ERROR},
        {"KIS01001.TXT", "", "成果表", "DATA", first::NAMING_NOTHING},
        {"KIS02001.TXT", "基準点測量", "成果表", "DATA", first::NAMING_OTHER_CLASS},
        {"KIS09001.TXT", "基準点測量", "成果表", "DATA", first::NAMING_NO_MATCH},
        {"SCHM0001.XML", "基準点測量", "成果表", "DATA", first::NAMING_NO_MATCH},
        {"KIS01001.TXT", "基準点測量", "成果表", "ZZZ", first::NAMING_NO_FORMAT},
    };
    auto naming = checker<NamingProbe>({row});
    naming->useRow(0);
    for (const Case& c : cases) {
        IRoroz* result = resultRecord(c.subDivision, c.resultName, c.resultClass);
        IRoroz* file = record(kFileKind, "<f/>", c.file, result);
        EXPECT_EQ(naming->check_SurveyNamingRule(file, c.file), c.verdict) << c.file << " " << c.subDivision;
    }
    // a record of the first kind counts too
    IRoroz* result = resultRecord("基準点測量", "成果表", "DATA", kFirstInfoKind);
    EXPECT_EQ(naming->check_SurveyNamingRule(record(kFileKind, "<f/>", "", result), "KIS01001.TXT"), first::NAMING_OK);
    EXPECT_TRUE(takeFindings().empty());
}

TEST_F(SurveyUnitsC, TheNamingRuleGivesEachRunACharacterType) {
    const Row row = {
        {"命名規則", "aaaabbbb.PDF"}, {"例外", "aaaacc"}, {"その他", "1"}, {"aaaa", "C"}, {"bbbb", "NC"}, {"cc", "D"}};
    auto naming = checker<NamingProbe>(
        {row, {{"命名規則", "aaaabbbb"}, {"aaaa", "n"}, {"bbbb", "nca"}}, {{"命名規則", "aaaabbbb"}, {"aaaa", "X"}}});
    struct Case {
        unsigned int row;
        const char* name;
        bool passes;
    };
    const std::vector<Case> cases = {
        {0, "ABCDA1B2.PDF", true},
        {0, "ABCDA1BC.PDF", false},  // "NC" ends in a digit
        {0, "AB1DA1B2.PDF", false},  // "C" takes no digit
        {0, "ABCDA1B", false},       // a part shorter than its run
        {0, "", false},
        // "例外" for a name whose "." stands at its length: "D" digits only from its byte 1 on
        {0, "ABCD1A.PDF", false},
        {0, "ABCDA1.PDF", true},
        {1, "1234A1BC", true},  // types compare without regard to case: "nca" passes A1BC
        {1, "12X4A1BC", false},
        {2, "anything", true},  // an unknown type leaves the part unchecked
    };
    for (const Case& c : cases) {
        naming->useRow(c.row);
        EXPECT_EQ(naming->checkChgString(c.name), c.passes) << c.name;
    }
}

TEST_F(SurveyUnitsC, WithoutARuleForTheFolderKindTheFormatsAreThoseOfThePathAlone) {
    auto naming = checker<NamingProbe>({{{"命名規則", "aaaaannn"}}});
    naming->useRow(0);
    IRoroz* result = resultRecord("基準点測量", "成果表");
    IRoroz* file = record(kFileKind, "<f/>", "", result);
    EXPECT_EQ(naming->check_SurveyNamingRule(file, "KIS01001.TXT"), first::NAMING_OK);
    EXPECT_TRUE(logLinesWith("IRuleの取得に失敗しました。").empty());
    // a result of a kind that no rule governs
    IRoroz* info = record(kInfoKind, "<測量情報><測量細区分>基準点測量</測量細区分></測量情報>", "", nullptr,
                          ROLE_XMLDATA | ROLE_RELATE);
    IRoroz* unknown = record(987654,
                             "<測量成果情報><測量区分フォルダ名>KITEN</測量区分フォルダ名><測量成果区分フォルダ名>DATA"
                             "</測量成果区分フォルダ名></測量成果情報>",
                             "成果表", nullptr, ROLE_XMLDATA | ROLE_RELATE);
    getRole<RorozRelate>(unknown, ROLE_RELATE)->addRelate(info);
    EXPECT_EQ(naming->check_SurveyNamingRule(record(kFileKind, "<f/>", "", unknown), "KIS01001.TXT"), first::NAMING_OK);
    EXPECT_EQ(logLinesWith("IRuleの取得に失敗しました。").size(), 1u);
}

TEST_F(SurveyUnitsC, WithoutSurveyRuleTheClassMasterIsLoggedAndTheNameIsAnError) {
    auto naming = checker<NamingProbe>({{{"命名規則", "aaaaannn"}}});
    naming->useRow(0);
    IRoroz* result = resultRecord("基準点測量", "成果表");
    IRoroz* file = record(kFileKind, "<f/>", "", result);
    workArea->getProperties().setProperty("SurveyIRuleLoadKey", MasterItem(std::string("H99_99_SURVEY.XML_1")));
    EXPECT_EQ(naming->check_SurveyNamingRule(file, "KIS01001.TXT"), first::NAMING_ERROR);
    EXPECT_FALSE(logLinesWith("初期化に失敗しました。").empty());
}

// The class master of the test with one format AB?D#### of the class 成果表 and the whole-key
// formats of XML schema and code-list files under /SURVEY/KITEN/DATA/KI: the rule's survey-class
// master read from a copy with those rows for the test, read again from its own file after it.
class NamingFormatsC : public SurveyUnitsC {
protected:
    void SetUp() override {
        SurveyUnitsC::SetUp();
        classes = rule->getMaster(kClassMaster);
        ASSERT_NE(classes, nullptr);
        original = classes->getPath();
        std::string text = rz::test::readFile(original);
        std::string rows;
        for (const char* format : {"AB?D####", "SCHM####", "CODE####"}) {
            rows += std::string("  <classItem><className>成果表</className><regulation>") + format +
                    "</regulation><parentPath>/SURVEY/KITEN/DATA/KI</parentPath><level>4</level><rorozID>0</rorozID>"
                    "<ext>PDF</ext><ext>TIF</ext><ext>XML</ext></classItem>\r\n";
        }
        text.insert(text.find("</surveyclass>"), rows);
        const std::string copy = rz::join(rz::test::makeTempDir("classes"), "SURVEYCLASS.XML");
        rz::test::writeFile(copy, text);
        ASSERT_TRUE(classes->load(copy, false));
    }
    void TearDown() override {
        if (classes != nullptr) {
            EXPECT_TRUE(classes->load(original, true));
        }
        SurveyUnitsC::TearDown();
    }

    static const unsigned int kClassMaster = 121;
    IMaster* classes = nullptr;
    std::string original;
};

TEST_F(NamingFormatsC, TheFirstSerialPositionTakesALetterAndTheWholeKeysMatchWhateverFollows) {
    auto naming = checker<NamingProbe>({{{"命名規則", "aaaannnn.PDF"}}});
    naming->useRow(0);
    const std::vector<std::pair<const char*, first::CheckReturnTyp>> cases = {
        {"ABCD0001.PDF", first::NAMING_OK},     {"ABXD0001.PDF", first::NAMING_OK},
        {"ABCDE001.PDF", first::NAMING_OK},     {"ABCD_001.TIF", first::NAMING_OK},
        {"ABCD0E01.PDF", first::NAMING_ERROR},  {"ABCD_001.PDF", first::NAMING_ERROR},
        {"ABCE0001.PDF", first::NAMING_NO_MATCH}, {"SCHM0001.XML", first::NAMING_OK},
        {"CODEA001.XML", first::NAMING_OK}, {"SCHM_001.XML", first::NAMING_ERROR},
    };
    for (const auto& c : cases) {
        IRoroz* file = record(kFileKind, "<f/>", c.first, resultRecord("基準点測量", "成果表"));
        EXPECT_EQ(naming->check_SurveyNamingRule(file, c.first), c.second) << c.first;
    }
}

// ---- extensions
// ----------------------------------------------------------------------------------

class ExtensionProbe : public current::ExtensionSurveyChecker {
public:
    using ExtensionSurveyChecker::checkFileExt;
    using ExtensionSurveyChecker::ExtensionSurveyChecker;
};

TEST_F(SurveyUnitsC, UnderA6212RecordTheExtensionsAreThoseOfTheClassTheResultNames) {
    auto extension = checker<ExtensionProbe>({});
    struct Case {
        unsigned int infoKind;
        const char* resultName;
        const char* file;
        bool passes;
    };
    const std::vector<Case> cases = {
        // 成果表: TXT and PDF; 点の記: PDF and JPG
        {kInfoKind, "成果表", "KIS01001.TXT", true},
        {kInfoKind, "成果表", "KIS01001.JPG", false},
        {kInfoKind, "点の記", "KIS02001.JPG", true},
        {kInfoKind, "点の記", "KIS02001.TXT", false},
        // a class without a format of the data code allows every extension
        {kInfoKind, "成果表", "KIS02001.TXT", true},
        // the first kind: the data code and folder path alone
        {kFirstInfoKind, "成果表", "KIS02001.TXT", false},
        {kFirstInfoKind, "成果表", "KIS01001.TXT", true},
        // no data code: every extension
        {kInfoKind, "成果表", "KIS0100.JPG", true},
    };
    for (const Case& c : cases) {
        IRoroz* result = resultRecord("基準点測量", c.resultName, "DATA", c.infoKind);
        IRoroz* file = record(kFileKind, "<f/>", c.file, result, ROLE_XMLDATA | ROLE_REALFILE);
        getRole<RorozRealFile>(file, ROLE_REALFILE)->setPath(std::string("/media/SURVEY/KITEN/DATA/") + c.file);
        EXPECT_EQ(extension->checkFileExt(file), c.passes) << c.resultName << " " << c.file;
    }
}

// ---- overlap
// -------------------------------------------------------------------------------------

class OverlapUnitsC : public SurveyUnitsC {
protected:
    IRoroz* folder(const std::string& name) {
        IRoroz* made = objects->create(ROROZ_TYPE{product, 6110, ROLE_FOLDER}, 0);
        made->setName(name);
        hierarchy->appendChild(made, root);
        return made;
    }
    IRoroz* value(IRoroz* inFolder, const std::string& resultName, const std::string& text) {
        IRoroz* result =
            record(kResultKind, "<測量成果情報><測量成果名称>" + resultName + "</測量成果名称></測量成果情報>",
                   "result", inFolder);
        return record(kFileKind, "<f><副題>" + text + "</副題></f>", "file", result);
    }
    std::vector<Finding> run(const Row& row, const std::vector<IRoroz*>& targets) {
        auto overlap = checker<current::OverlapSurveyChecker>({row});
        for (IRoroz* target : targets) overlap->appentTarget(target);
        EXPECT_TRUE(overlap->action());
        return takeFindings();
    }
};

TEST_F(OverlapUnitsC, TypeXJudgesWithinTheFolderOnlyForAConditionValue) {
    const Row byCondition = {{"項目名", "副題"},
                             {"チェックタイプ", "X"},
                             {"チェック対象", "6112"},
                             {"チェック条件データ", "成果表"},
                             {"チェック条件データ", "01"}};
    const Row noCondition = {{"項目名", "副題"}, {"チェックタイプ", "X"}, {"チェック対象", "6112"}};
    const Row withinFolder = {
        {"項目名", "副題"}, {"チェックタイプ", "Y"}, {"チェック対象", "6112"}, {"チェック条件データ", "成果表"}};
    IRoroz* a = folder("DATA_1");
    IRoroz* b = folder("DATA_2");
    const Finding repeated{"副題", "A", Evaluation::Error, messageOf("重複データチェック", "2", "副題")};
    EXPECT_EQ(run(byCondition, {value(a, "成果表", "A"), value(b, "成果表", "A")}), std::vector<Finding>{});
    EXPECT_EQ(run(byCondition, {value(a, "成果表", "A"), value(a, "成果表", "A")}), std::vector<Finding>{repeated});
    // outside the list (compared exactly: "1" is not "01") and without a list: over the medium
    EXPECT_EQ(run(byCondition, {value(a, "1", "A"), value(b, "1", "A")}).size(), 1u);
    EXPECT_EQ(run(noCondition, {value(a, "成果表", "A"), value(b, "成果表", "A")}).size(), 1u);
    // "Y" takes no conditions; another type does nothing
    EXPECT_EQ(run(withinFolder, {value(a, "点の記", "A"), value(b, "点の記", "A")}), std::vector<Finding>{});
    EXPECT_EQ(run(withinFolder, {value(a, "点の記", "A"), value(a, "点の記", "A")}), std::vector<Finding>{repeated});
    EXPECT_EQ(run({{"項目名", "副題"}, {"チェックタイプ", "x"}, {"チェック対象", "6112"}},
                  {value(a, "1", "A"), value(b, "1", "A")}),
              std::vector<Finding>{});
}

}  // namespace
