#include <testkit/testkit.h>
#include <win32/mbstring.h>

#include <cstring>
#include <vector>

namespace {

const unsigned char* U(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.c_str()); }

// "表" and "ソ" have 0x5C ('\') as their second byte; "ｶﾅ" are single-byte half-width katakana.
const std::string kHyo = "表";
const std::string kSo = "ソ";
const std::string kTruncated = std::string("ab") + '\x95';  // lead byte cut off at the end

}  // namespace

TEST(Mbs, ByteClasses) {
    struct Case {
        unsigned c;
        bool lead, trail;
    };
    const Case cases[] = {{0x40, false, true},  {0x5C, false, true},  {0x7F, false, false},
                          {0x80, false, true},  {0x81, true, true},   {0x9F, true, true},
                          {0xA0, false, true},  {0xA1, false, true},  {0xDF, false, true},
                          {0xE0, true, true},   {0xFC, true, true},   {0xFD, false, false},
                          {0x3F, false, false}, {0x00, false, false}};
    for (const auto& k : cases) {
        EXPECT_EQ(_ismbblead(k.c) != 0, k.lead) << std::hex << k.c;
        EXPECT_EQ(IsDBCSLeadByte(static_cast<BYTE>(k.c)) != FALSE, k.lead) << std::hex << k.c;
        EXPECT_EQ(_ismbbtrail(k.c) != 0, k.trail) << std::hex << k.c;
    }
    // a plain char holding a lead byte is negative: it still counts as that byte
    EXPECT_TRUE(_ismbblead(static_cast<unsigned>(static_cast<char>('\x95'))));
}

TEST(Mbs, LeadAndTrailInContext) {
    // 0x95 0x5C 0x5C: the first 0x5C is the second byte of 表, the next a real backslash;
    // "ソフト" is 0x83 0x5C 0x83 0x74 0x83 0x67.
    const std::string s = "表\\ソフト";
    const unsigned char* p = U(s);
    std::vector<int> lead, trail;
    for (size_t i = 0; i <= s.size(); ++i) {
        lead.push_back(_ismbslead(p, p + i));
        trail.push_back(_ismbstrail(p, p + i));
    }
    EXPECT_EQ(lead, (std::vector<int>{-1, 0, 0, -1, 0, -1, 0, -1, 0, 0}));
    EXPECT_EQ(trail, (std::vector<int>{0, -1, 0, 0, -1, 0, -1, 0, -1, 0}));
}

TEST(Mbs, StepsForwardAndBack) {
    const std::string s = "a表ｶ" + kSo + "\\";
    const char* p = s.c_str();
    std::vector<size_t> forward;
    for (const char* q = p; *q; q = _mbsinc(q)) forward.push_back(static_cast<size_t>(q - p));
    EXPECT_EQ(forward, (std::vector<size_t>{0, 1, 3, 4, 6}));
    std::vector<size_t> back;
    for (const char* q = p + s.size(); (q = _mbsdec(p, q)) != nullptr;) back.push_back(static_cast<size_t>(q - p));
    EXPECT_EQ(back, (std::vector<size_t>{6, 4, 3, 1, 0}));

    EXPECT_EQ(_mbslen(s.c_str()), 5u);
    EXPECT_EQ(_mbslen(s), 5u);
    EXPECT_EQ(_mbclen(p + 1), 2u);
    EXPECT_EQ(_mbclen(p + 3), 1u);
    EXPECT_EQ(_mbsninc(p, 3), p + 4);
    EXPECT_EQ(_mbsninc(p, 99), p + s.size());
    EXPECT_EQ(_mbsnextc(p + 1), 0x955Cu);
    EXPECT_EQ(_mbsnextc(p + 3), 0xB6u);  // ｶ

    EXPECT_EQ(CharNext(p), p + 1);
    EXPECT_EQ(CharNext(p + 1), p + 3);
    EXPECT_EQ(CharNext(p + s.size()), p + s.size());
    EXPECT_EQ(CharPrev(p, p + 3), p + 1);
    EXPECT_EQ(CharPrev(p, p), p);
    EXPECT_EQ(_mbsdec(p, p), nullptr);
}

