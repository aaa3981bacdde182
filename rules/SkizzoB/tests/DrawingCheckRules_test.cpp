// The rules of the June 2004 drawing checkers as tables, each checker driven directly with the
// pack's rule over a CAD definition master of the test's own (work types "01", "120" and "3" with
// two keys; kinds PL of 01, PL and GE of 3, SL of 5 only), records made in the test and the
// edition's shipped schema master: which work types choose layer templates, which drawing kinds a
// work type takes in a CAD file name or a "DRK" row, the declared work types and sub-folders,
// repeated work types of the common information, and facility codes.
#include "DrawingPackFixture.h"
#include "PackEntryChecks.h"

#include <skizzob/CADDrawingStandardChecker0300.h>
#include <skizzob/CADNamingChecker0300.h>
#include <skizzob/CompareDrawingDataChecker.h>
#include <skizzob/FixedDrawingDataChecker.h>
#include <skizzob/OverlapDrawingChecker.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RuleImpl.h>
#include <moldo/RuleMasterCache.h>

#include <brume/IMaster.h>
#include <brume/StringUtil.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/Evaluation.h>
#include <garnox/RorozNumbers.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlDocument.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace skizzo_test;
using moldo_test::makeParam;
using moldo_test::Row;

namespace B = mlit_doboku_sekkei_drawing_H16_06;

namespace {

const char kCadDefinitions[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonData>
  <example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>
  <items>
    <masteritem><対象>対象工種</対象><条件>1</条件><条件>K01</条件><データ>01</データ></masteritem>
    <masteritem><対象>対象工種</対象><条件>2</条件><条件>K120</条件><データ>120</データ></masteritem>
    <masteritem><対象>対象工種</対象><条件>3</条件><条件>K3</条件><データ>3</データ></masteritem>
    <masteritem><対象>対象工種</対象><条件>4</条件><条件>K3B</条件><データ>3</データ></masteritem>
    <masteritem><対象>製図基準</対象><条件>3</条件><データ>STD</データ></masteritem>
    <masteritem><対象>図面種類</対象><条件>01</条件><条件>K01_*-PL</条件><データ>PL</データ><表示>平面図</表示></masteritem>
    <masteritem><対象>図面種類</対象><条件>3</条件><条件>K3_*-PL</条件><データ>PL</データ><表示>平面図</表示></masteritem>
    <masteritem><対象>図面種類</対象><条件>3</条件><条件>K3_*-GE</条件><データ>GE</データ><表示>一般図</表示></masteritem>
    <masteritem><対象>図面種類</対象><条件>5</条件><条件>K5_*-SL</条件><データ>SL</データ><表示>系統図</表示></masteritem>
  </items>
</CommonData>
)";

const char kUndefinedWorkType[] = "基準で定義されていない対象工種が入力されているため、レイヤのチェックは行いませんでした。";
const char kAddedKind[] = "｢追加図面種類-略語｣が入力されているため、レイヤのチェックは行いませんでした。";

struct StandardProbe : B::CADDrawingStandardChecker0300 {
    using B::CADDrawingStandardChecker0300::CADDrawingStandardChecker0300;
    using B::CADDrawingStandardChecker0300::checkDataRange;
    using B::CADDrawingStandardChecker0300::getCommonConstKind;
    using B::CADDrawingStandardChecker0300::isSkipLayer;
};

struct NamingProbe : B::CADNamingChecker0300 {
    using B::CADNamingChecker0300::CADNamingChecker0300;
    using B::CADNamingChecker0300::check_DrawingKindNamingRule;
    void on(IRoroz* object) { m_current = object; }
};

struct CompareProbe : B::CompareDrawingDataChecker {
    using B::CompareDrawingDataChecker::CompareDrawingDataChecker;
    using B::CompareDrawingDataChecker::getCommonInfoTargetKoushuList;
    using B::CompareDrawingDataChecker::getCommonInfoTargetKoushuListEx;
    using B::CompareDrawingDataChecker::getTargetKoushu;
};

struct FixedProbe : B::FixedDrawingDataChecker {
    using B::FixedDrawingDataChecker::FixedDrawingDataChecker;
    // One value of the parameters' first row, as the engine's loop hands it on.
    bool checkValue(IRoroz* object, const std::string& value) const {
        m_pCheckerItems = m_pParam->indexOf(0);
        m_itemName = m_pCheckerItems->getValue("項目名");
        return checkFixedDataCheck(object, value, m_pCheckerItems->getValue("チェックタイプ"));
    }
};

struct OverlapProbe : B::OverlapDrawingChecker {
    using B::OverlapDrawingChecker::OverlapDrawingChecker;
    using B::OverlapDrawingChecker::check_RuleOriginal;
};

class DrawingCheckRules : public DrawingPackFixture {
protected:
    void SetUp() override {
        DrawingPackFixture::SetUp();
        ASSERT_TRUE(alterMaster("H16_06", "CADDEF.XML", 113, [](const std::string&) { return std::string(kCadDefinitions); }));
        rule = loadRule("H16_06", "DRAWING.XML", "2");
        ASSERT_NE(rule, nullptr);
    }

