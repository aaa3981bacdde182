#include <brume/StringUtil.h>
#include <testkit/testkit.h>

TEST(StringUtil, FormatStringHasNoLengthLimit) {
    EXPECT_EQ(formatString("%s_%s_%u", "a", "b", 7u), "a_b_7");
    EXPECT_EQ(formatString("%s", ""), "");
    // Crosses the first buffer sizes: 63, 64, 65 and a long output.
    for (size_t n : {63u, 64u, 65u, 128u, 5000u}) {
        const std::string long_(n, 'x');
        EXPECT_EQ(formatString("%s", long_.c_str()), long_) << n;
    }
    EXPECT_EQ(formatString("%d\n%sの更新日時", 2, "日本"), "2\n日本の更新日時");
}

TEST(StringUtil, ReplaceAllLeftToRightWithoutRescan) {
    struct Case {
        const char* name;
        std::string text, oldText, newText, expected;
    } cases[] = {
        {"every occurrence", "a/b/c", "/", "\\", "a\\b\\c"},
        {"no rescan of inserted text", "aa", "a", "aa", "aaaa"},
        {"overlaps taken left to right", "aaa", "aa", "b", "ba"},
        {"double line feeds", "x\n\n\ny", "\n\n", "\r\n", "x\r\n\ny"},
        {"absent", "abc", "z", "y", "abc"},
        {"empty old leaves text", "abc", "", "y", "abc"},
        {"removal", "C:/W/SCHEMAMST.XML", "SCHEMAMST.XML", "", "C:/W/"},
    };
    for (const Case& c : cases) EXPECT_EQ(replaceAll(c.text, c.oldText, c.newText), c.expected) << c.name;
}

TEST(StringUtil, TrimTurnsControlsIntoBlanks) {
    EXPECT_EQ(trimLeft(" \t\r\nab \x7f"), "ab  ");
    EXPECT_EQ(trimRight(" \tab\r\n\x7f "), "  ab");
    EXPECT_EQ(trimLeft(" \t "), "");
    EXPECT_EQ(trimRight("\n"), "");
    // Double-byte characters whose second byte is below 0x80 stay whole.
    const std::string sjis = "\x83\x5c\x83\x74\x83\x67";  // ソフト
    EXPECT_EQ(trimRight(" " + sjis + "\t"), " " + sjis);
    EXPECT_EQ(trimLeft("\x81\x40x"), "\x81\x40x");  // a full-width blank is not trimmed
}

TEST(StringUtil, DecimalNumberReadsLikeTheCLibrary) {
    const struct {
        const char* name;
        std::string text;
        unsigned int expected;
    } cases[] = {
        {"digits", "42", 42u},
        {"leading blanks", " \t7", 7u},
        {"plus", "+3", 3u},
        {"digits then text", "12ab", 12u},
        {"leading zeros", "007", 7u},
        {"no digits", "abc", 0u},
        {"empty", "", 0u},
        {"a stored number above INT_MAX", "-1", 4294967295u},
        {"largest", "4294967295", 4294967295u},
        {"cut to 32 bits", "4294967297", 1u},
        {"full-width digits are none", "\x82\x50", 0u},
    };
    for (const auto& c : cases) EXPECT_EQ(decimalNumber(c.text), c.expected) << c.name;
}
