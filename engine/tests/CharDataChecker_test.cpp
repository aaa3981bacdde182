// The character classes, the prohibited characters and the name and date forms on CP932 bytes.
#include <moldo/CharDataChecker.h>

#include <testkit/testkit.h>

#include <string>
#include <vector>

namespace {

// Bytes written out, for the characters that a UTF-8 literal cannot spell.
std::string bytes(std::initializer_list<unsigned char> list) { return std::string(list.begin(), list.end()); }

const std::string kHalfKatakana = bytes({0xB1});       // ｱ
const std::string kCircledOne = bytes({0x87, 0x40});   // ①, a machine-dependent character
const std::string kTaka = bytes({0xFB, 0xFC});         // 髙, an IBM extension
const std::string kLoneLead = bytes({0x82});

enum Predicate {
    HALF_NUM,
    HALF_NUM_CHAR,
    HALF_CHAR_BIG,
    HALF_NUM_CHAR_BIG,
    HALF_ALL_CHAR,
    ALL_BUT_HALF_NUM_CHAR,
    ALL_BUT_HALF_NUM_CHAR_BIG,
    ALL_EXCLUDE_NUM_CHAR,
    HALF_NUM_HYPHEN,
    HALF_NUM_ONLY,
    PREDICATES
};

bool call(const CharDataChecker& checker, Predicate predicate, const std::string& value) {
    switch (predicate) {
        case HALF_NUM: return checker.CheckTypeHalfNum(value);
        case HALF_NUM_CHAR: return checker.CheckTypeHalfNumChar(value);
        case HALF_CHAR_BIG: return checker.CheckTypeHalfCharBig(value);
        case HALF_NUM_CHAR_BIG: return checker.CheckTypeHalfNumCharBig(value);
        case HALF_ALL_CHAR: return checker.CheckTypeHalfAllChar(value);
        case ALL_BUT_HALF_NUM_CHAR: return checker.CheckTypeAllCharButHalfNumChar(value);
        case ALL_BUT_HALF_NUM_CHAR_BIG: return checker.CheckTypeAllCharButHalfNumCharBig(value);
        case ALL_EXCLUDE_NUM_CHAR: return checker.CheckTypeAllCharExcludeNumChar(value);
        case HALF_NUM_HYPHEN: return checker.CheckTypeHalfNumHyphen(value);
        case HALF_NUM_ONLY: return checker.CheckTypeHalfNumOnly(value);
        default: return false;
    }
}

// A checker whose half-width digit class passes everything: the type dispatch and the date form
// go through the virtual slot.
class LenientChecker : public CharDataChecker {
public:
    bool CheckTypeHalfNum(const std::string&) const override { return true; }
    bool CheckTypeHalfNumHyphen(const std::string&) const override { return true; }
};

}  // namespace

TEST(CharDataChecker, EveryClassOnATableOfValues) {
    struct Case {
        const char* name;
        std::string value;
        // Expected per predicate, in the order of the enumeration: 1 passes, 0 fails.
        const char* expected;
    };
    const Case cases[] = {
        {"empty", "", "1111111111"},
        {"digits", "123", "1101011011"},
        {"decimal", "12.5", "1101011010"},
        {"comma", "12,5", "0101011000"},
        {"hyphen date", "2005-01-01", "0101011010"},
        {"upper case", "ABC", "0111011100"},
        {"lower case", "abc", "0100010000"},
        {"half-width katakana", kHalfKatakana, "1111000011"},
        {"full-width letters", "ＡＢＣ", "0000100000"},
        {"full-width digits", "１２３", "0000100000"},
        {"hiragana", "あいう", "0000111100"},
        {"control bytes", "1\t2\r\n", "1101011011"},
        {"IBM extension as a lead byte", "1" + kTaka, "0000011000"},
        {"lone lead byte at the end", "12" + kLoneLead, "1101011011"},
        {"kanji then digit", "漢1", "0000011000"},
    };
    const CharDataChecker checker;
    for (const Case& c : cases) {
        for (int p = 0; p < PREDICATES; ++p) {
            EXPECT_EQ(call(checker, static_cast<Predicate>(p), c.value), c.expected[p] == '1')
                << c.name << ", predicate " << p;
        }
    }
}

