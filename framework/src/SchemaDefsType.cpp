#include <garnox/SchemaDefsType.h>

#include <brume/MsgLoader.h>

#include <win32/module.h>
#include <win32/resource.h>

namespace {
const unsigned int kInputTypeBase = 61216;
const unsigned int kRequiredDataBase = 61225;
}  // namespace

// clang-format off
RZ_STRING_TABLE(
    {61216, "無し"},
    {61217, "半角数字"},
    {61218, "半角英数字"},
    {61219, "半角英数字（ただし英字は大文字）"},
    {61220, "全角文字"},
    {61221, "全角文字（ただし英数字は半角）"},
    {61222, "全角文字（ただし英数字は半角大文字）"},
    {61223, "全角文字（ただし英数字は含まない）"},
    {61224, "半角数字 -(HYPHEN-MINUS)"},
    {61225, "任意入力項目"},
    {61226, "必須項目"},
    {61227, "条件付入力項目"}
)
// clang-format on

namespace {
std::string loadOwnText(unsigned int id) {
    std::string text;
    MsgLoader(RzThisModule()).loadMsg(id, text);
    return text;
}
}  // namespace

std::string SchemaDefsType::getInputTypeString(INPUTTYPE type) {
    return loadOwnText(kInputTypeBase + static_cast<unsigned int>(type));
}

std::string SchemaDefsType::getRequiredDataString(REQUIREDDATA type) {
    return loadOwnText(kRequiredDataBase + static_cast<unsigned int>(type));
}
