// The index packs' checkers driven directly on index-file objects: the river-system/route code and
// the harbour code of the fixed-value check (kind "SRC"), the standard check's exemption of free
// text elements from the character tests, OstraD's required bank/line code under the farm
// ministry's machinery works, and the client pack's switch by its pair master.
#include "IndexPackFixture.h"

#include <ostraa/CommonIndexXmlDataChecker.h>
#include <ostraa/DataChecker.h>
#include <ostraa/FixedIndexDataChecker.h>
#include <ostraa/Rule.h>
#include <ostrab/Rule.h>
#include <ostrac/DataChecker_Vesk.h>
#include <ostrac/Rule.h>
#include <ostrad/CommonIndexXmlDataChecker.h>
#include <ostrad/Rule.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CommonXmlDataChecker.h>
#include <moldo/ListFile.h>
#include <moldo/RuleImpl.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/Properties.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <brume/MasterData.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace ostra_test;

namespace A = mlit_doboku_sekkei_inded_h13_08;
namespace B = mlit_doboku_sekkei_inded_h16_06;
namespace C = mlit_doboku_sekkei_indedvesk_h19_04;
namespace D = mlit_doboku_sekkei_inded_H20_05;

namespace {

const char* const kCodeItem = "対象水系路線コード";
const char* const kNameItem = "対象水系路線名";
const char* const kFixed = "固定データチェック";

Row sourceRow(const std::string& harbour = "\\DOBOKU\\INDEX\\CODE\\KOUWAN.CSV") {
    return {{"項目名", kCodeItem},
            {"チェックタイプ", "SRC"},
            {"チェック対象", "1001"},
            {"定義元", "水系・路線コード表"},
            {"水系", "\\DOBOKU\\INDEX\\CODE\\SUIKEI.TXT"},
            {"路線", "\\DOBOKU\\INDEX\\CODE\\ROSEN.TXT"},
            {"港湾定義元", "港湾コード表"},
            {"比較対象項目名", kNameItem},
            {"港湾", harbour}};
}

class IndexCheckers : public IndexPackFixture {
protected:
    // The fixed-value check of OstraA on an index file holding the code (and the name when given).
    std::vector<Finding> checkCode(const std::string& code, const std::string& name = "", const Row& row = sourceRow()) {
        std::string xml = "<業務管理ファイル><" + std::string(kCodeItem) + ">" + code + "</" + kCodeItem + ">";
        if (!name.empty()) xml += "<" + std::string(kNameItem) + ">" + name + "</" + kNameItem + ">";
        IRoroz* object = indexObject(xml + "</業務管理ファイル>");
        EXPECT_NE(object, nullptr);
        A::FixedIndexDataChecker checker(A::Rule::getInstance(), new CheckErrReporterImpl);
        checker.setParam(makeParam({row}));
        lastResult = checker.check(object);
        return takeFindings();
    }
    Finding codeFinding(const std::string& code, const std::string& source = "水系・路線コード表") {
        return Finding{kCodeItem, code, "エラー", messageOf(kFixed, "2", source)};
    }
    bool lastResult = false;
};

}  // namespace

