#include <testkit/testkit.h>
#include <win32/text.h>

#include <iconv.h>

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

namespace {

// What iconv itself makes of one input: false when it refuses it.
bool iconvConvert(iconv_t cd, const std::string& in, std::string& out) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buffer[64];
    char* dst = buffer;
    size_t room = sizeof(buffer);
    if (iconv(cd, &src, &left, &dst, &room) == static_cast<size_t>(-1) || left != 0) return false;
    out.assign(buffer, static_cast<size_t>(dst - buffer));
    return true;
}

std::string unitsAsBytes(const std::u16string& s) {
    std::string b;
    for (char16_t c : s) {
        b += static_cast<char>(c & 0xFF);
        b += static_cast<char>(c >> 8);
    }
    return b;
}

}  // namespace

// The conversions by table answer exactly as iconv does for every single byte, every byte pair
// after a lead byte and every UTF-16 unit.
TEST(Text, Cp932TablesAgreeWithIconvForEveryCharacter) {
    iconv_t decoder = iconv_open("UTF-16LE", "CP932");
    iconv_t encoder = iconv_open("CP932", "UTF-16LE");
    ASSERT_NE(decoder, reinterpret_cast<iconv_t>(-1));
    ASSERT_NE(encoder, reinterpret_cast<iconv_t>(-1));
    int decoded = 0, encoded = 0;
    for (int first = 0; first < 256; ++first) {
        for (int second = -1; second < 256; ++second) {
            std::string in(1, static_cast<char>(first));
            if (second >= 0) in += static_cast<char>(second);
            std::string expected;
            const bool valid = iconvConvert(decoder, in, expected);
            std::u16string ours = u"x";
            ASSERT_EQ(rz::cp932ToUtf16(in, ours), valid) << std::hex << first << " " << second;
            EXPECT_EQ(unitsAsBytes(ours), valid ? expected : std::string()) << std::hex << first << " " << second;
            decoded += valid;
        }
    }
    for (int unit = 0; unit < 0x10000; ++unit) {
        const std::u16string in(1, static_cast<char16_t>(unit));
        std::string expected;
        const bool valid = iconvConvert(encoder, unitsAsBytes(in), expected);
        std::string ours = "x";
        ASSERT_EQ(rz::utf16ToCp932(in, ours), valid) << std::hex << unit;
        EXPECT_EQ(ours, valid ? expected : std::string()) << std::hex << unit;
        encoded += valid;
    }
    iconv_close(decoder);
    iconv_close(encoder);
    // a two-byte character read as one of its bytes would have made far more
    EXPECT_GT(decoded, 7000);
    EXPECT_GT(encoded, 7000);
}

TEST(Text, Cp932TablesHandleWholeTextsAndTheirFaults) {
    struct Case {
        const char* name;
        std::string cp932;
        bool valid;
        std::u16string lossy;  // what the lossy form reads
    };
    const Case cases[] = {
        {"mixed text", "a表示\\ｶ①\r\n", true, u"a\u8868\u793a\\\uFF76\u2460\r\n"},
        {"long ASCII runs", "0123456789abcdef表ghijklmnopqrstuvw\\xyz", true,
         u"0123456789abcdef\u8868ghijklmnopqrstuvw\\xyz"},
        {"fault after a long run", "0123456789abcdefg\x81", false, u"0123456789abcdefg\uFFFD"},
        {"lead byte at the end", "ab\x81", false, u"ab\uFFFD"},
        {"unassigned pair", "\x85\x40z", false, u"\uFFFD@z"},
        {"lead byte before a control", "\x81\nz", false, u"\uFFFD\nz"},
        {"byte that is no character", "a\xA0" "b\xFD", false, u"a\uFFFDb\uFFFD"},
    };
    for (const Case& c : cases) {
        std::u16string strict;
        EXPECT_EQ(rz::cp932ToUtf16(c.cp932, strict), c.valid) << c.name;
        EXPECT_EQ(strict, c.valid ? c.lossy : std::u16string()) << c.name;
        EXPECT_EQ(rz::toUtf16(c.cp932), c.lossy) << c.name;
    }
    // appending keeps what was there, also when the input fails
    std::u16string wide = u"keep";
    EXPECT_FALSE(rz::appendCp932ToUtf16("\x81", 1, wide));
    EXPECT_EQ(wide, u"keep");
    EXPECT_TRUE(rz::appendCp932ToUtf16("表", 2, wide));
    EXPECT_EQ(wide, u"keep\u8868");
    std::string narrow = "keep";
    const std::u16string emoji = u"a\U0001F600b";
    EXPECT_FALSE(rz::appendUtf16ToCp932(emoji.data(), emoji.size(), narrow));
    EXPECT_EQ(narrow, "keep");
    // a piece at a time: whole characters only, as far as the room goes
    const std::string text = "ab表c\x81";
    char16_t units[8];
    size_t used = 0;
    EXPECT_EQ(rz::decodeCp932Part(text.data(), 5, units, 2, used), 2);
    EXPECT_EQ(used, 2u);
    EXPECT_EQ(rz::decodeCp932Part(text.data() + 2, 3, units, 8, used), 2);
    EXPECT_EQ(used, 3u);
    EXPECT_EQ(units[0], u'\u8868');
    EXPECT_EQ(units[1], u'c');
    EXPECT_EQ(rz::decodeCp932Part(text.data() + 5, 1, units, 8, used), -1);  // a lead byte at the end
    EXPECT_EQ(used, 0u);
    // each half of a pair that CP932 lacks is one '?', as iconv's replacement gives it
    EXPECT_EQ(rz::fromUtf16(emoji), "a??b");
    EXPECT_EQ(rz::fromUtf16(u"\u00A5\u301C"), "\\\x81\x60");  // one-way mappings
    EXPECT_EQ(rz::fromUtf16(u"0123456789abcdef\u8868x"), "0123456789abcdef表x");
}

// ASCII is encoded several units at a time: a character of another kind, or one that CP932 lacks,
// at any place of texts around the size of those blocks is met where it stands.
TEST(Text, Cp932EncodingFindsEveryCharacterWhereverItStands) {
    for (size_t length = 1; length <= 13; ++length) {
        for (size_t at = 0; at < length; ++at) {
            std::u16string kanji(length, u'a'), euro(length, u'b');
            std::string expected;
            for (size_t i = 0; i < length; ++i) expected += i == at ? std::string("表") : std::string(1, 'a');
            kanji[at] = u'\u8868';
            euro[at] = u'\u20AC';
            std::string ours = "x";
            EXPECT_TRUE(rz::appendUtf16ToCp932(kanji.data(), kanji.size(), ours)) << length << " " << at;
            EXPECT_EQ(ours, "x" + expected) << length << " " << at;
            ours = "x";
            EXPECT_FALSE(rz::appendUtf16ToCp932(euro.data(), euro.size(), ours)) << length << " " << at;
            EXPECT_EQ(ours, "x") << length << " " << at;
            std::string lossy(length, 'b');
            lossy[at] = '?';
            EXPECT_EQ(rz::fromUtf16(euro), lossy) << length << " " << at;
        }
    }
}