    // A drawing record of the elements given, as the drawing records of a management file.
    IRoroz* drawing(const std::string& elements, const std::string& name = "D0PL001Z.P21") {
        return builder->makeRecord(kDrawingKind, "<図面情報>" + elements + "</図面情報>", ROLE_XMLDATA, kDrawingKind, name);
    }
    IRoroz* workTypeDrawing(const std::string& workType, const std::string& more = std::string()) {
        return drawing("<対象工種-数値>" + workType + "</対象工種-数値>" + more);
    }
    // The reports of the check log as (CheckType, 評価, メッセージ), then forgotten.
    std::vector<std::vector<std::string>> reports() {
        std::vector<std::vector<std::string>> found;
        for (moldo_test::CapturedEvent& event : takeEvents()) {
            found.push_back({event.record["CheckType"], event.record["評価"], event.record["メッセージ"]});
        }
        return found;
    }
    void writeExclusions(const std::string& rows) {
        rz::test::writeFile(rz::join(masterFolder, "CONF/NOTCADCHECK_CONSTTYPE.XML"),
                            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<CommonData><example><masteritem><対象/>"
                            "<条件/><データ/><表示/></masteritem></example><items>" + rows + "</items></CommonData>\r\n");
    }
    static std::string exclusion(const std::string& guideline, const std::string& specClass, const std::string& workType) {
        return "<masteritem><対象>CADチェック除外</対象><条件>" + specClass + "</条件><データ>" + workType +
               "</データ><表示>" + guideline + "</表示></masteritem>";
    }

    RuleImpl* rule = nullptr;
};

}  // namespace

// Whether a work type chooses layer templates: a half-width number that the CAD definition
// master lists, or one below 100, unless the exclusion master takes it out for the guideline and
// the guideline class; compared as written with the master, as a number with the exclusions.
TEST_F(DrawingCheckRules, TheWorkTypesThatChooseLayerTemplates) {
    writeExclusions(exclusion("H16_06", kDesignClass, "7") + exclusion("H16_06", "国土交通省/土木/工事", "8") +
                    exclusion("H20_05", kDesignClass, "9"));
    const struct {
        std::string workType;
        bool defined;
    } cases[] = {
        {"01", true},  {"1", true},   {"3", true},   {"120", true}, {"150", false}, {"１", false},
        {"1a", false}, {"-1", false}, {"", true},    {std::string(30, '9'), false},
        {"7", false},  {"07", false}, {"8", true},   {"9", true},
    };
    for (const auto& c : cases) {
        StandardProbe checker(rule, new CheckErrReporterImpl());
        checker.setTarget(workTypeDrawing(c.workType));
        EXPECT_EQ(checker.checkDataRange(c.workType), c.defined) << c.workType;
    }
    EXPECT_TRUE(logLinesWith("CADチェック除外工種のマスタ").empty());
}

