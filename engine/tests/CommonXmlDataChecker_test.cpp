// The standard checker (check id 0) on records of the mini guideline's two schema sections: the
// required, length, type and prohibited-character checks, repeated elements and parents, the
// items it never checks, and its failures without a report.
#include "CheckerFixture.h"

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CommonXmlDataChecker.h>

#include <brume/IMaster.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kCommon = "共通チェック";

class MoldoCommonXmlDataChecker : public CheckerFixture {
protected:
    bool run(IRoroz* object, std::vector<Finding>& findings, bool strictProhibition = false) {
        CommonXmlDataChecker checker(indexRule, new CheckErrReporterImpl);
        checker.setParam(makeParam({strictProhibition ? Row{} : Row{{"無効チェックタイプ", "PC"}}}));
        const bool result = checker.check(object);
        findings = takeFindings();
        return result;
    }

    // The management file's record (section 1).
    IRoroz* fileRecord(const std::string& inner) {
        return builder->makeRecord(kIndexFile, "<minidata>" + inner + "</minidata>", ROLE_CONTROLFILE, 1, "INDEX_T.XML");
    }

    static Finding error(const std::string& item, const std::string& content, const char* number,
                         const std::vector<CheckMessage::Value>& values = {}) {
        return Finding{item, content, Evaluation::Error, messageOf(kCommon, number, values)};
    }
};

}  // namespace

TEST_F(MoldoCommonXmlDataChecker, RequiredLengthTypeAndProhibitedCharacters) {
    const std::string valid = "<発注年度>2024</発注年度><作成日>2024-05-01</作成日>";
    struct Case {
        const char* name;
        std::string inner;
        bool strict;
        std::vector<Finding> expected;
    };
    const Case cases[] = {
        {"all valid", "<基礎情報><件名>小型試験業務</件名>" + valid + "</基礎情報>", false, {}},
        {"required and empty: no other check", "<基礎情報><件名></件名>" + valid + "</基礎情報>", false,
         {error("件名", "", "1")}},
        {"three findings for one value", "<基礎情報><件名>業務</件名><発注年度>12a45ｱ</発注年度></基礎情報>", false,
         {error("発注年度", "12a45ｱ", "2", {4}), error("発注年度", "12a45ｱ", "3", {"半角数字"}),
          error("発注年度", "12a45ｱ", "4", {"\"ｱ\""})}},
        {"full-width letters allowed", "<基礎情報><件名>ＡＢ業務</件名></基礎情報>", false, {}},
        {"full-width letters prohibited", "<基礎情報><件名>ＡＢ業務</件名></基礎情報>", true,
         {error("件名", "ＡＢ業務", "4", {"\"Ａ\",\"Ｂ\""})}},
        {"once per repeated parent", "<基礎情報><件名>業務</件名></基礎情報><基礎情報><件名></件名></基礎情報><他><件名></件名></他>",
         false, {error("件名", "", "1")}},
        {"never checked: attribute, container, reference item",
         "<DTD_version>toolong</DTD_version><基礎情報><適用要領基準>ｱｱｱ</適用要領基準></基礎情報>", false, {}},
        {"input type 0", "<基礎情報><発注者>abc</発注者></基礎情報>", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        EXPECT_EQ(run(fileRecord(c.inner), findings, c.strict), c.expected.empty()) << c.name;
        EXPECT_EQ(findings, c.expected) << c.name;
    }
}

TEST_F(MoldoCommonXmlDataChecker, RepeatedElementsAreCheckedOccurrenceByOccurrence) {
    const std::string name = "<データ名称>測定結果</データ名称><データファイル名>DATA0001.CSV</データファイル名>";
    const std::string longKind = "測定測定測定測定測定測";
    std::vector<Finding> findings;
    // The first occurrence of a required repeated element is checked for presence, the others
    // only for their characters.
    EXPECT_FALSE(run(dataRecord(name + "<データ区分></データ区分><データ区分>" + longKind + "</データ区分><データ区分></データ区分>"), findings));
    EXPECT_EQ(findings, (std::vector<Finding>{error("データ区分", "", "1"), error("データ区分", longKind, "2", {20})}));
    EXPECT_FALSE(run(dataRecord(name + "<データ区分>測定</データ区分><図面ファイル名>d0pl001z.p21</図面ファイル名>"
                                       "<図面ファイル名>D0PL001ZZ.P21</図面ファイル名>"),
                     findings));
    EXPECT_EQ(findings, (std::vector<Finding>{error("図面ファイル名", "d0pl001z.p21", "3", {"半角英数字（ただし英字は大文字）"}),
                                              error("図面ファイル名", "D0PL001ZZ.P21", "2", {12})}));
    // An element that does not occur is not checked, even when required.
    EXPECT_TRUE(run(dataRecord("<データファイル名>DATA0001.CSV</データファイル名>"), findings));
    EXPECT_TRUE(findings.empty());
}

TEST_F(MoldoCommonXmlDataChecker, FailuresWithoutAReport) {
    std::vector<Finding> findings;
    // No XML data: passes without asking for a schema master.
    CoreMain::getInstance()->appendManager(schemas->getType(), nullptr);
    EXPECT_TRUE(run(objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0), findings));
    CoreMain::getInstance()->appendManager(schemas->getType(), schemas);
    // A kind that no loaded rule knows has no schema master.
    EXPECT_FALSE(run(builder->makeRecord(9999, "<r><件名></件名></r>", 0, 1), findings));
    // A master 7 whose records cannot be read: the value fails unreported.
    const std::string path = rz::join(masterFolder, "CONF/EMPTY.XML");
    rz::test::writeFile(path, "<?xml version=\"1.0\"?><ErrMsgMaster><items/></ErrMsgMaster>");
    auto* empty = new IMaster(MASTER_TYPE{product, MASTER_CHECK_MESSAGE});
    ASSERT_TRUE(empty->load(path, true));
    commonMasters->setMasterType(7, empty);
    EXPECT_FALSE(run(fileRecord("<基礎情報><件名></件名></基礎情報>"), findings));
    EXPECT_TRUE(findings.empty());
}