TEST(CharDataChecker, InputTypesLengthsAndForms) {
    const CharDataChecker checker;
    EXPECT_TRUE(checker.CheckDataExpChar("何でも", 0));
    EXPECT_FALSE(checker.CheckDataExpChar("12", 10));
    EXPECT_TRUE(checker.CheckDataExpChar("12.5", 1));
    EXPECT_FALSE(checker.CheckDataExpChar("12.5", 9));
    EXPECT_TRUE(checker.CheckDataExpChar("A1-", 3));
    EXPECT_FALSE(checker.CheckDataExpChar("a", 3));
    EXPECT_TRUE(checker.CheckDataExpChar("全角", 4));
    EXPECT_TRUE(checker.CheckDataExpChar("1-2", 8));

    const LenientChecker lenient;
    EXPECT_TRUE(lenient.CheckDataExpChar("漢字", 1)) << "through the virtual slot";
    EXPECT_TRUE(lenient.checkDataFormat("abcd-ef-gh"));

    EXPECT_TRUE(checker.CheckDataLenChar("全角", 4));
    EXPECT_FALSE(checker.CheckDataLenChar("全角字", 4));
    EXPECT_TRUE(checker.CheckDataLenChar("", 0));

    struct Form {
        std::string name;
        bool is83;
    };
    for (const Form& f : {Form{"ABCDEFGH.JPG", true}, Form{"ABCDEFGH.JPEG", true}, Form{"NODOT", false},
                          Form{"ABCDEFGHI.JPG", false}, Form{"A.JPEGX", false}, Form{"A.B.C", true}}) {
        EXPECT_EQ(checker.check83Format(f.name), f.is83) << f.name;
    }
    struct Date {
        const char* value;
        bool passes;
    };
    for (const Date& d : {Date{"2005-13-45", true}, Date{"2005-01-01", true}, Date{"2005/01/01", false},
                          Date{"05-01-01", false}, Date{"2005-1-011", false}, Date{"2005-01-0-", false},
                          Date{"20.5-01-01", true}}) {
        EXPECT_EQ(checker.checkDataFormat(d.value), d.passes) << d.value;
    }
}

TEST(CharDataChecker, ProhibitedCharactersAreListedInOrder) {
    struct Case {
        const char* name;
        std::string value;
        bool allowFullWidth;
        bool passes;
        std::string result;
    };
    const std::string none = "禁則文字は含まれていません。";
    const Case cases[] = {
        {"empty", "", false, true, none},
        {"ordinary text", "工事 ABC 123", false, true, none},
        {"half-width katakana then circled one", kHalfKatakana + "x" + kCircledOne, false, false,
         "\"" + kHalfKatakana + "\",\"" + kCircledOne + "\""},
        {"full-width letters refused", "ＡＢ", false, false, "\"Ａ\",\"Ｂ\""},
        {"full-width letters allowed", "ＡＢ", true, true, none},
        {"repeats kept", kCircledOne + kCircledOne, true, false, "\"" + kCircledOne + "\",\"" + kCircledOne + "\""},
        {"IBM extension", kTaka, true, false, "\"" + kTaka + "\""},
        {"user-defined row", bytes({0xF0, 0x40}), true, false, "\"" + bytes({0xF0, 0x40}) + "(外字)\""},
        {"bad trail byte", bytes({0x82, 0x20}), true, false, "\"" + bytes({0x82, 0x20}) + "(外字)\""},
        {"lone lead byte at the end", "A" + kLoneLead, false, true, none},
        {"kanji of the second level", "亜", false, true, none},
    };
    const CharDataChecker checker;
    for (const Case& c : cases) {
        std::string result = "before";
        EXPECT_EQ(checker.CheckProhibitionChar(c.value, result, c.allowFullWidth), c.passes) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
    }
}
