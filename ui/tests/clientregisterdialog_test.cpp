// The client edition's template of the order-drawing register dialog, read from the library's
// resources: its size and font, and every control it holds, by id and class.
#include <tarrow/Edition.h>

#if TARROW_CLIENT_EDITION

#include <testkit/testkit.h>

#include <win32/dialog.h>
#include <win32/module.h>
#include <win32/resource.h>

#include <cstring>
#include <map>
#include <set>

namespace {

// The ids of a classic template's items, each with its class (a predefined class's ordinal as
// "#0x80"…, else the name).
std::map<int, std::string> itemsOf(const DLGTEMPLATE* dialog) {
    auto words = reinterpret_cast<const WORD*>(dialog);
    const WORD* at = words + 9;  // style, extended style, count, x, y, cx, cy
    auto skipText = [&at] {
        if (*at == 0xFFFF) {
            at += 2;
            return;
        }
        while (*at++ != 0) {
        }
    };
    auto readText = [&at]() {
        std::string text;
        if (*at == 0xFFFF) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "#0x%X", at[1]);
            at += 2;
            return std::string(buf);
        }
        while (*at != 0) text += static_cast<char>(*at++ & 0x7F);
        ++at;
        return text;
    };
    skipText();  // menu
    skipText();  // class
    skipText();  // title
    if (dialog->style & DS_SETFONT) {
        ++at;
        skipText();
    }
    std::map<int, std::string> items;
    for (WORD i = 0; i < dialog->cdit; ++i) {
        at = reinterpret_cast<const WORD*>((reinterpret_cast<uintptr_t>(at) + 3) & ~uintptr_t(3));
        const int id = static_cast<short>(at[8]);
        at += 9;
        const std::string cls = readText();
        skipText();  // title
        const WORD extra = *at++;
        at = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(at) + extra);
        items[id] = cls;
    }
    return items;
}

}  // namespace

TEST(ClientRegisterDialog, TemplateHoldsItsControlsWithoutOutputOrCheckItemButtons) {
    HMODULE library = GetModuleHandle(tarrow::kLibraryFile);
    ASSERT_NE(library, nullptr);
    HRSRC found = FindResource(library, MAKEINTRESOURCE(216), RT_DIALOG);
    ASSERT_NE(found, nullptr);
    auto dialog = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(library, found)));
    rz::DialogTemplateInfo info;
    ASSERT_TRUE(rz::readDialogTemplate(dialog, info));
    EXPECT_EQ(info.cx, 489);
    EXPECT_EQ(info.cy, 321);
    EXPECT_EQ(info.pointSize, 9);
    EXPECT_EQ(info.face, "ＭＳ Ｐゴシック");
    ASSERT_FALSE(info.extended);
    EXPECT_EQ(info.itemCount, 43);

    const std::map<int, std::string> items = itemsOf(dialog);
    EXPECT_EQ(items.size(), 43u) << "one control per id";
    std::set<int> expected = {1120, 1121, 1054, 1118, 1062, 1088, 1085, 1087, 1089, 1086, 1143, 1119, 1052,
                              1053, 1055, 1056, 1005, 1047, 1048, 1049, 1050, 2,    1090};
    for (int id = 1074; id <= 1084; ++id) expected.insert(id);
    for (int id = 1134; id <= 1142; ++id) expected.insert(id);
    std::set<int> ids;
    for (const auto& item : items) ids.insert(item.first);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(items.count(1057), 0u) << "check-result output";
    EXPECT_EQ(items.count(1058), 0u) << "check-item settings";
    EXPECT_EQ(items.at(1054), "{C0A63B86-4B21-11D3-BD95-D426EF2C7949}");
    EXPECT_EQ(items.at(1005), "SysListView32");
    EXPECT_EQ(items.at(1050), "#0x80");  // a button
}

#endif  // TARROW_CLIENT_EDITION
