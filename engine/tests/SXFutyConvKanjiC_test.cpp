// Kanji conversion of SXF text: the escapes both ways as tables, the whole code table against
// the platform's CP932 decoding, the reverse choices and random round trips.
#include <moldo/SXFutyConvKanjiC.h>

#include <win32/text.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

std::string convert(const char* mode, const std::string& input, int* result = nullptr) {
    std::string out;
    const int r = SXFutyConvKanjiC::ConvKanji(mode, input, out);
    if (result) *result = r;
    return out;
}

std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

// The table's value for a code as "FromJIS" writes it; -1 when it writes nothing.
long tableValue(unsigned int code) {
    const std::string in = code > 0xFF ? bytes({static_cast<int>(code >> 8), static_cast<int>(code & 0xFF)})
                                       : bytes({static_cast<int>(code)});
    const std::string out = convert("FromJIS", in);
    if (out.empty()) return -1;
    if (out.size() != 12 || out.compare(0, 4, "\\X2\\") != 0 || out.compare(8, 4, "\\X0\\") != 0) return -2;
    return std::stol(out.substr(4, 4), nullptr, 16);
}

long platformValue(unsigned int code) {
    const std::string in = code > 0xFF ? bytes({static_cast<int>(code >> 8), static_cast<int>(code & 0xFF)})
                                       : bytes({static_cast<int>(code)});
    std::u16string out;
    if (!rz::cp932ToUtf16(in, out) || out.size() != 1) return -1;
    return out[0];
}

std::string escaped(unsigned int ucs) {
    char group[16];
    std::snprintf(group, sizeof group, "\\X2\\%04X\\X0\\", ucs);
    return group;
}

TEST(SXFutyConvKanjiC, FromJisCases) {
    struct Case {
        const char* name;
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"kanji then ASCII", "図面A", "\\X2\\56F39762\\X0\\A"},
        {"half-width katakana", "ｱ", "\\X2\\FF71\\X0\\"},
        {"apostrophe doubled", "a'b", "a''b"},
        {"empty", "", ""},
        {"ASCII only: quotes and backslashes doubled", "R'1\\X.TIF", "R''1\\\\X.TIF"},
        {"unassigned code of a covered row", bytes({0x81, 0xAD}), "\\X2\\3000\\X0\\"},
        {"trail byte 0x7F", bytes({0x88, 0x7F}), "\\X2\\3000\\X0\\"},
        {"0xA0 is a space", bytes({0xA0}), "\\X2\\0020\\X0\\"},
        {"one pair of directives for a run", "図A面ｱ", "\\X2\\56F3\\X0\\A\\X2\\9762FF71\\X0\\"},
        {"backslash trail byte is no separator", "表", "\\X2\\8868\\X0\\"},
        {"IBM extension read", bytes({0xFA, 0x40}), "\\X2\\2170\\X0\\"},
        {"byte 0x80 dropped", bytes({'A', 0x80, 'B'}), "AB"},
        {"bytes 0xFD-0xFF dropped", bytes({0xFD, 0xFE, 0xFF}), ""},
        {"row 0xEF dropped with its trail byte", bytes({0xEF, 0x40, 'X'}), "X"},
        {"user-defined area dropped", bytes({0xF0, 0x40, 0xF9, 0xFC}), ""},
        {"IBM extension past 0xFC4B dropped", bytes({0xFC, 0x4C}), ""},
        {"bad trail byte: lead dropped, the byte stands alone", bytes({0x88, 0x30}), "0"},
        {"lead byte at the end", bytes({'A', 0x88}), "A"},
        {"dropped byte between kanji keeps one group run", bytes({0x88, 0x9F, 0x80, 0x88, 0x9F}),
         "\\X2\\4E9C4E9C\\X0\\"},
    };
    for (const Case& c : cases) {
        int result = -5;
        EXPECT_EQ(c.expected, convert("FromJIS", c.input, &result)) << c.name;
        EXPECT_EQ(0, result) << c.name;
    }
}