TEST_F(IndexCheckers, RiverSystemAndRouteCodes) {
    const struct {
        const char* code;
        bool passes;
    } cases[] = {
        {"", true},       {"1200", false},  {"30000", false}, {"20000", false}, {"90000", true},
        {"91000", false}, {"90001", false}, {"12000", true},  {"12001", false}, {"16007", true},
        {"16123", false}, {"21001", true},  {"21999", false}, {"22101", true},  {"22102", false},
        {"23000", false}, {"23999", true},  {"2300A", false}, {"28506", false}, {"28508", true},
        {"24000", true},  {"24001", false}, {"15000", true},  {"17000", false}, {"1A000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::vector<Finding> findings = checkCode(c.code);
        if (c.passes) {
            EXPECT_TRUE(findings.empty());
        } else {
            EXPECT_EQ(findings, std::vector<Finding>{codeFinding(c.code)});
        }
        EXPECT_EQ(lastResult, c.passes);
    }
}

TEST_F(IndexCheckers, AMissingRiverOrRouteFileFailsItsLookupsOnly) {
    Row row = sourceRow();
    row[4].second = "\\DOBOKU\\INDEX\\CODE\\NONE.TXT";
    row[5].second = "\\DOBOKU\\INDEX\\CODE\\NONE.TXT";
    EXPECT_EQ(checkCode("16007", "", row), std::vector<Finding>{codeFinding("16007")});
    EXPECT_EQ(checkCode("21001", "", row), std::vector<Finding>{codeFinding("21001")});
    EXPECT_TRUE(checkCode("12000", "", row).empty()) << "kinds that need no list";
}

TEST_F(IndexCheckers, HarbourCodesWhenTheWorkAreaAsksForThem) {
    workArea->getProperties().setProperty("KOUWAN_CHECK", MasterItem(std::string()));
    // any line length, the last line without a line end
    const std::string longName(1500, 'x');
    ASSERT_TRUE(rz::createFolderTree(rz::join(masterFolder, "TEST")));
    rz::test::writeFile(rz::join(masterFolder, "TEST/KOUWAN.CSV"),
                        "JPAAA," + longName + "\nJPTYO,東京港,東京都\r\nJPYOK,横浜港,神奈川県");
    const Row row = sourceRow("\\TEST\\KOUWAN.CSV");
    const Finding absent{kCodeItem, "JPXXX", "エラー", messageOf(kFixed, "2", "港湾コード表")};
    EXPECT_EQ(checkCode("JPXXX", "東京", row), std::vector<Finding>{absent});
    EXPECT_FALSE(lastResult);
    EXPECT_TRUE(checkCode("JPTYO", "東京", row).empty());
    EXPECT_TRUE(checkCode("JPYOK", "横浜", row).empty()) << "the last line without a line end";
    EXPECT_TRUE(checkCode("JPAAA", longName.substr(1000), row).empty()) << "a line over 1,023 bytes read whole";
    // the line holds the code but not the comparison value: one report of the comparison element
    const std::vector<Finding> notOnItsLine = {Finding{kNameItem, "横浜", "エラー", messageOf(kFixed, "2", "港湾コード表")}};
    EXPECT_EQ(checkCode("JPTYO", "横浜", row), notOnItsLine);
    EXPECT_TRUE(lastResult);
    // the code is not the comparison value's field
    EXPECT_EQ(checkCode("JPTYO", "JPTYO", row).size(), 1u);
    // no comparison value: passes without reading the file
    EXPECT_TRUE(checkCode("JPXXX", "", row).empty());
    EXPECT_TRUE(checkCode("JPXXX", "", sourceRow("\\TEST\\NONE.CSV")).empty());
    // a harbour file that cannot be opened holds no line
    EXPECT_EQ(checkCode("JPTYO", "東京", sourceRow("\\TEST\\NONE.CSV")).size(), 1u);
    // the shipped list
    EXPECT_TRUE(checkCode("JPOSA", "大阪").empty());
}

TEST_F(IndexCheckers, OtherKindsAreTheEnginesAndAnUnreadableMessageMasterLeavesTheTextEmpty) {
    const Row row = {{"項目名", kCodeItem}, {"チェックタイプ", "M"}, {"チェック対象", "1001"}, {"固定データ", "12000"}};
    const std::vector<Finding> none;
    EXPECT_TRUE(checkCode("12000", "", row).empty());
    EXPECT_EQ(checkCode("12001", "", row).size(), 1u);

    const std::string path = rz::join(masterFolder, "CONF/EMPTY.XML");
    rz::test::writeFile(path, "<?xml version=\"1.0\"?><ErrMsgMaster><items/></ErrMsgMaster>");
    auto* empty = new IMaster(MASTER_TYPE{product, 7});
    ASSERT_TRUE(empty->load(path, true));
    commonMasters->setMasterType(7, empty);
    const std::vector<Finding> emptyText = {Finding{kCodeItem, "30000", "エラー", ""}};
    EXPECT_EQ(checkCode("30000"), emptyText);
}

namespace {

// The standard checkers' character test, reached through a class of the test.
struct CharAccess : CommonXmlDataChecker {
    static bool checkChars(const CommonXmlDataChecker& checker, IRoroz* object, const std::string& item,
                           const std::string& value, MasterData& record) {
        return (checker.*(&CharAccess::checkCharData))(object, item, value, 400, 4, record);
    }
    static bool prohibited(const CommonXmlDataChecker& checker, IRoroz* object, const std::string& item,
                           const std::string& value) {
        return (checker.*(&CharAccess::checkProhibitionChar))(object, item, value);
    }
    static bool required(const CommonXmlDataChecker& checker, IRoroz* object, unsigned int required,
                         const std::string& item, const std::string& value) {
        return (checker.*(&CharAccess::isRequired))(object, required, item, value);
    }
};

}  // namespace

// Prohibited characters in an element whose schema entry has a special code: exempt from 1017 to
// 1067 under OstraA and OstraD, tested under OstraB (the engine's standard checker).
TEST_F(IndexCheckers, FreeTextElementsAreExemptFromTheCharacterTestsUnderAAndD) {
    IMaster schema(MASTER_TYPE{product, 101});
    ASSERT_TRUE(schema.load(rz::join(masterFolder, "DOBOKU/INDEX/H13_08/SCHEMAMST.XML"), true));
    SchemaMasterOperator entries(&schema, true);
    ASSERT_TRUE(entries.initData());
    MasterData record;
    for (unsigned int i = 1; i <= entries.getCount(); ++i) {
        MasterData entry = entries.indexOf(i);
        if (entry.getParam("項目名").toString() == "業務概要") record = entry;
    }
    IRoroz* object = indexObject("<業務管理ファイル><業務概要>全角１２３</業務概要></業務管理ファイル>");
    ASSERT_NE(object, nullptr);
    const struct {
        const char* special;
        bool exemptUnderAAndD;
    } cases[] = {{"1016", false}, {"1017", true}, {"1067", true}, {"1068", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.special);
        ASSERT_TRUE(record.setParam(SchemaMasterOperator::SCM_SPECIAL, MasterItem(std::string(c.special))));
        A::CommonIndexXmlDataChecker underA(A::Rule::getInstance(), new CheckErrReporterImpl);
        D::CommonIndexXmlDataChecker underD(D::Rule::getInstance(), new CheckErrReporterImpl);
        CommonXmlDataChecker underB(B::Rule::getInstance(), new CheckErrReporterImpl);
        for (const CommonXmlDataChecker* checker : {static_cast<const CommonXmlDataChecker*>(&underA),
                                                    static_cast<const CommonXmlDataChecker*>(&underD)}) {
            EXPECT_EQ(CharAccess::checkChars(*checker, object, "業務概要", "全角１２３", record), c.exemptUnderAAndD);
            EXPECT_EQ(takeFindings().empty(), c.exemptUnderAAndD);
            // the switch is on again after the entry
            EXPECT_FALSE(CharAccess::prohibited(*checker, object, "業務概要", "１"));
            EXPECT_EQ(takeFindings().size(), 1u);
        }
        EXPECT_FALSE(CharAccess::checkChars(underB, object, "業務概要", "全角１２３", record));
        const std::vector<Finding> findings = takeFindings();
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].item, "業務概要");
        EXPECT_EQ(findings[0].message.empty(), false);
    }
}

