#include <testkit/testkit.h>

#include <mfc/afx.h>
#include <win32/resource.h>

RZ_STRING_TABLE({7101, "文字列[%1]に禁則文字[%2]が含まれています。"}, {7102, "%2-%1-%3%%1"});

TEST(RzMfcFormatString, PlaceholdersFromTheStringTable) {
    CString s;
    AfxFormatString2(s, 7101, "表示", "ｱ");
    EXPECT_EQ(s, "文字列[表示]に禁則文字[ｱ]が含まれています。");
    AfxFormatString1(s, 7102, "a");
    EXPECT_EQ(s, "?-a-?%a");  // a placeholder without an argument becomes "?"
    AfxFormatString2(s, 7199, "a", "b");
    EXPECT_EQ(s, "");  // no such string
    // A trail byte '%' (0x8125 does not exist, but 0x81 0x25 must not start a placeholder).
    LPCTSTR args[1] = {"x"};
    AfxFormatStrings(s, "\x81%1", args, 1);
    EXPECT_EQ(s, "\x81%1");
    AfxFormatStrings(s, "[%1][%9]", args, 1);
    EXPECT_EQ(s, "[x][?]");
}
