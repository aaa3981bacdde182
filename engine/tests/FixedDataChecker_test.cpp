// The fixed-value checker (check id 5) on records written in the tests: every check type on a
// table of cases, list files of the master folder read once while unchanged, and the full-width
// forms that the "KW" types and "Y" compare.
#include "CheckerFixture.h"

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/FixedDataChecker.h>
#include <moldo/ListFile.h>

#include <brume/CoreMain.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>

#include <win32/fileapi.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

// Runs FixedDataChecker on small XML records through runChecker and compares its return value and
// findings with expected ones; ListFile, which holds the lines of a list file, is also tested
// directly. The listFile helper links the two: it writes a file below masterFolder and returns the
// text that a row or ListFile::openInMaster takes, while ListFile::open takes the full path.
// Literals are in Shift_JIS, and several cases depend on the second byte of a character having the
// code of an ASCII character.
const char* const kFixed = "固定データチェック";

class MoldoFixedDataChecker : public CheckerFixture {
protected:
    bool run(IRoroz* object, const std::vector<Row>& rows, std::vector<Finding>& findings) {
        return runChecker<FixedDataChecker>(indexRule, object, rows, findings);
    }


    // A list file under the master folder; answers its "ファイル" text.
    std::string listFile(const std::string& name, const std::string& content) {
        // Written with forward slashes below masterFolder, but returned with backslashes and
        // without that folder, so the text only leads to the file while the same master folder is
        // in force.
        rz::test::writeFile(rz::join(masterFolder, "MINI/LIST/" + name), content);
        return "\\MINI\\LIST\\" + name;
    }

    // Expects the item to be "値", the one most rows here check; `values` are the texts set into
    // message `number`.
    static Finding error(const std::string& content, const char* number, const std::vector<CheckMessage::Value>& values = {}) {
        return Finding{"値", content, Evaluation::Error, messageOf(kFixed, number, values)};
    }
};

}  // namespace