TEST_F(IndexCheckers, BankLineCodeIsRequiredWithARiverCodeUnderTheFarmMachineryEditions) {
    const std::string farm = "農林水産省/機械設備工事/設計";
    addSpecClass("農林水産省", "機械設備工事", "設計", "H26_03", "業務管理", "OstraD.dll", "H20_05");
    RuleImpl* rule = loadIndexRule("H26_03", farm, "業務管理");
    ASSERT_NE(rule, nullptr);
    ASSERT_EQ(rule->getSpecKeyType(), "H26_03_業務管理_1");
    D::CommonIndexXmlDataChecker checker(rule, new CheckErrReporterImpl);
    const std::string bank = "左右岸上下線コード";
    IRoroz* filled = indexObject("<業務管理ファイル><対象河川コード>0101</対象河川コード><左右岸上下線コード/></業務管理ファイル>");
    IRoroz* none = indexObject("<業務管理ファイル><対象河川コード/><左右岸上下線コード/></業務管理ファイル>");
    const Finding required{bank, "", "エラー", "対象河川コードが記入されている場合は必須入力です。"};

    // isRequired answers whether a required value is missing (the engine then reports "1"); the
    // pack's own rule reports its own finding and answers false
    workArea->getProperties().setProperty("SpecClass", MasterItem(farm));
    EXPECT_FALSE(CharAccess::required(checker, filled, 1, bank, ""));
    EXPECT_FALSE(CharAccess::required(checker, filled, 0, bank, ""));
    const std::vector<Finding> twice = {required, required};
    EXPECT_EQ(takeFindings(), twice);
    // the engine's rule decides
    EXPECT_TRUE(CharAccess::required(checker, none, 1, bank, ""));
    EXPECT_FALSE(CharAccess::required(checker, none, 0, bank, ""));
    EXPECT_FALSE(CharAccess::required(checker, filled, 1, bank, "1"));
    EXPECT_TRUE(CharAccess::required(checker, filled, 1, "対象河川コード", ""));
    EXPECT_TRUE(takeFindings().empty());
    // another spec class
    workArea->getProperties().setProperty("SpecClass", MasterItem(std::string(kDesignClass)));
    EXPECT_TRUE(CharAccess::required(checker, filled, 1, bank, ""));
    EXPECT_FALSE(CharAccess::required(checker, filled, 0, bank, ""));
    EXPECT_TRUE(takeFindings().empty());
}