TEST_F(DrawingCheckRules, AnExclusionMasterMissingOrBrokenIsLoggedOnceAndExcludesNothing) {
    for (const char* how : {"missing", "broken", "empty file"}) {
        SCOPED_TRACE(how);
        // a reading of its own
        RuleMasterCache::clear();
        const std::string path = rz::join(masterFolder, "CONF/NOTCADCHECK_CONSTTYPE.XML");
        if (std::string(how) == "missing") DeleteFileA(path.c_str());
        if (std::string(how) == "broken") rz::test::writeFile(path, "<CommonData><items><masteritem>");
        if (std::string(how) == "empty file") rz::test::writeFile(path, "");
        const size_t before = logLinesWith("CADチェック除外工種のマスタ").size();
        StandardProbe checker(rule, new CheckErrReporterImpl());
        checker.setTarget(workTypeDrawing("7"));
        EXPECT_TRUE(checker.checkDataRange("7"));
        EXPECT_TRUE(checker.checkDataRange("1"));
        StandardProbe next(rule, new CheckErrReporterImpl());
        next.setTarget(workTypeDrawing("7"));
        EXPECT_TRUE(next.checkDataRange("7"));
        EXPECT_EQ(logLinesWith("CADチェック除外工種のマスタ").size(), before + 1) << "once in a reading";
    }
}

// The keys of the layer templates by the drawing's own record, and the layer check left out, with
// its Evaluation::Info line, for an undefined work type and for an added kind without templates.
TEST_F(DrawingCheckRules, TheDrawingsRecordChoosesTheKeysOrLeavesTheLayerCheckOut) {
    writeExclusions("");
    typedef CADDrawingStandardChecker::RED_SETTING_CREATE_RET Answer;
    const struct {
        const char* name;
        std::string elements;
        Answer answer;
        std::list<std::string> keys;
        const char* information;
    } cases[] = {
        {"keys in master order", "<対象工種-数値>3</対象工種-数値>", CADDrawingStandardChecker::RED_CHECK, {"3", "4"}, nullptr},
        {"a work type of its own number", "<対象工種-数値>01</対象工種-数値>", CADDrawingStandardChecker::RED_CHECK, {"1"}, nullptr},
        {"below 100, not listed", "<対象工種-数値>1</対象工種-数値>", CADDrawingStandardChecker::RED_CHECK, {}, nullptr},
        {"no work type", "<図面名>x</図面名>", CADDrawingStandardChecker::RED_CHECK, {}, nullptr},
        {"undefined", "<対象工種-数値>150</対象工種-数値>", CADDrawingStandardChecker::RED_FINISHED, {}, kUndefinedWorkType},
        {"full-width", "<対象工種-数値>３</対象工種-数値>", CADDrawingStandardChecker::RED_FINISHED, {}, kUndefinedWorkType},
        {"added kind with templates",
         "<対象工種-数値>3</対象工種-数値><追加図面種類><追加図面種類-略語>GE</追加図面種類-略語></追加図面種類>",
         CADDrawingStandardChecker::RED_CHECK, {"3", "4"}, nullptr},
        {"added kind without templates",
         "<対象工種-数値>3</対象工種-数値><追加図面種類><追加図面種類-略語>TS</追加図面種類-略語></追加図面種類>",
         CADDrawingStandardChecker::RED_FINISHED, {}, kAddedKind},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandardProbe checker(rule, new CheckErrReporterImpl());
        checker.setTarget(drawing(c.elements));
        std::list<std::string> keys;
        const Answer answer = checker.getCommonConstKind(keys);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(keys, c.keys);
        std::vector<std::vector<std::string>> expected;
        if (c.information) expected.push_back({"3", Evaluation::Info, c.information});
        EXPECT_EQ(reports(), expected);
    }
}

// Without a CAD definition master the layer check is left out, said once in a reading, and no
// finding is made of it.
TEST_F(DrawingCheckRules, WithoutCadDefinitionsTheLayerCheckIsLeftOutAndSaidOnce) {
    rulepack_test::EngineRule bare;
    bare.setProductID(product);
    bare.setSpecKeyType("H16_06_DRAWING.XML_2");
    auto* schema = new IMaster(MASTER_TYPE{product, MASTER_SCHEMA});
    ASSERT_TRUE(schema->load(rz::join(masterFolder, "DOBOKU/DRAWING/H16_06/SCHEMAMST.XML"), true));
    bare.setMaster(MASTER_SCHEMA, schema);
    RuleMasterCache::clear();
    for (int drawings = 0; drawings < 2; ++drawings) {
        StandardProbe checker(&bare, new CheckErrReporterImpl());
        checker.setTarget(workTypeDrawing("3"));
        std::list<std::string> keys;
        EXPECT_EQ(checker.getCommonConstKind(keys), CADDrawingStandardChecker::RED_NOT_MADE);
        EXPECT_TRUE(keys.empty());
    }
    EXPECT_EQ(reports(), std::vector<std::vector<std::string>>{});
    EXPECT_EQ(logLinesWith("CAD定義マスタ").size(), 1u);
    RuleMasterCache::forget(&bare);
}