TEST_F(MoldoFixedDataChecker, EveryTypeOnATableOfCases) {
    const std::string abc = listFile("ABC.TXT", "ABC,DEF\r\nGHI");
    // The lone Ａ and Ｂ stand on different lines and Ｃ occurs only inside ＡＢＣ, which is what tells
    // the two "Y" cases apart.
    const std::string full = listFile("FULL.TXT", "ＡＢＣ,ＤＥＦ\nＡ\nＸ,Ｂ");
    const std::string half = listFile("HALF.TXT", "ABC\n");
    // In Shift_JIS the second byte of ア is 0x41, the code of "A", so a search by bytes would
    // wrongly find "A" here.
    const std::string kana = listFile("KANA.TXT", "アイ,ウ");
    // Repeating "固定データ" gives the list more than one entry. The order of the pairs matters to this
    // test: the type must stay second, and the condition item and its data fourth and fifth,
    // because code below reaches them by index.
    const Row m{{"項目名", "値"}, {"チェックタイプ", "M"}, {"固定データ", "A"}, {"固定データ", "B"}};
    const Row range{{"項目名", "値"}, {"チェックタイプ", "M+"}, {"数値上限", "100"}, {"数値下限", "0"}};
    const Row x{{"項目名", "値"}, {"チェックタイプ", "X"}, {"固定データ", "A"}, {"固定データ", "B"}};
    const Row s{{"項目名", "値"}, {"チェックタイプ", "S"}, {"固定データ", "A"}, {"チェック条件項目名", "条件"}, {"チェック条件データ", "1"}};
    // The "定義元" text comes back as the value of message 2, so a finding names 一覧表 and not the path
    // of the file.
    auto file = [](const char* type, const std::string& path) {
        return Row{{"項目名", "値"}, {"チェックタイプ", type}, {"ファイル", path}, {"定義元", "一覧表"}};
    };
    struct Case {
        const char* name;
        Row row;
        std::string elements;
        std::vector<Finding> expected;
    };
    // "M" takes a value equal to an entry, by case; "M+" also takes the range with both ends, so 0
    // and 100 pass and 101 fails. "X" needs every comma piece listed: A,,B fails on its empty
    // piece, reported once with the whole value. "S" checks only when the condition item matches,
    // there ignoring case. "F" looks inside a line, "F+" compares whole fields: BC passes the
    // first and fails the second. The "KW" types widen the value but not the list, so ABC is not
    // found in a half-width file.
    const Case cases[] = {
        {"M listed", m, "<値>A</値><値>B</値>", {}},
        {"M by case and missing", m, "<値>a</値><値>C</値>", {error("a", "1"), error("C", "1")}},
        {"M empty list", {{"項目名", "値"}, {"チェックタイプ", "M"}}, "<値>C</値>", {}},
        {"M+ range", range, "<値>50</値><値>50.9</値><値>0</値><値>100</値>", {}},
        {"M+ outside", range, "<値>101</値><値>-1</値><値>abc</値>", {error("101", "1"), error("-1", "1"), error("abc", "1")}},
        {"M+ list or range", [&] { Row r = range; r.push_back({"固定データ", "A"}); return r; }(), "<値>A</値><値>50</値>", {}},
        {"X pieces", x, "<値>A,B</値><値>B</値>", {}},
        {"X bad pieces", x, "<値>A,C</値><値>A,,B</値>", {error("A,C", "1"), error("A,,B", "1")}},
        {"S condition holds", s, "<条件>1</条件><値>A</値><値>C</値>", {error("C", "6", {""})}},
        {"S condition in other case", [&] { Row r = s; r[4].second = "x"; return r; }(), "<条件>X</条件><値>C</値>", {error("C", "6", {""})}},
        {"S other condition", s, "<条件>2</条件><値>C</値>", {}},
        {"S empty condition", s, "<条件></条件><値>C</値>", {}},
        {"S no condition", s, "<値>C</値>", {}},
        {"S no condition item", [&] { Row r = s; r[3].second = ""; return r; }(), "<条件>1</条件><値>C</値>", {}},
        {"F in a line", file("F", abc), "<値>BC</値><値>DEF</値><値>GHI</値>", {}},
        {"F nowhere", file("F", abc), "<値>XYZ</値>", {error("XYZ", "2", {"一覧表"})}},
        {"F+ a field", file("F+", abc), "<値>DEF</値><値>GHI</値>", {}},
        {"F+ part of a field", file("F+", abc), "<値>BC</値>", {error("BC", "2", {"一覧表"})}},
        {"F second byte", file("F", kana), "<値>A</値>", {error("A", "2", {"一覧表"})}},
        {"FKW full-width", file("FKW", full), "<値>BC</値>", {}},
        {"FKW+ full-width field", file("FKW+", full), "<値>ABC</値>", {}},
        {"FKW+ half-width field", file("FKW+", half), "<値>ABC</値>", {error("ABC", "2", {"一覧表"})}},
        {"Y pieces", file("Y", full), "<値>A,B</値>", {}},
        {"Y missing piece", file("Y", full), "<値>A,C</値>", {error("A,C", "2", {"一覧表"})}},
        {"missing list file", file("F", "\\MINI\\LIST\\NONE.TXT"), "<値>A</値><値>B</値>",
         {error("A", "2", {"一覧表"}), error("B", "2", {"一覧表"})}},
        {"P one matches", {{"項目名", "値"}, {"チェックタイプ", "P"}, {"固定データ", "A"}}, "<値>X</値><値>A</値>", {}},
        {"P none", {{"項目名", "値"}, {"チェックタイプ", "P"}, {"固定データ", "A"}, {"固定データ", "B"}, {"例外", "X"}},
         "<値>X</値>", {error("", "9", {"「A」,「B」"})}},
        {"P only empty", {{"項目名", "値"}, {"チェックタイプ", "P"}, {"固定データ", "A"}}, "<値></値>", {error("", "9", {"「A」"})}},
        {"P no value", {{"項目名", "値"}, {"チェックタイプ", "P"}, {"固定データ", "A"}}, "<他>A</他>", {error("", "9", {"「A」"})}},
        {"exceptions and empty values", [&] { Row r = m; r.push_back({"例外", "C"}); return r; }(), "<値>C</値><値></値>", {}},
        {"unknown type", {{"項目名", "値"}, {"チェックタイプ", "Q"}}, "<値>C</値>", {}},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        const bool passed = run(dataRecord(c.elements), {c.row}, findings);
        const bool typeP = c.row[1].second == "P";
        // "P" asks that at least one value of the record match, so its finding has no content. It
        // returns true even when it reports, unlike the other types.
        EXPECT_EQ(passed, typeP || c.expected.empty()) << c.name;
        EXPECT_EQ(findings, c.expected) << c.name;
    }
}

