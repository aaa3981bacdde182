#include <testkit/testkit.h>
#include <win32/nls.h>
#include <win32/text.h>

#include <string>

namespace {

std::string fullWidth(const std::string& text) {
    const int needed = LCMapStringA(GetUserDefaultLCID(), LCMAP_FULLWIDTH, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::string out(static_cast<size_t>(needed), '\0');
    const int written =
        LCMapStringA(GetUserDefaultLCID(), LCMAP_FULLWIDTH, text.data(), static_cast<int>(text.size()), &out[0], needed);
    EXPECT_EQ(written, needed) << text;
    return out;
}

}  // namespace

TEST(Nls, PrintableAsciiBecomesTheCodePagesFullWidthForms) {
    for (char16_t c = 0x21; c <= 0x7E; ++c) {
        std::string expected;
        ASSERT_TRUE(rz::utf16ToCp932(std::u16string(1, static_cast<char16_t>(0xFF01 + (c - 0x21))), expected)) << int(c);
        EXPECT_EQ(fullWidth(std::string(1, static_cast<char>(c))), expected) << int(c);
    }
    EXPECT_EQ(fullWidth(" "), "　");
    EXPECT_EQ(fullWidth("ABC-1\\~"), "ＡＢＣ－１＼～");
}

TEST(Nls, HalfWidthKatakanaJoinTheirMarks) {
    struct Case {
        const char* half;
        const char* full;
    };
    const Case cases[] = {
        {"ｶﾀｶﾅ", "カタカナ"},       {"ｶﾞｷﾞﾊﾟﾎﾟ", "ガギパポ"}, {"ｳﾞｧ", "ヴァ"},
        {"ｱﾞﾏﾟ", "ア゛マ゜"},        {"ﾞﾟ", "゛゜"},           {"｡｢｣､･ｦｯｰﾝ", "。「」、・ヲッーン"},
        {"ﾊﾞﾟ", "バ゜"},             {"漢字ｶﾅabc", "漢字カナａｂｃ"},
    };
    for (const Case& c : cases) EXPECT_EQ(fullWidth(c.half), c.full) << rz::toUtf8(c.half);
}

TEST(Nls, OtherBytesAreCopiedAndErrorsAreWindowsCodes) {
    // Double-byte characters (with a 0x5C second byte), control bytes, bytes outside the code
    // page and a lead byte at the end stay as they are.
    const std::string raw = std::string("表\t\x80\xFD", 5) + "\x81";
    EXPECT_EQ(fullWidth(raw), raw);

    char buffer[16];
    // -1: the terminating zero is mapped and counted.
    EXPECT_EQ(LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_FULLWIDTH, "ab", -1, buffer, sizeof buffer), 5);
    EXPECT_EQ(std::string(buffer), "ａｂ");

    SetLastError(0);
    EXPECT_EQ(LCMapStringA(1041, LCMAP_FULLWIDTH, "abc", 3, buffer, 5), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(LCMapStringA(1041, 0, "abc", 3, buffer, sizeof buffer), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
    EXPECT_EQ(LCMapStringA(1033, LCMAP_FULLWIDTH, "abc", 3, buffer, sizeof buffer), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(LCMapStringA(1041, LCMAP_FULLWIDTH, "abc", 0, buffer, sizeof buffer), 0);
    EXPECT_EQ(LCMapStringA(1041, LCMAP_FULLWIDTH, nullptr, 3, buffer, sizeof buffer), 0);
    EXPECT_EQ(LCMapStringA(1041, LCMAP_FULLWIDTH, "abc", 3, nullptr, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

namespace {

std::string sortKeyOf(const std::string& text) {
    const int needed = LCMapStringA(1041, LCMAP_SORTKEY, text.data(), static_cast<int>(text.size()), nullptr, 0);
    EXPECT_GT(needed, 0) << text;
    std::string key(static_cast<size_t>(needed), '\0');
    EXPECT_EQ(LCMapStringA(1041, LCMAP_SORTKEY, text.data(), static_cast<int>(text.size()), &key[0], needed), needed);
    return key;
}

int sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

}  // namespace

TEST(Nls, CompareStringFollowsTheJapaneseCollationAndItsSortKeysAgree) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"abc", "abc", CSTR_EQUAL},
        {"abc", "abd", CSTR_LESS_THAN},
        {"b", "a", CSTR_GREATER_THAN},
        {"", "a", CSTR_LESS_THAN},
        {"10", "9", CSTR_LESS_THAN},          // text, not numbers
        {"a", "A", CSTR_LESS_THAN},           // case ranks third, lower first
        {"あ", "か", CSTR_LESS_THAN},         // kana in gojūon order, not byte order
        {"カ", "き", CSTR_LESS_THAN},         // katakana and hiragana share the letter order
        {"ｶ", "き", CSTR_LESS_THAN},          // half-width too
        {"INDEX_D.XML", "index_d.xml", CSTR_GREATER_THAN},
        {"表示", "表示", CSTR_EQUAL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareStringA(1041, 0, c.a, -1, c.b, -1), c.expected) << c.a << " / " << c.b;
        EXPECT_EQ(CompareStringA(LOCALE_SYSTEM_DEFAULT, 0, c.b, -1, c.a, -1), 4 - c.expected) << c.b << " / " << c.a;
        EXPECT_EQ(sign(sortKeyOf(c.a).compare(sortKeyOf(c.b))), c.expected - 2) << c.a << " / " << c.b;
    }
    // Explicit lengths cut the texts.
    EXPECT_EQ(CompareStringA(1041, 0, "abX", 2, "abY", 2), CSTR_EQUAL);

    SetLastError(0);
    EXPECT_EQ(CompareStringA(1041, 1, "a", -1, "b", -1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
    EXPECT_EQ(CompareStringA(1033, 0, "a", -1, "b", -1), 0);
    EXPECT_EQ(CompareStringA(1041, 0, nullptr, -1, "b", -1), 0);
    EXPECT_EQ(CompareStringA(1041, 0, "a", -2, "b", -1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    char small[2];
    EXPECT_EQ(LCMapStringA(1041, LCMAP_SORTKEY, "abcdef", -1, small, sizeof small), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}