TEST_F(DrawingCheckRules, TheLayersTheRecordNamesArePassedOver) {
    StandardProbe checker(rule, new CheckErrReporterImpl());
    checker.setTarget(drawing("<追加レイヤ><追加レイヤ-名称>D-XZZ</追加レイヤ-名称></追加レイヤ>"
                              "<追加レイヤ><追加レイヤ-名称>D-XZZ</追加レイヤ-名称></追加レイヤ>"));
    EXPECT_TRUE(checker.isSkipLayer("D-XZZ"));
    EXPECT_FALSE(checker.isSkipLayer("d-xzz"));
    EXPECT_FALSE(checker.isSkipLayer("D-BMK"));
    EXPECT_FALSE(checker.isSkipLayer(""));
    StandardProbe withEmpty(rule, new CheckErrReporterImpl());
    withEmpty.setTarget(drawing("<追加レイヤ><追加レイヤ-名称></追加レイヤ-名称></追加レイヤ>"));
    EXPECT_TRUE(withEmpty.isSkipLayer(""));
}

// The drawing kinds a CAD file name may take by the record's work type (letter case aside); a
// record without a usable work type, or one the master lists no kinds for, takes any.
TEST_F(DrawingCheckRules, TheDrawingKindsOfTheRecordsWorkType) {
    const struct {
        std::string workType;
        std::vector<std::pair<const char*, bool>> kinds;
    } cases[] = {
        {"3", {{"PL", true}, {"pl", true}, {"GE", true}, {"SL", false}, {"P", false}, {"", false}}},
        {"01", {{"PL", true}, {"GE", false}}},
        {"5", {{"SL", true}, {"PL", false}}},
        {"77", {{"XX", true}}},
        {"3a", {{"SL", true}}},
        {"", {{"SL", true}}},
    };
    for (const auto& c : cases) {
        NamingProbe checker(rule, new CheckErrReporterImpl());
        checker.on(workTypeDrawing(c.workType));
        for (const auto& kind : c.kinds) {
            EXPECT_EQ(checker.check_DrawingKindNamingRule(kind.first), kind.second) << c.workType << " " << kind.first;
        }
    }
    // the whole naming check: a kind of another work type only is a caution
    NamingProbe checker(rule, new CheckErrReporterImpl());
    checker.setParam(makeParam({Row{{"項目名", "図面ファイル名"}, {"命名規則", "anbbmmmk"}, {"mmm", "N"}}}));
    EXPECT_FALSE(checker.check(drawing("<図面ファイル名>D0SL001Z.P21</図面ファイル名><対象工種-数値>3</対象工種-数値>")));
    EXPECT_EQ(takeFindings(), (std::vector<Finding>{{"図面ファイル名", "D0SL001Z.P21", Evaluation::Warning, messageOf("CAD図面チェック", "1")}}));
    EXPECT_TRUE(checker.check(drawing("<図面ファイル名>D0SL001Z.P21</図面ファイル名><対象工種-数値>5</対象工種-数値>")));
    EXPECT_TRUE(takeFindings().empty());
}

TEST_F(DrawingCheckRules, TheWorkTypesOfTheAddedRangeAreHalfWidthNumbersWithinIt) {
    CompareProbe checker(rule, new CheckErrReporterImpl());
    std::list<std::string> values = {"101", "99", "200", "1a", "１０１", "-1", "", "100", "199", "0150", "102"};
    EXPECT_TRUE(checker.getTargetKoushu(values, 199, 100));
    EXPECT_EQ(values, (std::list<std::string>{"101", "100", "199", "0150", "102"}));
}