TEST(SXFutyConvKanjiC, ToJisCases) {
    struct Case {
        const char* name;
        std::string input;
        std::string expected;
        int result;
    };
    const Case cases[] = {
        {"kanji then ASCII", "\\X2\\56F39762\\X0\\A", "図面A", 0},
        {"lower-case directives and digits", "\\x2\\ff71\\x0\\", "ｱ", 0},
        {"ideographic space", "\\X2\\3000\\X0\\", bytes({0x81, 0x40}), 0},
        {"U+2252 from row 0x81", "\\X2\\2252\\X0\\", bytes({0x81, 0xE0}), 0},
        {"U+2170 from the NEC-selected extensions", "\\X2\\2170\\X0\\", bytes({0xEE, 0xEF}), 0},
        {"ASCII in a group", "\\X2\\0041\\X0\\", "A", 0},
        {"empty", "", "", 0},
        {"no code: nothing written", "\\X2\\E000\\X0\\", "", 1},
        {"a later group found sets the result back", "\\X2\\E0000041\\X0\\", "A", 0},
        {"the last group decides", "\\X2\\0041E000\\X0\\", "A", 1},
        {"U+0000 has no code", "\\X2\\0000\\X0\\B", "B", 1},
        {"doubled apostrophe", "a''b", "a'b", 0},
        {"doubled backslash", "a\\\\b", "a\\b", 0},
        {"single backslash copied", "a\\b", "a\\b", 0},
        {"other directives pass through", "\\S\\a\\P1\\", "\\S\\a\\P1\\", 0},
        {"Shift_JIS bytes copied", "図面", "図面", 0},
        {"group cut by the end", "A\\X2\\56F", "A", 0},
        {"directive cut by the end", "A\\X2", "A\\X2", 0},
        {"the character after X0 is plain", "\\X2\\0041\\X0\\\\X2\\0042", "A\\X2\\0042", 0},
        {"non-hex pair reads its hex beginning", "\\X2\\4G1Z\\X0\\", bytes({0x84, 0x46}), 0},
    };
    for (const Case& c : cases) {
        int result = -5;
        EXPECT_EQ(c.expected, convert("ToJIS", c.input, &result)) << c.name;
        EXPECT_EQ(c.result, result) << c.name;
    }
}

// Names longer than any fixed buffer of the callers convert whole.
TEST(SXFutyConvKanjiC, LongTexts) {
    std::string kanji;
    std::string escapedText = "\\X2\\";
    for (int i = 0; i < 700; ++i) {
        kanji += "図";
        escapedText += "56F3";
    }
    kanji += "'.TIF";
    escapedText += "\\X0\\''.TIF";
    EXPECT_EQ(escapedText, convert("FromJIS", kanji));
    EXPECT_EQ(kanji, convert("ToJIS", escapedText));
}

TEST(SXFutyConvKanjiC, OtherModeLeavesDestination) {
    for (const char* mode : {"", "FromJI", "TOJIS", "fromjis", "To"}) {
        std::string out = "kept";
        EXPECT_EQ(-1, SXFutyConvKanjiC::ConvKanji(mode, "\\X2\\3000\\X0\\", out)) << mode;
        EXPECT_EQ("kept", out) << mode;
    }
    std::string out = "old";
    SXFutyConvKanjiC::ConvKanji("FromJIS-long", "x", out);
    EXPECT_EQ("x", out);
    SXFutyConvKanjiC::ConvKanji("ToJIS2", "y", out);
    EXPECT_EQ("y", out);
}

