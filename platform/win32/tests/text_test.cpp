#include <testkit/testkit.h>
#include <win32/text.h>

TEST(Text, JapaneseLiteralsAreCp932) {
    // 表 has 0x5C as its second byte: the classic trap for byte-wise path code.
    const std::string s = "表示";
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(s[0]), 0x95);
    EXPECT_EQ(static_cast<unsigned char>(s[1]), 0x5C);
    EXPECT_EQ(static_cast<unsigned char>(s[2]), 0x8E);
    EXPECT_EQ(static_cast<unsigned char>(s[3]), 0xA6);
}

TEST(Text, RoundTripsThroughUtf8AndUtf16) {
    const std::string samples[] = {"", "abc", "表示", "ソフト", "能力", "①髙﨑", "ｶﾀｶﾅ", "予\\定"};
    for (const auto& s : samples) {
        std::string u8, back;
        ASSERT_TRUE(rz::cp932ToUtf8(s, u8)) << s;
        ASSERT_TRUE(rz::utf8ToCp932(u8, back)) << s;
        EXPECT_EQ(back, s);
        std::u16string u16;
        ASSERT_TRUE(rz::cp932ToUtf16(s, u16)) << s;
        ASSERT_TRUE(rz::utf16ToCp932(u16, back)) << s;
        EXPECT_EQ(back, s);
    }
    std::string u8;
    rz::cp932ToUtf8("表示", u8);
    EXPECT_EQ(u8, u8"\u8868\u793a" + std::string());
}

TEST(Text, InvalidInputFailsStrictlyAndIsReplacedLossily) {
    std::string out = "x";
    EXPECT_FALSE(rz::cp932ToUtf8(std::string("\x81", 1), out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(rz::toUtf8(std::string("a\x81", 2)), "a?");
    std::string sj;
    EXPECT_FALSE(rz::utf8ToCp932("\xF0\x9F\x98\x80", sj));  // an emoji has no CP932 form
    EXPECT_EQ(rz::fromUtf8("a\xF0\x9F\x98\x80"), "a?");
}

TEST(Text, WindowsConversionFunctions) {
    const char* src = "表示";
    int need = MultiByteToWideChar(CP_ACP, 0, src, -1, nullptr, 0);
    ASSERT_EQ(need, 3);
    char16_t wide[3];
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, src, -1, wide, 3), 3);
    EXPECT_EQ(wide[0], u'\u8868');
    EXPECT_EQ(wide[2], u'\0');
    char narrow[8] = {};
    ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, wide, -1, narrow, sizeof(narrow), nullptr, nullptr), 5);
    EXPECT_STREQ(narrow, "表示");
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, src, -1, wide, 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}
