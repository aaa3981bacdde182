// The element rules of the mini guideline's original-file schema (MINI/ORGFILE_T.XML): look-ups,
// the digit-run formats and the worded messages.
#include "MiniGuideline.h"

#include <moldo/CheckerCommonFunction.h>

#include <garnox/SchemaMasterOperator.h>
#include <win32/path.h>

#include <list>
#include <string>

using namespace moldo_test;

namespace {

class MoldoCheckerCommonFunction : public EngineFixture {
protected:
    std::string schemaPath() const { return rz::join(masterFolder, "MINI/ORGFILE_T.XML"); }
};

}  // namespace

TEST_F(MoldoCheckerCommonFunction, ElementRulesOfTheSchema) {
    CheckerCommonFunction missing(rz::join(masterFolder, "MINI/NONE.XML"));
    EXPECT_FALSE(missing.initFunc());
    EXPECT_EQ(missing.getSchemaMasterOperator(), nullptr);
    EXPECT_EQ(missing.getOrgFileElementDataType("測定日").toString(), "-1");

    CheckerCommonFunction rules(schemaPath());
    ASSERT_TRUE(rules.initFunc());
    EXPECT_NE(rules.getSchemaMasterOperator(), nullptr);
    EXPECT_EQ(rules.getOrgFileElementDataType("測定日").toString(), "3");
    EXPECT_EQ(rules.getOrgFileElementDataType("未知").toString(), "-1");
    std::string format = "unchanged";
    EXPECT_TRUE(rules.getOrgFileElementFormat("測定番号", format));
    EXPECT_EQ(format, "0000|00");
    EXPECT_FALSE(rules.getOrgFileElementFormat("桁数", format));
    EXPECT_FALSE(rules.getOrgFileElementFormat("未知", format));
    EXPECT_EQ(format, "0000|00");
    EXPECT_EQ(rules.getOrgFileElementDataLength("測定値"), 6u);
    EXPECT_EQ(rules.getOrgFileElementDataLength("未知"), 0xFFFFFFFFu);
    EXPECT_EQ(rules.getOrgFileElementReq("測定日"), 1u);
    EXPECT_EQ(rules.getOrgFileElementReq("未知"), 0xFFFFFFFFu);

    std::list<std::string> children{"stale"};
    EXPECT_TRUE(rules.getReqElementList("測定データ", children));
    EXPECT_EQ(children, (std::list<std::string>{"測定日", "測定番号"}));
    EXPECT_TRUE(rules.getReqElementList("備考", children));
    EXPECT_TRUE(children.empty());

    // A copy keeps the path and starts without a schema.
    CheckerCommonFunction copy(rules);
    EXPECT_EQ(copy.getSchemaMasterOperator(), nullptr);
    EXPECT_TRUE(copy.initFunc());
}

TEST_F(MoldoCheckerCommonFunction, DigitRunFormats) {
    struct Case {
        const char* format;
        const char* value;
        bool matches;
    };
    const Case cases[] = {
        {"0000", "2005", true},         {"0000", "205", false},        {"0000", "20050", false},
        {"##0", "5", true},             {"##0", "45", true},           {"##0", "345", true},
        {"##0", "", false},             {"##0", "1234", false},        {"00.0#", "12.5", true},
        {"00.0#", "12.55", true},       {"00.0#", "12", false},        {"00.0#", "12.", false},
        {"00.0#", "1.5", false},        {"0000-00-00", "2005-01-31", true}, {"0000-00-00", "2005/01/31", false},
        {"0000-00-00", "2005-1-31", false}, {"", "", true},             {"-0", "-5", true},
        {"-0", "5", false},
    };
    CheckerCommonFunction rules(schemaPath());
    for (const Case& c : cases) EXPECT_EQ(rules.FlexNumCheck(c.value, c.format), c.matches) << c.format << " " << c.value;
}

TEST_F(MoldoCheckerCommonFunction, ValuesAreJudgedAndTheMessageWorded) {
    CheckerCommonFunction rules(schemaPath());
    ASSERT_TRUE(rules.initFunc());
    const std::string notInFormat = "入力書式と一致していません。";
    struct Case {
        const char* element;
        std::string value;
        bool passes;
        std::string message;
    };
    const Case cases[] = {
        {"測定日", "2005-01-31", true, ""},
        {"測定日", "2005/01/31", false, "【測定日】 " + notInFormat + "(CCYY-MM-DD形式で記入してください。)"},
        {"測定番号", "2005", true, ""},
        {"測定番号", "05", true, ""},
        {"測定番号", "5", false, "【測定番号】 " + notInFormat + "(4文字で記入してください。)"},
        {"測定値", "1.25", false, "【測定値】 " + notInFormat + "(整数部分2桁以下,小数部分1桁で記入してください。)"},
        {"係数", "12.5", false, "【係数】 " + notInFormat + "(整数部分1桁,小数部分1桁で記入してください。)"},
        {"桁数", "12345", true, ""},
        {"桁数", "123456", false, "【桁数】 指定された文字数を超えています。(5文字以下で記入してください。)"},
        {"長さ未定", "", true, ""},
        {"長さ未定", "1", false, "【長さ未定】 指定された文字数を超えています。(0文字以下で記入してください。)"},
        {"備考", "何でも", true, ""},
        {"未知", "何でも", true, ""},
    };
    for (const Case& c : cases) {
        std::string message;
        EXPECT_EQ(rules.checkFormatData(nullptr, c.value, c.element, message), c.passes) << c.element << " " << c.value;
        EXPECT_EQ(message, c.message) << c.element << " " << c.value;
    }
}