// Every code against the platform's decoding: equal except at the listed differences.
TEST(SXFutyConvKanjiC, TableAgainstPlatformDecoding) {
    std::vector<std::string> wrong;
    auto check = [&](unsigned int code, long expected) {
        const long got = tableValue(code);
        if (got != expected) {
            char line[80];
            std::snprintf(line, sizeof line, "%04X: table %lX expected %lX", code, got, expected);
            wrong.push_back(line);
        }
    };
    for (unsigned int b = 0x80; b <= 0xFF; ++b) {
        if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) continue;
        if (b == 0xA0) {
            check(b, 0x20);
        } else if (b == 0x80 || b >= 0xFD) {
            check(b, -1);
        } else {
            check(b, platformValue(b));
        }
    }
    for (unsigned int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0) continue;
        for (unsigned int trail = 0x40; trail <= 0xFC; ++trail) {
            const unsigned int code = lead << 8 | trail;
            const bool covered = (lead <= 0x9F || (lead >= 0xE0 && lead <= 0xEE) || (code >= 0xFA40 && code <= 0xFC4B));
            const long platform = platformValue(code);
            if (!covered) {
                check(code, -1);
            } else if (trail == 0x7F || platform < 0) {
                check(code, 0x3000);
            } else {
                check(code, platform);
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " codes, first " << wrong.front();
    // the table holds the code page's own choices
    const std::pair<unsigned int, long> own[] = {{0x815F, 0xFF3C}, {0x8160, 0xFF5E}, {0x8161, 0x2225},
                                                 {0x817C, 0xFF0D}, {0x8191, 0xFFE0}, {0x8192, 0xFFE1},
                                                 {0x81CA, 0xFFE2}, {0x8790, 0x2252}, {0xED40, 0x7E8A},
                                                 {0xFA5C, 0x7E8A}, {0x879D, 0x3000}, {0xEAA5, 0x3000}};
    for (const auto& c : own) EXPECT_EQ(c.second, tableValue(c.first)) << std::hex << c.first;
    for (unsigned int b = 0; b < 0x80; ++b) {
        if (b == '\'' || b == '\\') continue;
        EXPECT_EQ(std::string(1, static_cast<char>(b)), convert("FromJIS", std::string(1, static_cast<char>(b))));
    }
}

TEST(SXFutyConvKanjiC, ReverseChoices) {
    const std::pair<unsigned int, std::string> choices[] = {
        {0x2252, bytes({0x81, 0xE0})}, {0x2261, bytes({0x81, 0xDF})}, {0x2160, bytes({0x87, 0x54})},
        {0x2169, bytes({0x87, 0x5D})}, {0x2170, bytes({0xEE, 0xEF})}, {0x2179, bytes({0xEE, 0xF8})},
        {0x7E8A, bytes({0xED, 0x40})}, {0xFFE2, bytes({0x81, 0xCA})}, {0x2235, bytes({0x81, 0xE6})},
        {0x3000, bytes({0x81, 0x40})}, {0x0020, " "},                 {0xFF61, bytes({0xA1})},
        {0x2116, bytes({0x87, 0x82})}, {0x3231, bytes({0x87, 0x8A})}, {0x2121, bytes({0x87, 0x84})},
    };
    for (const auto& c : choices) {
        EXPECT_EQ(c.second, convert("ToJIS", escaped(c.first))) << std::hex << c.first;
    }
    // no character ever gives a code of the IBM extensions
    std::string all = "\\X2\\";
    for (unsigned int ucs = 1; ucs <= 0xFFFF; ++ucs) {
        char group[5];
        std::snprintf(group, sizeof group, "%04X", ucs);
        all += group;
    }
    const std::string out = convert("ToJIS", all);
    size_t characters = 0;
    for (size_t i = 0; i < out.size(); ++characters) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if ((c >= 0x81 && c <= 0x9F) || c >= 0xE0) {
            EXPECT_TRUE(c < 0xEF) << "lead byte " << std::hex << int(c) << " at " << std::dec << i;
            i += 2;
        } else {
            ++i;
        }
    }
    EXPECT_GT(characters, 7000u);
}

TEST(SXFutyConvKanjiC, AddTableRows99To9F) {
    std::vector<int> rows(1400, -7);
    EXPECT_EQ(0, SXFutyConvKanjiC::AddTable(rows.data()));
    EXPECT_EQ(0, rows[1341]);
    EXPECT_EQ(-7, rows[1342]);
    for (int i = 0; i < 1341; ++i) {
        const unsigned int code = (0x99 + i / 192) << 8 | (0x40 + i % 192);
        const long expected = (code & 0xFF) > 0xFC ? 0x3000 : tableValue(code);
        ASSERT_EQ(expected, rows[i]) << std::hex << code;
    }
    EXPECT_EQ(0x6ECC, rows[(0x9F - 0x99) * 192 + (0xFC - 0x40)]);  // the last code, 0x9FFC
}

// Random CP932 texts of codes that the reverse order chooses come back unchanged.
TEST(SXFutyConvKanjiC, RandomRoundTrips) {
    const std::set<unsigned int> notChosen = {0x8790, 0x8791, 0x8792, 0x8795, 0x8796,
                                              0x8797, 0x879A, 0x879B, 0x879C, 0xEEF9};
    std::vector<std::string> pool;
    for (unsigned int b = 0x20; b < 0x7F; ++b) pool.emplace_back(1, static_cast<char>(b));
    for (unsigned int b = 0xA1; b <= 0xDF; ++b) pool.emplace_back(1, static_cast<char>(b));
    for (unsigned int lead = 0x81; lead <= 0xEE; ++lead) {
        if (lead > 0x9F && lead < 0xE0) continue;
        for (unsigned int trail = 0x40; trail <= 0xFC; ++trail) {
            const unsigned int code = lead << 8 | trail;
            if (trail == 0x7F || notChosen.count(code) || platformValue(code) < 0) continue;
            pool.push_back(bytes({static_cast<int>(lead), static_cast<int>(trail)}));
        }
    }
    std::mt19937 random(27);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) text += pool[random() % pool.size()];
        const std::string escapedText = convert("FromJIS", text);
        for (char c : escapedText) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << rz::toUtf8(text);
        ASSERT_EQ(text, convert("ToJIS", escapedText)) << escapedText;
    }
}

}  // namespace