// The common information is what the file holds before its first drawing record: a work type
// after it, and one below another parent, are not among its declarations.
TEST_F(DrawingCheckRules, TheCommonInformationEndsAtTheFirstDrawingRecord) {
    const std::string path = rz::join(rz::test::makeTempDir("walk"), "DRAWING.XML");
    rz::test::writeFile(path,
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<drawingdata><共通情報>"
                        "<対象工種-数値>3</対象工種-数値><対象工種-数値><x>4</x></対象工種-数値>"
                        "<追加対象工種><対象工種-数値>6</対象工種-数値></追加対象工種><対象工種-数値>101</対象工種-数値>"
                        "</共通情報><図面情報><対象工種-数値>5</対象工種-数値></図面情報>"
                        "<共通情報><対象工種-数値>9</対象工種-数値></共通情報></drawingdata>\r\n");
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load(path, false));
    const Xcs270XmlNode root = document->getDocument().getDocumentElement();
    CompareProbe checker(rule, new CheckErrReporterImpl());
    std::list<std::string> all, direct;
    EXPECT_TRUE(checker.getCommonInfoTargetKoushuList(root, all));
    EXPECT_EQ(all, (std::list<std::string>{"3", "6", "101"}));
    EXPECT_TRUE(checker.getCommonInfoTargetKoushuListEx(root, "対象工種-数値", direct));
    EXPECT_EQ(direct, (std::list<std::string>{"3", "101"}));
}

namespace {

// The comparison check on a management file of the test and drawing records made beside it.
class DrawingComparison : public DrawingCheckRules {
protected:
    // The management file with the common information given, read into the delivery tree.
    void managementFile(const std::string& common) {
        ASSERT_TRUE(builder->readManagementFile(rule, writeManagementFile(common)));
    }
    // The same file written in a folder of its own; its path.
    std::string writeManagementFile(const std::string& common) {
        const std::string folder = rz::test::makeTempDir("drawing");
        rz::test::writeFile(rz::join(folder, "DRAW03.DTD"),
                            rz::test::readFile(rz::join(masterFolder, "DOBOKU/DRAWING/H16_06/DRAW03.DTD")));
        rz::test::writeFile(rz::join(folder, "DRAWING.XML"),
                            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE drawingdata SYSTEM \"DRAW03.DTD\">\r\n"
                            "<drawingdata DTD_version=\"03\"><共通情報><適用要領基準>土木200406-01</適用要領基準>" + common +
                                "</共通情報><図面情報><図面名>a</図面名><図面ファイル名>D0PL001Z.P21</図面ファイル名><作成者名>a"
                                "</作成者名><図面番号>1</図面番号><図面種類>平面図</図面種類><尺度>1:1</尺度><対象工種-数値>3"
                                "</対象工種-数値></図面情報></drawingdata>\r\n");
        return rz::join(folder, "DRAWING.XML");
    }
    // The check with the rows on the object; its findings.
    std::vector<Finding> compared(IRoroz* object, const std::vector<Row>& rows) {
        B::CompareDrawingDataChecker checker(rule, new CheckErrReporterImpl());
        checker.setParam(makeParam(rows));
        checker.check(object);
        return takeFindings();
    }
    static Row added(const char* lower = "100", const char* upper = "199", const char* method = "ER") {
        Row row{{"チェック対象項目名", "追加対象工種-数値"}, {"比較対象項目名", "対象工種-数値"}, {"比較方法", method}};
        if (lower) row.push_back({"数値下限", lower});
        if (upper) row.push_back({"数値上限", upper});
        row.push_back({"チェック対象", "3001"});
        return row;
    }
    static std::string common(const std::vector<std::string>& workTypes, const std::vector<std::string>& addedTypes,
                              const std::vector<std::string>& folders = {}) {
        std::string text;
        for (const std::string& type : workTypes) text += "<対象工種-数値>" + type + "</対象工種-数値>";
        for (const std::string& type : addedTypes)
            text += "<追加対象工種><追加対象工種-数値>" + type + "</追加対象工種-数値><追加対象工種-名称>x</追加対象工種-名称></追加対象工種>";
        for (const std::string& folder : folders)
            text += "<サブフォルダ><追加サブフォルダ名称>" + folder + "</追加サブフォルダ名称></サブフォルダ>";
        return text;
    }
};

}  // namespace