TEST_F(IndexCheckers, WithoutARuleForTheKindTheEnginesRuleDecidesWithOneLogLine) {
    D::CommonIndexXmlDataChecker checker(D::Rule::getInstance(), new CheckErrReporterImpl);
    IRoroz* filled = indexObject("<業務管理ファイル><対象河川コード>0101</対象河川コード></業務管理ファイル>");
    workArea->getProperties().setProperty("SpecClass", MasterItem(std::string("農林水産省/機械設備工事/設計")));
    EXPECT_TRUE(CharAccess::required(checker, filled, 1, "左右岸上下線コード", ""));
    EXPECT_FALSE(CharAccess::required(checker, filled, 0, "左右岸上下線コード", ""));
    EXPECT_TRUE(takeFindings().empty());
    EXPECT_EQ(logLinesWith("左右岸上下線コードの必須判定").size(), 2u) << "one line per decision";
}

namespace {

void writePairMaster(const std::string& masterFolder, const std::string& target, const std::string& condition) {
    rz::test::writeFile(rz::join(masterFolder, "CONF/Vesk_PAIR.XML"),
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<CommonData><example><masteritem><対象/>"
                        "<条件/><データ/><表示/></masteritem></example><items><masteritem><対象>" +
                            target + "</対象><条件>" + condition +
                            "</条件><データ>1</データ><表示/></masteritem></items></CommonData>\r\n");
}

}  // namespace

TEST_F(IndexCheckers, TheClientPacksPairMasterSwitchesEveryCheckOff) {
    addSpecClass("発注者", "土木", "設計", "H19_04", "INDEX_D.XML", "OstraC.dll", "H16_06");
    RuleImpl* rule = loadIndexRule("H19_04", "発注者/土木/設計", "INDEX_D.XML");
    ASSERT_NE(rule, nullptr);
    IRoroz* object = indexObject("<業務管理ファイル><対象水系路線コード>30000</対象水系路線コード></業務管理ファイル>");
    const struct {
        const char* name;
        std::string pair;  // empty: no pair master; "-": not well formed
        bool runs;
    } cases[] = {
        {"listed under NoneTarget", "NoneTarget", false},
        {"listed under another target", "Target", true},
        {"no pair master", "", true},
        {"pair master not well formed", "-", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pair = rz::join(masterFolder, "CONF/Vesk_PAIR.XML");
        if (c.pair.empty()) {
            rz::test::writeFile(pair, "");
            std::remove(pair.c_str());
        } else if (c.pair == "-") {
            rz::test::writeFile(pair, "<CommonData><items>");
        } else {
            writePairMaster(masterFolder, c.pair, "INDEX_D.XML");
        }
        std::unique_ptr<IRuleOperator> role(rule->getOperator(2));
        auto* factory = dynamic_cast<C::DataChecker_Vesk*>(role.get());
        ASSERT_NE(factory, nullptr);
        EXPECT_EQ(factory->IsValidateVesk(), c.runs);
        EXPECT_TRUE(runChecks(rule, object));
        const std::vector<Finding> findings = takeFindings();
        if (c.runs) {
            EXPECT_NE(std::find(findings.begin(), findings.end(), Finding{kCodeItem, "30000", "エラー", messageOf(kFixed, "2", "水系・路線コード表")}),
                      findings.end());
        } else {
            EXPECT_TRUE(findings.empty());
            EXPECT_TRUE(takeEvents().empty());
        }
        takeEvents();
    }
}

TEST_F(IndexCheckers, ASwitchedOffRuleWithoutCheckMasterLogsNothing) {
    addSpecClass("発注者", "土木", "設計", "H19_04", "INDEX_D.XML", "OstraC.dll", "H16_06");
    // the spec names no check master
    const std::string spec = rz::join(masterFolder, "SPEC/SPECDEF_TEST_H19_04.XML");
    std::string text = rz::test::readFile(spec);
    const size_t at = text.find("<path id=\"103\"");
    text.erase(at, text.find("</path>", at) + 7 - at);
    rz::test::writeFile(spec, text);
    C::Rule::getInstance()->setMaster(103, nullptr);
    RuleImpl* rule = loadIndexRule("H19_04", "発注者/土木/設計", "INDEX_D.XML");
    ASSERT_NE(rule, nullptr);
    IRoroz* object = indexObject("<業務管理ファイル/>");
    writePairMaster(masterFolder, "NoneTarget", "INDEX_D.XML");
    EXPECT_TRUE(runChecks(rule, object));
    EXPECT_TRUE(logLinesWith("チェックマスタが存在しません").empty());
    writePairMaster(masterFolder, "Target", "INDEX_D.XML");
    EXPECT_TRUE(runChecks(rule, object));
    EXPECT_EQ(logLinesWith("チェックマスタが存在しません").size(), 1u);
}
