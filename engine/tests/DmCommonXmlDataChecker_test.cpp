// The ordering documents' standard checker (id 0) on Dm records: presence, length, input type
// and prohibited characters of the values of the record's own XML document, repeated elements
// checked for presence on their first value only, attributes never, and the failures without a
// report.
#include "DmCheckerFixture.h"

#include <moldo/DmCommonXmlDataChecker.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kCommon = "共通チェック";

class MoldoDmCommonXmlDataChecker : public DmCheckerFixture {
protected:
    // With "PC" listed among the disabled check types unless `strict`.
    bool run(IRoroz* object, std::vector<Finding>& findings, bool strict = false) {
        return runDmChecker<DmCommonXmlDataChecker>(object, {strict ? Row{} : Row{{"無効チェックタイプ", "PC"}}},
                                                    findings);
    }
    IRoroz* fileRecord(const std::string& inner) { return dmRecord(kIndexFile, "<minidata>" + inner + "</minidata>"); }
    IRoroz* dataRecord(const std::string& inner) { return dmRecord(kDataRecord, "<データ情報>" + inner + "</データ情報>"); }

    static Finding error(const std::string& item, const std::string& content, const char* number,
                         const std::vector<CheckMessage::Value>& values = {}) {
        return Finding{item, content, Evaluation::Error, messageOf(kCommon, number, values)};
    }
};

}  // namespace

TEST_F(MoldoDmCommonXmlDataChecker, ChecksTheValuesOfTheRecordsOwnDocument) {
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
        {"length, type and prohibited characters of one value",
         "<基礎情報><件名>業務</件名><発注年度>12a45ｱ</発注年度></基礎情報>", false,
         {error("発注年度", "12a45ｱ", "2", {4}), error("発注年度", "12a45ｱ", "3", {"半角数字"}),
          error("発注年度", "12a45ｱ", "4", {"\"ｱ\""})}},
        {"full-width letters allowed with PC disabled", "<基礎情報><件名>ＡＢ業務</件名></基礎情報>", false, {}},
        {"full-width letters prohibited", "<基礎情報><件名>ＡＢ業務</件名></基礎情報>", true,
         {error("件名", "ＡＢ業務", "4", {"\"Ａ\",\"Ｂ\""})}},
        {"only under the first parent's name",
         "<基礎情報><件名>業務</件名></基礎情報><基礎情報><件名></件名><発注年度>2024</発注年度></基礎情報>"
         "<他><件名></件名></他>",
         false,
         {error("件名", "", "1")}},
        {"never checked: attribute, reference item",
         "<DTD_version>toolong</DTD_version><基礎情報><適用要領基準>ｱｱｱ</適用要領基準></基礎情報>", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        IRoroz* record = fileRecord(c.inner);
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(run(record, findings, c.strict), c.expected.empty()) << c.name;
        EXPECT_EQ(findings, c.expected) << c.name;
    }
}

// A record is laid out from its schema with every group in place; 基礎情報 may be left out, so
// where none of its items holds a value it is absent and its required items are not missed.
TEST_F(MoldoDmCommonXmlDataChecker, AnOptionalGroupWithoutValuesIsAbsent) {
    struct Case {
        const char* name;
        std::string inner;
        std::vector<Finding> expected;
    };
    const Case cases[] = {
        {"every item empty", "<基礎情報><件名></件名><発注年度></発注年度><作成日/></基礎情報>", {}},
        {"one item filled: the empty required one is missed",
         "<基礎情報><件名></件名><発注年度>2024</発注年度><作成日/></基礎情報>",
         {error("件名", "", "1"), error("作成日", "", "1")}},
        {"one item filled with a value that fails", "<基礎情報><件名></件名><発注年度>20x4</発注年度></基礎情報>",
         {error("件名", "", "1"), error("発注年度", "20x4", "3", {"半角数字"})}},
        {"an empty second group beside a filled one",
         "<基礎情報><件名>業務</件名></基礎情報><基礎情報><件名></件名><発注年度></発注年度></基礎情報>", {}},
        {"an empty first group: the filled one is judged",
         "<基礎情報><件名></件名></基礎情報><基礎情報><件名></件名><発注年度>2024</発注年度></基礎情報>",
         {error("件名", "", "1")}},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        IRoroz* record = fileRecord(c.inner);
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(run(record, findings), c.expected.empty()) << c.name;
        EXPECT_EQ(findings, c.expected) << c.name;
    }
    // The record's own element is there, whatever its occurrence: an empty データ情報 record
    // misses its required items.
    std::vector<Finding> findings;
    EXPECT_FALSE(run(dataRecord("<データ名称></データ名称><データファイル名></データファイル名><データ区分></データ区分>"),
                     findings));
    EXPECT_EQ(findings, (std::vector<Finding>{error("データ名称", "", "1"), error("データファイル名", "", "1"),
                                              error("データ区分", "", "1")}));
}

TEST_F(MoldoDmCommonXmlDataChecker, ARepeatedElementIsCheckedForPresenceOnItsFirstValueOnly) {
    const std::string name = "<データ名称>測定結果</データ名称><データファイル名>DATA0001.CSV</データファイル名>";
    const std::string longKind = "測定測定測定測定測定測";
    std::vector<Finding> findings;
    EXPECT_FALSE(run(dataRecord(name + "<データ区分></データ区分><データ区分>" + longKind + "</データ区分><データ区分></データ区分>"),
                     findings));
    EXPECT_EQ(findings, (std::vector<Finding>{error("データ区分", "", "1"), error("データ区分", longKind, "2", {20})}));
    // A first value that is there lets the empty second one through.
    EXPECT_TRUE(run(dataRecord(name + "<データ区分>測定</データ区分><データ区分></データ区分>"), findings));
    EXPECT_TRUE(findings.empty());
}

TEST_F(MoldoDmCommonXmlDataChecker, FailuresWithoutAReport) {
    std::vector<Finding> findings;
    // No XML data: passes.
    EXPECT_TRUE(run(dmObject(kRootFolder), findings));
    EXPECT_TRUE(findings.empty());
    // A master 7 whose records cannot be read: the value fails unreported.
    useUnreadableMessageMaster();
    EXPECT_FALSE(run(fileRecord("<基礎情報><件名></件名><発注年度>2024</発注年度></基礎情報>"), findings));
    EXPECT_TRUE(findings.empty());
}