TEST_F(DrawingComparison, TheAddedWorkTypesOfTheRangeAgainstThoseListedAsAdded) {
    const std::string missing = messageOf("データ比較チェック", "11"), extra = messageOf("データ比較チェック", "14");
    const struct {
        const char* name;
        std::string common;
        Row row;
        std::vector<Finding> findings;
    } cases[] = {
        {"one declared, not listed", common({"3", "101", "102"}, {"101"}), added(), {{"対象工種-数値", "102", Evaluation::Error, missing}}},
        {"listed, not declared", common({"101", "102"}, {"101", "102", "103"}), added(), {{"追加対象工種-数値", "103", Evaluation::Error, extra}}},
        {"extra only once none is missing", common({"101", "102"}, {"103"}), added(),
         {{"対象工種-数値", "101", Evaluation::Error, missing}, {"対象工種-数値", "102", Evaluation::Error, missing}}},
        {"outside the range, a letter, full-width", common({"101", "200", "1a"}, {"101", "１０２", "99"}), added(), {}},
        {"the same", common({"3", "101"}, {"101"}), added(), {}},
        {"the method in other case", common({"101", "102"}, {"101"}), added("100", "199", "er"),
         {{"対象工種-数値", "102", Evaluation::Error, missing}}},
        {"no upper bound", common({"101", "102"}, {"101"}), added("100", nullptr), {}},
        {"no lower bound", common({"101", "102"}, {"101"}), added(nullptr, "199"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        managementFile(c.common);
        EXPECT_EQ(compared(builder->managementFile(), {c.row}), c.findings);
        // a delivery tree of its own for each case
        TearDown();
        SetUp();
    }
    // "ER" with the other rules' items answers false without a finding; with other items the
    // engine's comparison, which knows no such method
    managementFile(common({"101", "102"}, {"101"}));
    const Row drawingRule{{"チェック対象項目名", "対象工種-数値"}, {"比較対象項目名", "対象工種-数値"}, {"比較方法", "ER"}};
    const Row otherItems{{"チェック対象項目名", "図面名"}, {"比較対象項目名", "図面番号"}, {"比較方法", "ER"}};
    EXPECT_EQ(compared(builder->managementFile(), {drawingRule, otherItems}), std::vector<Finding>{});
}

TEST_F(DrawingComparison, ADrawingsWorkTypeAndSubFolderMustBeDeclared) {
    managementFile(common({"3", "101"}, {"101"}, {"SUB1"}));
    const Row workType{{"チェック対象項目名", "対象工種-数値"}, {"比較対象項目名", "対象工種-数値"}, {"比較方法", "E"},
                       {"チェック対象", "3003"}};
    const Row subFolder{{"チェック対象項目名", "格納サブフォルダ"}, {"比較対象項目名", "追加サブフォルダ名称"}, {"比較方法", "E"},
                        {"チェック対象", "3003"}};
    const std::string notDeclaredType = messageOf("データ比較チェック", "6", "対象工種-数値");
    const std::string notDeclaredFolder = messageOf("データ比較チェック", "6", "追加サブフォルダ名称");
    const struct {
        const char* name;
        std::string elements;
        std::vector<Finding> findings;
    } cases[] = {
        {"declared", "<対象工種-数値>101</対象工種-数値><格納サブフォルダ>SUB1</格納サブフォルダ>", {}},
        {"a work type of none", "<対象工種-数値>5</対象工種-数値>", {{"対象工種-数値", "5", Evaluation::Error, notDeclaredType}}},
        {"no work type", "<図面名>x</図面名>", {{"対象工種-数値", "", Evaluation::Error, notDeclaredType}}},
        {"a sub-folder of none", "<対象工種-数値>3</対象工種-数値><格納サブフォルダ>SUB9</格納サブフォルダ>",
         {{"格納サブフォルダ", "SUB9", Evaluation::Error, notDeclaredFolder}}},
        {"a sub-folder in other case", "<対象工種-数値>3</対象工種-数値><格納サブフォルダ>sub1</格納サブフォルダ>",
         {{"格納サブフォルダ", "sub1", Evaluation::Error, notDeclaredFolder}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compared(drawing(c.elements), {workType, subFolder}), c.findings);
    }
}

// The declarations are those of the document the management file holds when a drawing is checked:
// one that replaces it is walked again.
TEST_F(DrawingComparison, TheDeclarationsFollowTheManagementFilesDocument) {
    managementFile(common({"3"}, {}, {"SUB1"}));
    ControlXmlFile* control = builder->control();
    const Row workType{{"チェック対象項目名", "対象工種-数値"}, {"比較対象項目名", "対象工種-数値"}, {"比較方法", "E"},
                       {"チェック対象", "3003"}};
    const Row subFolder{{"チェック対象項目名", "格納サブフォルダ"}, {"比較対象項目名", "追加サブフォルダ名称"}, {"比較方法", "E"},
                        {"チェック対象", "3003"}};
    IRoroz* record = drawing("<対象工種-数値>5</対象工種-数値><格納サブフォルダ>SUB2</格納サブフォルダ>");
    const std::vector<Finding> undeclared = {
        {"対象工種-数値", "5", Evaluation::Error, messageOf("データ比較チェック", "6", "対象工種-数値")},
        {"格納サブフォルダ", "SUB2", Evaluation::Error, messageOf("データ比較チェック", "6", "追加サブフォルダ名称")}};
    EXPECT_EQ(compared(record, {workType, subFolder}), undeclared);
    EXPECT_EQ(compared(record, {workType, subFolder}), undeclared) << "asked again";

    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load(writeManagementFile(common({"5"}, {}, {"SUB2"})), true));
    control->setDomData(document.release());
    EXPECT_EQ(compared(record, {workType, subFolder}), std::vector<Finding>{});
}

// Work types repeated below the common information, and a drawing kind ("DRK") that is not one of
// the record's work type.
TEST_F(DrawingCheckRules, RepeatedCommonWorkTypesAndDrawingKindsOfTheWorkType) {
    const Row repeated{{"項目名", "対象工種-数値"}, {"チェックタイプ", "R"}, {"チェック対象", "3001"}};
    const std::string repeat = messageOf("重複データチェック", "3", "対象工種-数値");
    const struct {
        const char* name;
        const char* record;
        std::vector<Finding> findings;
    } cases[] = {
        {"twice below the common information",
         "<drawingdata><共通情報><対象工種-数値>3</対象工種-数値><対象工種-数値>3</対象工種-数値></共通情報></drawingdata>",
         {{"対象工種-数値", "3", Evaluation::Error, repeat}}},
        {"once there, once in a drawing",
         "<drawingdata><共通情報><対象工種-数値>3</対象工種-数値></共通情報><図面情報><対象工種-数値>3</対象工種-数値>"
         "</図面情報></drawingdata>",
         {}},
        {"an element without text",
         "<drawingdata><共通情報><対象工種-数値><x>3</x></対象工種-数値><対象工種-数値><x>3</x></対象工種-数値></共通情報>"
         "</drawingdata>",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        B::OverlapDrawingChecker checker(rule, new CheckErrReporterImpl());
        checker.setParam(makeParam({repeated}));
        checker.appentTarget(builder->makeRecord(kManagementKind, c.record, ROLE_XMLDATA, 3001, "DRAWING.XML"));
        checker.action();
        EXPECT_EQ(takeFindings(), c.findings);
    }

    const std::vector<std::string> notOfTheWorkType = {"0", Evaluation::Error, messageOf("重複データチェック", "7")};
    const struct {
        std::string workType;
        const char* kind;
        bool passes;
        bool reported;
    } kinds[] = {
        {"3", "GE", true, false},  {"3", "SL", false, true},  {"3", "ge", false, true}, {"01", "PL", true, false},
        {"77", "PL", false, true}, {"100", "ZZ", true, false}, {"150", "ZZ", true, false}, {"-1", "ZZ", true, false},
        {"", "SL", true, false},   {"", "ZZ", false, true},    {"3", "", false, false},
    };
    for (const auto& k : kinds) {
        OverlapProbe checker(rule, new CheckErrReporterImpl());
        EXPECT_EQ(checker.check_RuleOriginal("DRK", workTypeDrawing(k.workType), k.kind, "追加図面種類-略語"), k.passes)
            << k.workType << " " << k.kind;
        std::vector<std::vector<std::string>> expected;
        if (k.reported) expected.push_back(notOfTheWorkType);
        EXPECT_EQ(reports(), expected) << k.workType << " " << k.kind;
        EXPECT_TRUE(checker.check_RuleOriginal("X", workTypeDrawing("3"), "SL", "追加図面種類-略語"));
    }
    // one checker sees every drawing of a reading: the same answers, work type after work type
    OverlapProbe checker(rule, new CheckErrReporterImpl());
    for (const auto& k : kinds) {
        EXPECT_EQ(checker.check_RuleOriginal("DRK", workTypeDrawing(k.workType), k.kind, "追加図面種類-略語"), k.passes)
            << k.workType << " " << k.kind;
    }
}

// Facility codes: an orderer code of the list, a water-system code found inside a line of its
// list, a letter of the row and three half-width digits, in 17 bytes (a double-byte character
// counts two); the row's exception in any case; a missing list file lets its part pass.
TEST_F(DrawingCheckRules, FacilityCodes) {
    ASSERT_TRUE(rz::createFolderTree(rz::join(masterFolder, "DOBOKU/DRAWING/CODE")));
    rz::test::writeFile(rz::join(masterFolder, "DOBOKU/DRAWING/CODE/ORDERER.TXT"), "81110000 北海道開発局\r\n12345678\r\n");
    rz::test::writeFile(rz::join(masterFolder, "DOBOKU/DRAWING/CODE/RIVER.TXT"), "16007\r\nX16008Y\r\n");
    const Row row{{"項目名", "施設コード"},
                  {"チェックタイプ", "SC"},
                  {"発注者コード", "DOBOKU/DRAWING/CODE/ORDERER.TXT"},
                  {"水系路線", "DOBOKU/DRAWING/CODE/RIVER.TXT"},
                  {"固定データ", "A"},
                  {"固定データ", "B"},
                  {"例外", "NONE"}};
    Row anyLetter = row;
    anyLetter.erase(anyLetter.begin() + 4, anyLetter.begin() + 6);
    Row missingList = row;
    missingList[2].second = "DOBOKU/DRAWING/CODE/GONE.TXT";
    const std::string fullWidthOne = "１";
    const struct {
        const char* name;
        Row row;
        std::string code;
        bool passes;
    } cases[] = {
        {"whole", row, "8111000016007A123", true},
        {"empty", row, "", true},
        {"the exception in other case", row, "none", true},
        {"16 bytes", row, "8111000016007A12", false},
        {"18 bytes", row, "8111000016007A1234", false},
        {"an orderer of none", row, "9999999916007A123", false},
        {"a water system inside a line", row, "1234567816008B001", true},
        {"a letter of none", row, "8111000016007C123", false},
        {"any letter without fixed data", anyLetter, "8111000016007C123", true},
        {"a letter in the number", row, "8111000016007A12a", false},
        {"a double-byte digit counts two", row, "8111000016007A" + fullWidthOne + "2", false},
        // as the engine's half-width test has it: a lead byte that ends the text is no character
        {"half a double-byte character last", row, "8111000016007A12" + fullWidthOne.substr(0, 1), true},
        {"the orderer list missing", missingList, "9999999916007A123", true},
    };
    const std::string wrong = messageOf("固定データチェック", "5");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedProbe checker(rule, new CheckErrReporterImpl());
        checker.setParam(makeParam({c.row}));
        EXPECT_EQ(checker.checkValue(drawing("<施設コード>x</施設コード>"), c.code), c.passes);
        std::vector<Finding> expected;
        if (!c.passes) expected.push_back(Finding{"施設コード", c.code, Evaluation::Error, wrong});
        EXPECT_EQ(takeFindings(), expected);
    }
    // a missing list file is said once in a reading, whatever the values and checkers
    RuleMasterCache::clear();
    const size_t before = logLinesWith("GONE.TXT").size();
    for (int drawings = 0; drawings < 2; ++drawings) {
        B::FixedDrawingDataChecker checker(rule, new CheckErrReporterImpl());
        checker.setParam(makeParam({missingList}));
        EXPECT_TRUE(checker.check(drawing("<施設コード>9999999916007A123</施設コード><施設コード>1111111116007A123</施設コード>")));
    }
    EXPECT_EQ(logLinesWith("GONE.TXT").size(), before + 1);
    // the lists are read again by the next reading
    rz::test::writeFile(rz::join(masterFolder, "DOBOKU/DRAWING/CODE/ORDERER.TXT"), "12345678\r\n");
    RuleMasterCache::clear();
    FixedProbe checker(rule, new CheckErrReporterImpl());
    checker.setParam(makeParam({row}));
    EXPECT_FALSE(checker.checkValue(drawing("<施設コード>x</施設コード>"), "8111000016007A123"));
    EXPECT_EQ(takeFindings(), (std::vector<Finding>{{"施設コード", "8111000016007A123", Evaluation::Error, wrong}}));
}
