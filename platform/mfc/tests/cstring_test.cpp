/*
 * Checks CString on double-byte text, where lengths and positions count bytes but searches, trims
 * and case changes must respect whole characters. The hard inputs are characters such as 表 and ソ,
 * whose second byte is 0x5C, the backslash, and ア and ヂ, whose second bytes are 'A' and 'a'. Most
 * tests run a table of named cases and compare results with expected texts, positions or counts.
 * Out-of-range arguments are mostly clamped; GetAt and SetAt throw instead. The string loader is
 * shared by the whole program, so the test that installs one removes it again.
 */
#include <testkit/testkit.h>

#include <mfc/afx.h>
#include <win32/resource.h>

#include <cstring>
#include <iterator>
#include <sstream>

TEST(RzMfcCString, ConstructionAndConversion) {
    EXPECT_EQ(CString(), "");
    // The cast picks the string constructor; a null pointer gives an empty string rather than a
    // crash.
    EXPECT_EQ(CString(static_cast<LPCTSTR>(nullptr)), "");
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_EQ(CString('-', 0), "");
    // The count is in bytes: 4 bytes are the two characters 表示.
    EXPECT_EQ(CString("表示ソフト", 4), "表示");
    EXPECT_EQ(CString(std::string("abc")), "abc");
    CString s = "表示";
    LPCTSTR p = s;
    EXPECT_STREQ(p, "表示");
    std::string back = s.str();
    EXPECT_EQ(back, "表示");
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_FALSE(s.IsEmpty());
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
}

TEST(RzMfcCString, ElementAccess) {
    CString s = "ab";
    EXPECT_EQ(s.GetAt(1), 'b');
    EXPECT_EQ(s[0], 'a');
    // Reading at the length itself yields the terminator. Writing there throws, as would reading
    // one further.
    EXPECT_EQ(s.GetAt(2), '\0');
    s.SetAt(0, 'x');
    EXPECT_EQ(s, "xb");
    EXPECT_THROW(s.GetAt(3), std::out_of_range);
    EXPECT_THROW(s.SetAt(2, 'y'), std::out_of_range);
}

TEST(RzMfcCString, ComparisonsAndConcatenation) {
    CString a = "abc";
    EXPECT_TRUE(a == "abc");
    EXPECT_TRUE("abc" == a);
    EXPECT_TRUE(a == CString("abc"));
    EXPECT_TRUE(a != "abd");
    EXPECT_TRUE(a < "abd");
    EXPECT_TRUE("abb" < a);
    EXPECT_TRUE(a <= "abc");
    EXPECT_TRUE(a >= "abc");
    EXPECT_TRUE(CString("b") > a);
    // by character value: a half-width katakana sorts below a double-byte character
    EXPECT_LT(CString("ｱ").Compare("あ"), 0);
    // Letters are folded while 表, whose second byte is a backslash, compares unchanged.
    EXPECT_EQ(CString("Work\\表").CompareNoCase("WORK\\表"), 0);
    EXPECT_NE(CString("ヂ").CompareNoCase("ア"), 0);  // second bytes 'a' and 'A'

    CString s = "a";
    s += "表";
    s += 'b';
    s += CString("c");
    s += std::string("d");
    EXPECT_EQ(s, "a表bcd");
    EXPECT_EQ(CString("x") + "y", "xy");
    EXPECT_EQ("x" + CString("y"), "xy");
    EXPECT_EQ(CString("x") + '/', "x/");
    EXPECT_EQ('/' + CString("x"), "/x");
}

TEST(RzMfcCString, Substrings) {
    struct Case {
        const char* name;
        CString got, want;
    };
    const CString s = "abcdef";
    // Mid lifts a negative start to 0 and keeps the count, so Mid(-1, 2) is "ab". Counts past the
    // end are cut and negative ones give an empty string.
    const Case cases[] = {
        {"mid", s.Mid(2, 3), "cde"},
        {"mid to end", s.Mid(4), "ef"},
        {"mid count past end", s.Mid(4, 10), "ef"},
        {"mid start past end", s.Mid(10, 2), ""},
        {"mid negative start", s.Mid(-1, 2), "ab"},
        {"mid negative count", s.Mid(1, -2), ""},
        {"left", s.Left(2), "ab"},
        {"left too long", s.Left(10), "abcdef"},
        {"left negative", s.Left(-1), ""},
        {"right", s.Right(2), "ef"},
        {"right too long", s.Right(10), "abcdef"},
        {"span including", CString("0123ab").SpanIncluding("0123456789"), "0123"},
        {"span excluding", CString("表示\\x").SpanExcluding("\\"), "表示"},
        {"span including double-byte", CString("表表示").SpanIncluding("表"), "表表"},
    };
    for (const auto& k : cases) EXPECT_EQ(k.got, k.want) << k.name;
}