TEST_F(MoldoFixedDataChecker, RowsByKindAndObjectsWithoutXmlData) {
    std::vector<Finding> findings;
    // Only the second row can produce the finding: its kind 1204 is the record's, and its list has
    // B but not A.
    const std::vector<Row> rows{{{"項目名", "値"}, {"チェックタイプ", "M"}, {"固定データ", "A"}, {"チェック対象", "9999"}},
                                {{"項目名", "値"}, {"チェックタイプ", "M"}, {"固定データ", "B"}, {"チェック対象", "1204"}}};
    EXPECT_FALSE(run(dataRecord("<値>A</値>"), rows, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{error("A", "1")}));
    // Every row that targets an object without XML data fails, unreported; the others still run.
    IRoroz* file = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0);
    EXPECT_FALSE(run(file, {{{"項目名", "値"}, {"チェックタイプ", "M"}}}, findings));
    // Neither 9999 nor 1204 is the kind of this object, so no row gets as far as needing its XML
    // data.
    EXPECT_TRUE(run(file, rows, findings));
    // The vector held a finding from the first run, so this also relies on runChecker replacing
    // its content instead of adding to it.
    EXPECT_TRUE(findings.empty());
}

// A line holds a value that begins at one of its characters, whether the list is small enough to
// be answered from the pieces of its lines or is read line by line.
TEST(MoldoListFile, ALineHoldsAValueBeginningAtACharacter) {
    const std::vector<std::string> lines = {"123,abc", "表示", "", "x" + std::string(70, 'y') + "z"};
    // a big list with the same lines after many others
    std::vector<std::string> big(20000, std::string(20, 'q'));
    big.insert(big.end(), lines.begin(), lines.end());
    const ListFile small(lines);
    const ListFile large(big);
    for (const ListFile* list : {&small, &large}) {
        // The backslash is the second byte of 表 in Shift_JIS and must not count as a character. 71
        // times y fails because the line has only 70, and a line break belongs to no line.
        const struct {
            std::string value;
            bool held;
        } cases[] = {{"123", true}, {"23,a", true}, {"abc", true}, {"abcd", false}, {"表", true}, {"示", true},
                     // the second byte of a character and the first of the next
                     {std::string("表示").substr(1, 2), false}, {"", true}, {"x" + std::string(70, 'y'), true},
                     {std::string(70, 'y') + "z", true}, {std::string(71, 'y'), false}, {"\n", false}, {"\\", false}};
        for (const auto& c : cases) EXPECT_EQ(list->lineContains(c.value), c.held) << c.value << " of " << list->lines().size();
    }
    // more lengths than are gathered: the rest read line by line
    const ListFile& list = small;
    // Seven different lengths are asked of one list object; w occurs in no line, so each length is
    // tried with a held and an unheld value.
    for (size_t length = 1; length <= 7; ++length) {
        EXPECT_TRUE(list.lineContains(std::string("123,abc").substr(0, length))) << length;
        EXPECT_FALSE(list.lineContains(std::string(length, 'w'))) << length;
    }
    for (const char* value : {"xy", "xyy", "yyyyyyyyz", "z"}) EXPECT_TRUE(list.lineContains(value)) << value;
    // The empty value is held by a list that has lines, even by an empty line, but not by a list
    // without lines.
    EXPECT_FALSE(ListFile({}).lineContains(""));
    EXPECT_FALSE(ListFile({}).lineContains("a"));
}