TEST(Mbs, TruncatedLeadByteIsOneCharacterAndNeverPassesTheEnd) {
    const char* p = kTruncated.c_str();
    EXPECT_EQ(_mbslen(p), 3u);
    EXPECT_EQ(_mbsinc(p + 2), p + 3);
    EXPECT_EQ(CharNext(p + 2), p + 3);
    EXPECT_EQ(_mbsnextc(p + 2), 0x95u);
    EXPECT_EQ(_mbsdec(p, p + 3), p + 2);
    EXPECT_EQ(_mbschr(p, 'b'), p + 1);
    EXPECT_EQ(_mbschr(p, 0), p + 3);
    EXPECT_EQ(rz::mbCharLen(kTruncated, 2), 1u);
    // text cut inside a character is not equal to the text without that byte
    EXPECT_NE(_mbscmp(p, "ab"), 0);
}

TEST(Mbs, SearchesNeverMatchASecondByte) {
    struct Case {
        const char* name;
        std::string text;
        unsigned c;
        int first, last;  // -1: absent
    };
    const Case cases[] = {
        {"second byte of 表 only", "表示", '\\', -1, -1},
        {"second byte of ソ only", "ソフト", '\\', -1, -1},
        {"real backslash after 表", "表\\示", '\\', 2, 2},
        {"two folders", "C\\表\\ソ\\x", '\\', 1, 7},
        {"double-byte value", "aソフト", 0x835C, 1, 1},
        {"half-width katakana are single bytes", "ｶﾀｶﾅ", 0xB6, 0, 2},
        {"trail byte value is no character", "表", 0x5C, -1, -1},
        {"empty", "", 'a', -1, -1},
    };
    for (const auto& k : cases) {
        const char* p = k.text.c_str();
        const char* f = _mbschr(p, k.c);
        const char* l = _mbsrchr(p, k.c);
        EXPECT_EQ(f ? f - p : -1, k.first) << k.name;
        EXPECT_EQ(l ? l - p : -1, k.last) << k.name;
        size_t rf = rz::mbFind(k.text, k.c);
        size_t rl = rz::mbReverseFind(k.text, k.c);
        EXPECT_EQ(rf == std::string::npos ? -1 : static_cast<int>(rf), k.first) << k.name;
        EXPECT_EQ(rl == std::string::npos ? -1 : static_cast<int>(rl), k.last) << k.name;
    }
}

TEST(Mbs, SubstringSearch) {
    struct Case {
        const char* name;
        std::string text, sub;
        int at;
    };
    const Case cases[] = {
        {"plain", "abcabc", "ca", 2},
        {"japanese", "表示ソフト", "ソフ", 4},
        {"needle starting with a second byte", "表示", "\\\x8E", -1},  // 0x5C 0x8E straddles 表|示
        {"needle found after a straddling false hit", "表示\\示", "\\示", 4},
        {"empty needle", "abc", "", 0},
        {"longer needle", "ab", "abc", -1},
    };
    for (const auto& k : cases) {
        const char* p = k.text.c_str();
        const char* hit = _mbsstr(p, k.sub.c_str());
        EXPECT_EQ(hit ? hit - p : -1, k.at) << k.name;
        size_t r = rz::mbFind(k.text, k.sub);
        EXPECT_EQ(r == std::string::npos ? -1 : static_cast<int>(r), k.at) << k.name;
    }
}

TEST(Mbs, Comparisons) {
    struct Case {
        const char* name;
        std::string a, b;
        int cmp, icmp;
    };
    const Case cases[] = {
        {"equal", "abc", "abc", 0, 0},
        {"case only", "Work\\Data", "WORK\\data", 1, 0},
        {"prefix is smaller", "ab", "abc", -1, -1},
        {"double-byte letters keep their case", "ａ", "Ａ", 1, 1},
        {"second bytes are not folded", "ヂ", "ア", 1, 1},  // 0x83 0x61 vs 0x83 0x41
        {"half-width katakana sort below double-byte", "ｱ", "あ", -1, -1},
        {"letters fold to lower case, below '_'", "_", "A", 1, -1},
        {"double-byte characters by value", "表", "示", 1, 1},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(_mbscmp(k.a.c_str(), k.b.c_str()), k.cmp) << k.name;
        EXPECT_EQ(_mbscmp(k.b.c_str(), k.a.c_str()), -k.cmp) << k.name;
        EXPECT_EQ(_mbsicmp(k.a.c_str(), k.b.c_str()), k.icmp) << k.name;
        EXPECT_EQ(_mbsicmp(U(k.a), U(k.b)), k.icmp) << k.name;
        EXPECT_EQ(_mbsicmp(k.a, k.b), k.icmp) << k.name;
        EXPECT_EQ(rz::mbCompareNoCase(k.a, k.b), k.icmp) << k.name;
        EXPECT_EQ(rz::mbEqualsNoCase(k.a, k.b), k.icmp == 0) << k.name;
    }
}