TEST(RzMfcCString, FindNeverMatchesASecondByte) {
    struct Case {
        const char* name;
        CString text;
        int findSlash, findSlashFrom3, reverseSlash, findSub;  // Find("ソ")
    };
    // Positions are bytes. In the folders row 表 takes 3 and 4, so the search from 3 passes its
    // 0x5C at 4 and finds the real backslash at 5; ソ starts at 6 and the last backslash is at 12.
    const Case cases[] = {
        {"no backslash, 0x5C second bytes", "表示ソフト", -1, -1, -1, 4},
        {"folders", "C:\\表\\ソフト\\x", 2, 5, 12, 6},
        {"ascii", "a\\b\\c", 1, 3, 3, -1},
        {"empty", "", -1, -1, -1, -1},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(k.text.Find('\\'), k.findSlash) << k.name;
        EXPECT_EQ(k.text.Find('\\', 3), k.findSlashFrom3) << k.name;
        EXPECT_EQ(k.text.ReverseFind('\\'), k.reverseSlash) << k.name;
        EXPECT_EQ(k.text.Find("ソ"), k.findSub) << k.name;
    }
    const CString s = "表示表示";
    EXPECT_EQ(s.Find("\\\x8E"), -1);  // would straddle 表|示
    // Start 1 lies inside the first 表, so the next whole match is the second pair at 4.
    EXPECT_EQ(s.Find("表示", 1), 4);
    // An empty needle matches right at the start position.
    EXPECT_EQ(s.Find("", 2), 2);
    EXPECT_EQ(s.Find("x", 9), -1);
    // The backslash in the set must not match the second byte of 表 at 1; the hit is 示 at 2.
    EXPECT_EQ(s.FindOneOf("\\示"), 2);
    EXPECT_EQ(CString("表x").FindOneOf("\\"), -1);
}

TEST(RzMfcCString, ReplaceRemoveInsertDelete) {
    struct Case {
        const char* name;
        CString text;
        int count;
        CString want;
    };
    // The string is taken by value because Replace works in place and returns the count. Name and
    // want stay blank, since the loop reads only text and count from these results.
    auto replaceChar = [](CString s, char a, char b) {
        int n = s.Replace(a, b);
        return Case{"", s, n, ""};
    };
    auto replaceStr = [](CString s, LPCTSTR a, LPCTSTR b) {
        int n = s.Replace(a, b);
        return Case{"", s, n, ""};
    };
    auto remove = [](CString s, char c) {
        int n = s.Remove(c);
        return Case{"", s, n, ""};
    };
    const Case cases[] = {
        {"backslashes to slashes, second bytes kept", "表\\ソ\\x", 2, "表/ソ/x"},
        {"no real backslash", "表示ソフト", 0, "表示ソフト"},
        {"string form", "a--b--c", 2, "a+b+c"},
        {"string form, grows", "a.b", 1, "a...b"},
        {"string form, straddling needle ignored", "表示", 0, "表示"},
        {"remove backslashes only", "表\\ソ", 1, "表ソ"},
        {"same char replaces nothing", "aaa", 0, "aaa"},
        {"empty needle replaces nothing", "abc", 0, "abc"},
    };
    // Paired with cases by index, so both arrays need the same order and length.
    const Case got[] = {
        replaceChar("表\\ソ\\x", '\\', '/'),
        replaceChar("表示ソフト", '\\', '/'),
        replaceStr("a--b--c", "--", "+"),
        replaceStr("a.b", ".", "..."),
        replaceStr("表示", "\\\x8E", "x"),
        remove("表\\ソ", '\\'),
        replaceChar("aaa", 'a', 'a'),
        replaceStr("abc", "", "x"),
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(got[i].text, cases[i].want) << cases[i].name;
        EXPECT_EQ(got[i].count, cases[i].count) << cases[i].name;
    }

    CString s = "表示";
    // Insert returns the new length in bytes: 4 + 1 = 5. Below, 99 is clamped to the end and -5 to
    // the start.
    EXPECT_EQ(s.Insert(2, "/"), 5);
    EXPECT_EQ(s, "表/示");
    EXPECT_EQ(s.Insert(99, 'x'), 6);
    EXPECT_EQ(s.Insert(-5, "<"), 7);
    EXPECT_EQ(s, "<表/示x");
    // One character goes by default, leaving 6 bytes; deleting 99 from 2 then stops at the end and
    // leaves the 2 bytes of 表. A start past the end removes nothing.
    EXPECT_EQ(s.Delete(0), 6);
    EXPECT_EQ(s.Delete(2, 99), 2);
    EXPECT_EQ(s, "表");
    EXPECT_EQ(s.Delete(9, 1), 2);
}

TEST(RzMfcCString, CaseChangesAreAsciiOnly) {
    // Folding byte by byte would turn ヂ into ア. Half-width katakana and the full-width ａ must stay
    // as well.
    CString s = "ヂaｶﾅ表示\\soft ａ";
    s.MakeUpper();
    EXPECT_EQ(s, "ヂAｶﾅ表示\\SOFT ａ");
    CString t = "ア.XML";
    t.MakeLower();
    EXPECT_EQ(t, "ア.xml");  // ア's second byte 'A' unchanged
}