TEST_F(MoldoFixedDataChecker, AListIsLookedForInTheMasterFolderOfTheMoment) {
    const std::string name = listFile("MOVED.TXT", "A");
    ASSERT_TRUE(ListFile::openInMaster(name)->lineContains("A"));
    // the user data, and so the master folder, moves between two checks asking the same list
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the text that getenv returned; afterwards `saved` only
    // tells whether the variable was set at all.
    const std::string savedValue = saved == nullptr ? std::string() : saved;
    const unsigned int product = CoreMain::getInstance()->getActiveProductID();
    const std::string before = CoreMain::getMasterPath(product);
    setenv("XDG_DATA_HOME", rz::join(masterFolder, "moved-data").c_str(), 1);
    const std::string after = CoreMain::getMasterPath(product);
    // The new master folder does not exist yet, so its tree has to be made before the file can be
    // written.
    rz::createFolderTree(rz::join(after, "MINI/LIST"));
    rz::test::writeFile(rz::join(after, "MINI/LIST/MOVED.TXT"), "B");
    // Both answers are taken while the variable is changed but tested only after it is restored: a
    // failing ASSERT leaves the test at once and would pass the moved folder on to later tests.
    const bool movedA = ListFile::openInMaster(name)->lineContains("A");
    const bool movedB = ListFile::openInMaster(name)->lineContains("B");
    if (saved == nullptr) unsetenv("XDG_DATA_HOME");
    else setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    ASSERT_NE(after, before) << "the master folder did not follow the user data";
    EXPECT_FALSE(movedA);
    EXPECT_TRUE(movedB);
    // The same text now leads to the first file again, so a list kept under that text alone,
    // without its folder, would still answer B.
    EXPECT_TRUE(ListFile::openInMaster(name)->lineContains("A")) << "and back";
}

TEST_F(MoldoFixedDataChecker, AListFileIsReadOnceWhileItStaysTheSame) {
    const std::string path = rz::join(masterFolder, "MINI/LIST/KEPT.TXT");
    const std::string text = listFile("KEPT.TXT", "A\r\nB");
    std::shared_ptr<const ListFile> first = ListFile::open(path);
    EXPECT_EQ(first->lines(), (std::vector<std::string>{"A", "B"}));
    // Compares the pointers, not the lines: an unchanged file must give the very same object.
    EXPECT_EQ(ListFile::open(path), first);
    // A longer line and another size: read again.
    listFile("KEPT.TXT", std::string(5000, 'C') + "\nD\n\nE");
    std::shared_ptr<const ListFile> second = ListFile::open(path);
    // The empty line stays as an empty string, so positions in lines() match the lines of the
    // file.
    EXPECT_EQ(second->lines(), (std::vector<std::string>{std::string(5000, 'C'), "D", "", "E"}));
    std::vector<Finding> findings;
    // A field of 5000 characters must be matched whole by "F+", not cut at some buffer size.
    EXPECT_TRUE(run(dataRecord("<値>" + std::string(5000, 'C') + "</値><値>E</値>"),
                    {{{"項目名", "値"}, {"チェックタイプ", "F+"}, {"ファイル", text}}}, findings));
    // A missing file still gives a list object, one without lines, so callers can use the result
    // and values simply are not found.
    EXPECT_EQ(ListFile::open(rz::join(masterFolder, "MINI/LIST/NONE.TXT"))->lines().size(), 0u);
    // a file that is not there is told apart from one without lines
    EXPECT_FALSE(ListFile::open(rz::join(masterFolder, "MINI/LIST/NONE.TXT"))->found());
    listFile("EMPTY.TXT", "");
    EXPECT_TRUE(ListFile::open(rz::join(masterFolder, "MINI/LIST/EMPTY.TXT"))->found());
    EXPECT_TRUE(second->found());
    // a code table's fields read without their quotes, line by line; an empty line has none
    const ListFile codes(std::vector<std::string>{"\"0111\",\"JIS A 1202\",x", "", "\"\""});
    // A line with only a pair of quotes has one empty field, unlike the empty line, which has no
    // field.
    EXPECT_EQ(codes.quoteFreeFields(),
              (std::vector<std::vector<std::string>>{{"0111", "JIS A 1202", "x"}, {}, {""}}));
}
