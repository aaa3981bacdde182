#include <garnox/SchemaDefsType.h>
#include <testkit/testkit.h>

#include <string>

TEST(SchemaDefsType, TextsOfEveryInputTypeAndRequirement) {
    const struct {
        SchemaDefsType::INPUTTYPE type;
        const char* text;
    } inputTypes[] = {
        {SchemaDefsType::INPUTTYPE_NONE, "無し"},
        {SchemaDefsType::INPUTTYPE_HALF_DIGIT, "半角数字"},
        {SchemaDefsType::INPUTTYPE_HALF_ALNUM, "半角英数字"},
        {SchemaDefsType::INPUTTYPE_HALF_ALNUM_UPPER, "半角英数字（ただし英字は大文字）"},
        {SchemaDefsType::INPUTTYPE_FULL, "全角文字"},
        {SchemaDefsType::INPUTTYPE_FULL_HALF_ALNUM, "全角文字（ただし英数字は半角）"},
        {SchemaDefsType::INPUTTYPE_FULL_HALF_ALNUM_UPPER, "全角文字（ただし英数字は半角大文字）"},
        {SchemaDefsType::INPUTTYPE_FULL_NO_ALNUM, "全角文字（ただし英数字は含まない）"},
        {SchemaDefsType::INPUTTYPE_HALF_DIGIT_HYPHEN, "半角数字 -(HYPHEN-MINUS)"},
    };
    for (const auto& c : inputTypes) {
        EXPECT_EQ(SchemaDefsType::getInputTypeString(c.type), std::string(c.text)) << c.type;
    }

    const struct {
        SchemaDefsType::REQUIREDDATA type;
        const char* text;
    } required[] = {
        {SchemaDefsType::REQUIREDDATA_OPTIONAL, "任意入力項目"},
        {SchemaDefsType::REQUIREDDATA_REQUIRED, "必須項目"},
        {SchemaDefsType::REQUIREDDATA_CONDITIONAL, "条件付入力項目"},
    };
    for (const auto& c : required) {
        EXPECT_EQ(SchemaDefsType::getRequiredDataString(c.type), std::string(c.text)) << c.type;
    }
}