TEST(Mbs, CountedComparisons) {
    EXPECT_EQ(_mbsnicmp("表示ABC", "表示abd", 5), -1);
    EXPECT_EQ(_mbsnicmp("表示ABC", "表示abd", 4), 0);  // characters, not bytes
    EXPECT_EQ(_mbsnbicmp("表示ABC", "表示abd", 6), 0);
    EXPECT_EQ(_mbsnbicmp("表示ABC", "表示abd", 7), -1);
    EXPECT_EQ(_mbsnbcmp("表示ABC", "表示abc", 4), 0);
    EXPECT_EQ(_mbsnbcmp("表示ABC", "表示abc", 5), -1);
    // a byte count that cuts a character compares only its lead byte
    EXPECT_EQ(_mbsnbcmp("表示", "表\x8E\xA7", 3), 0);
    EXPECT_EQ(_mbsnbcmp("表示", "表\x8E\xA7", 4), -1);
    EXPECT_EQ(_mbsnicmp("ab", "AB", 10), 0);
}

TEST(Mbs, CaseChangesLeaveSecondBytesAlone) {
    struct Case {
        const char* name;
        std::string in, upper, lower;
    };
    // ヂ (0x83 0x61), ア (0x83 0x41) and ａ (0x82 0x81) have ASCII-letter second bytes.
    const Case cases[] = {
        {"ascii", "Work/Data.xml", "WORK/DATA.XML", "work/data.xml"},
        {"second bytes that look like letters", "ヂaア", "ヂAア", "ヂaア"},
        {"full-width letters untouched", "ａB", "ａB", "ａb"},
        {"0x5C second bytes", "表示\\soft", "表示\\SOFT", "表示\\soft"},
        {"half-width katakana", "ｶﾅx", "ｶﾅX", "ｶﾅx"},
        {"truncated lead", kTruncated, std::string("AB") + '\x95', kTruncated},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(rz::mbUpper(k.in), k.upper) << k.name;
        EXPECT_EQ(rz::mbLower(k.upper), k.lower) << k.name;
        std::vector<char> buf(k.in.begin(), k.in.end());
        buf.push_back('\0');
        EXPECT_EQ(_mbsupr(buf.data()), buf.data());
        EXPECT_EQ(std::string(buf.data()), k.upper) << k.name;
        _mbslwr(reinterpret_cast<unsigned char*>(buf.data()));
        EXPECT_EQ(std::string(buf.data()), k.lower) << k.name;
    }
}

TEST(Mbs, CopiesNeverSplitACharacter) {
    unsigned char one[3] = {'x', 'x', 'x'};
    _mbccpy(one, U("表"));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(one), 2), kHyo);
    EXPECT_EQ(one[2], 'x');
    _mbccpy(one, U("ab"));
    EXPECT_EQ(one[0], 'a');
    EXPECT_EQ(one[1], 0x5C);

    char buf[8];
    std::memset(buf, 'x', sizeof(buf));
    _mbsnbcpy(buf, "a表示", 4);  // 'a', 表, then half of 示 does not fit
    EXPECT_EQ(std::string(buf, 5), std::string("a表") + '\0' + 'x');
    std::memset(buf, 'x', sizeof(buf));
    _mbsnbcpy(buf, "ab", 5);  // padded with zeros
    EXPECT_EQ(std::string(buf, 6), std::string("ab\0\0\0x", 6));
    std::memset(buf, 'x', sizeof(buf));
    _mbsnbcpy(buf, "abcd", 3);  // no terminator, like strncpy
    EXPECT_EQ(std::string(buf, 4), "abcx");
}

TEST(Mbs, Digits) {
    EXPECT_TRUE(_ismbcdigit('0'));
    EXPECT_TRUE(_ismbcdigit('9'));
    EXPECT_FALSE(_ismbcdigit('a'));
    EXPECT_FALSE(_ismbcdigit(0xB1));    // ｱ
    EXPECT_TRUE(_ismbcdigit(0x824F));   // ０
    EXPECT_TRUE(_ismbcdigit(0x8258));   // ９
    EXPECT_FALSE(_ismbcdigit(0x8260));  // Ａ
}