TEST(RzMfcCString, Trim) {
    struct Case {
        const char* name;
        CString got, want;
    };
    // In the 0x5C rows the two real backslashes go, but trimming stops at 表, whose last byte looks
    // like one. A byte-wise trim would cut the character in half.
    const Case cases[] = {
        {"both", CString(" \t a b \r\n").Trim(), "a b"},
        {"left", CString("  ab  ").TrimLeft(), "ab  "},
        {"right", CString("  ab  ").TrimRight(), "  ab"},
        {"full-width space is no white space", CString("　a　").Trim(), "　a　"},
        {"char", CString("xxaxx").Trim('x'), "a"},
        {"right char after a 0x5C second byte", CString("表\\\\").TrimRight('\\'), "表"},
        {"right char keeps a second byte", CString("表").TrimRight('\\'), "表"},
        {"set", CString("-+a+-").Trim("+-"), "a"},
        {"double-byte set", CString("表a表示").TrimRight("示表"), "表a"},
        {"all trimmed", CString("   ").Trim(), ""},
    };
    for (const auto& k : cases) EXPECT_EQ(k.got, k.want) << k.name;
}

TEST(RzMfcCString, FormatHasNoLengthLimit) {
    CString s;
    // The width of 5 includes the point and the decimal: 3.1 is padded to 003.1.
    s.Format("%s:%d:%05.1f", "表示", 42, 3.14159);
    EXPECT_EQ(s, "表示:42:003.1");
    const std::string big(100000, 'x');
    s.Format("[%s]", big.c_str());
    EXPECT_EQ(s.GetLength(), 100002);
    EXPECT_EQ(s.Right(3), "xx]");
    s = "a";
    s.AppendFormat("%c%u", 'b', 7u);
    EXPECT_EQ(s, "ab7");
    s.Format("%s", "");
    EXPECT_EQ(s, "");
}

TEST(RzMfcCString, BufferAccess) {
    CString s = "abc";
    // Asks for room for 10 characters besides the terminator, exactly the bytes of the text copied
    // in below.
    char* p = s.GetBuffer(10);
    EXPECT_STREQ(p, "abc");
    std::strcpy(p, "表示ソフト");
    // Without a length, the text is measured up to its terminator; until then the string's length
    // does not follow what was written through p.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "表示ソフト");
    EXPECT_EQ(s.GetLength(), 10);

    p = s.GetBuffer(0);  // keeps the text
    p[0] = 'X';
    s.ReleaseBuffer(1);
    EXPECT_EQ(s, "X");

    // The length is fixed at 3 at once, so the copy needs neither a terminator nor a
    // ReleaseBuffer.
    p = s.GetBufferSetLength(3);
    std::memcpy(p, "xyz", 3);
    EXPECT_EQ(s, "xyz");
    // A terminator at 1 cuts "xyz" short: -1 makes ReleaseBuffer measure again, and "x" remains.
    s.GetBuffer(8)[1] = '\0';
    s.ReleaseBuffer(-1);
    EXPECT_EQ(s, "x");
}

RZ_STRING_TABLE({7001, "プログラムの文字列"});

TEST(RzMfcCString, LoadStringUsesTheProgramOrTheInstalledLoader) {
    CString s = "keep";
    // With no loader installed, LoadString reads the program's own table, where 7001 was
    // registered above. A failed load leaves the string as it was.
    rz::mfc::setStringLoader(nullptr);
    EXPECT_FALSE(s.LoadString(1));
    EXPECT_EQ(s, "keep");
    EXPECT_TRUE(s.LoadString(7001));
    EXPECT_EQ(s, "プログラムの文字列");
    rz::mfc::setStringLoader([](UINT id, std::string& text) {
        if (id != 20016) return false;
        text = "登録(&A)";
        return true;
    });
    EXPECT_TRUE(s.LoadString(20016));
    EXPECT_EQ(s, "登録(&A)");
    EXPECT_FALSE(s.LoadString(20017));
    EXPECT_FALSE(s.LoadString(7001));  // the installed loader replaces the program's table
    EXPECT_EQ(s, "登録(&A)");
    // Puts the program's table back for whatever test runs next.
    rz::mfc::setStringLoader(nullptr);
}

TEST(RzMfcCString, PrintsAsUtf8) {
    std::ostringstream os;
    PrintTo(CString("表示"), &os);
    // The expected text is spelled with escapes, so its bytes are UTF-8 whatever character set the
    // other literals use.
    EXPECT_EQ(os.str(), "\"" + std::string(u8"\u8868\u793a") + "\"");
    EXPECT_EQ(testing::PrintToString(CString("ab")), "\"ab\"");
}
