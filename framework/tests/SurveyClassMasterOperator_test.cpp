// The survey-class master: level names, class lookups by path and by name pattern ("?" and "#"),
// the letter-and-digit sequence and the allowed extensions of level "4" classes.
#include "ProductMasterFixture.h"

#include <garnox/SurveyClassMasterOperator.h>

#include <brume/BrumeException.h>

#include <list>
#include <string>
#include <vector>

using garnox_test::loadMaster;
using garnox_test::texts;

namespace {

// The second level name holds "－", whose second byte is "|".
const char* const kSurveyMaster = R"(<survey>
  <example><classItem><className/><regulation/><parentPath/><level>1;基準点測量|2;作業－区分|3;成果|4;ファイル</level><ext note=""/></classItem></example>
  <classItem><className>基準点</className><SubclassName>S1</SubclassName><regulation>KIJUN</regulation><parentPath/><level>1</level></classItem>
  <classItem><className>観測</className><regulation>OBS</regulation><parentPath>/KIJUN</parentPath><level>2</level></classItem>
  <classItem><className>区分</className><regulation>x_?</regulation><parentPath>/KIJUN</parentPath><level>2</level></classItem>
  <classItem><className>成果表</className><regulation>ABCD1?</regulation><parentPath>/KIJUN/OBS</parentPath><level>3</level></classItem>
  <classItem><className>網図</className><regulation>ABC#XX</regulation><parentPath>/KIJUN/OBS</parentPath><level>3</level></classItem>
  <classItem><className>長い</className><regulation>ABCD123</regulation><parentPath>/KIJUN/OBS</parentPath><level>3</level></classItem>
  <classItem><className>二つ</className><regulation>AB??12</regulation><parentPath>/KIJUN/OBS</parentPath><level>3</level></classItem>
  <classItem><className>直下</className><regulation/><parentPath>/KIJUN/OBS</parentPath><level>3</level></classItem>
  <classItem><className>観測データ</className><SubclassName>SUB</SubclassName><regulation>DATA?#</regulation><parentPath>/KIJUN/OBS</parentPath><level>4</level><ext note="a">P21</ext><ext>SFC</ext></classItem>
  <classItem><className>自由</className><regulation>FREE</regulation><parentPath>/KIJUN/OBS</parentPath><level>4</level><ext>*</ext></classItem>
  <classItem><className>空</className><regulation>NONE</regulation><parentPath>/KIJUN/OBS</parentPath><level>4</level></classItem>
</survey>)";

// The fixture parses the survey text above afresh for each test, so a test that edits the master
// does not disturb the next one.
class GarnoxSurveyClass : public ::testing::Test {
protected:
    void SetUp() override {
        master = loadMaster(121, kSurveyMaster);
        // The flag false opens the master for reading: with it appendExt throws on a record it
        // finds, as the extension test shows. An operator made with true accepts the same kind of
        // edit.
        op = std::make_unique<SurveyClassMasterOperator>(master.get(), false);
        // The assertion ends the set-up here when the data cannot be read, so that no test body
        // runs against a half-prepared operator.
        ASSERT_TRUE(op->initData());
    }

    // Order matters here: op was given master's raw pointer, and members are destroyed in reverse
    // order, so op goes before the master it works on.
    std::unique_ptr<IMaster> master;
    std::unique_ptr<SurveyClassMasterOperator> op;
};

}  // namespace

TEST_F(GarnoxSurveyClass, LevelNames) {
    // The entry "old" shows that the names are appended and the caller's list is not cleared. The
    // answer counts the four names added, not the five then in the list.
    std::list<std::string> names{"old"};
    EXPECT_EQ(op->getLevelList(names), 4u);
    // The second name arrives in one piece although its dash holds the byte of the separator, so
    // the split has to step by character, not by byte.
    EXPECT_EQ(texts(names), (std::vector<std::string>{"old", "基準点測量", "作業－区分", "成果", "ファイル"}));
    // Levels are numbered from 1 in the template's level text. 0 and 5 lie outside its four
    // entries and give an empty name.
    const struct {
        unsigned int level;
        const char* name;
    } cases[] = {{1, "基準点測量"}, {2, "作業－区分"}, {4, "ファイル"}, {0, ""}, {5, ""}};
    for (const auto& c : cases) EXPECT_EQ(op->getLevelName(c.level), c.name) << c.level;

    // A template without a level element gives an empty name, and an example without a classItem
    // gives 0 and leaves the caller's list as it was. Neither operator has had initData called.
    auto bare = loadMaster(121, "<s><example><classItem><className/></classItem></example></s>");
    SurveyClassMasterOperator none(bare.get(), false);
    EXPECT_EQ(none.getLevelName(1), "");
    auto noTemplate = loadMaster(121, "<s><example/></s>");
    SurveyClassMasterOperator empty(noTemplate.get(), false);
    std::list<std::string> kept{"x"};
    EXPECT_EQ(empty.getLevelList(kept), 0u);
    EXPECT_EQ(kept.size(), 1u);
}

TEST_F(GarnoxSurveyClass, ClassesByPathAndLevel) {
    // The level argument counts path parts from 0 and so is one below the record's level. With
    // "/KIJUN/OBS", "1" splits into parent "/KIJUN" and pattern "OBS", giving the level 2 record;
    // "0" splits into an empty parent and "KIJUN", giving the level 1 record.
    const struct {
        const char *path, *level, *className;
    } cases[] = {
        {"/KIJUN/OBS", "1", "観測"},
        {"/KIJUN/OBS", "0", "基準点"},
        // past the last "/": the whole path is the parent and the name is empty
        {"/KIJUN/OBS", "2", "直下"},
        {"/KIJUN/OBS", "5", "直下"},
        {"/KIJUN/OBS/X", "2", ""},
        {"/KIJUN", "3", ""},
        {"", "0", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(op->findClassName(c.path, c.level), c.className) << c.path << " " << c.level;

    std::vector<MasterData> records;
    // The parent path is matched by containment here: "/KIJUN" finds the five level 3 records
    // under "/KIJUN/OBS". An empty text matches both level 2 records, and that answer is 2
    // although the vector was already used.
    EXPECT_EQ(op->getMasterData("/KIJUN", "3", records), 5u);
    EXPECT_EQ(op->getMasterData("", "2", records), 2u);
    std::list<std::string> names{"old"};
    // A fragment from the middle of the path is enough, and the three names come in the order of
    // the master.
    EXPECT_EQ(op->getClassName("JUN/O", "4", names), 3u);
    EXPECT_EQ(texts(names), (std::vector<std::string>{"old", "観測データ", "自由", "空"}));

    // Two records share this parent and level; the first in the master wins. The parent must be
    // equal here, so level "3" finds nothing, unlike getMasterData above.
    EXPECT_EQ(op->findRegulationNameByParentPath("/KIJUN", "2"), "OBS");
    EXPECT_EQ(op->findRegulationNameByParentPath("/KIJUN", "3"), "");
    // Part of a pattern is enough: "CD1" lies inside "ABCD1?".
    EXPECT_EQ(op->findFirstParentPathByRegulation("CD1"), "/KIJUN/OBS");
    // The record found has level 2, whatever the method's name suggests, and the comparison
    // respects case.
    EXPECT_EQ(op->getLevel_1_ClassName("OBS"), "観測");
    EXPECT_EQ(op->getLevel_1_ClassName("obs"), "");
    EXPECT_EQ(op->getRegulationName("観測", "/KIJUN", "2"), "OBS");
    // The patterns come back raw, wildcards included. In the overload with three arguments the
    // first one is matched against the sub-class name, here "S1".
    EXPECT_EQ(texts(op->getFormatString("/KIJUN", "2")), (std::vector<std::string>{"OBS", "x_?"}));
    EXPECT_EQ(texts(op->getFormatString("S1", "", "1")), (std::vector<std::string>{"KIJUN"}));

    EXPECT_TRUE(op->hasClassName("観測", 2));
    EXPECT_FALSE(op->hasClassName("観測", 3));
    // The parent name ignores case and is compared with the last part of the path: "KIJUN" is not
    // found at level 3 although "/KIJUN/OBS" contains it.
    EXPECT_TRUE(op->hasParentPathName("obs", 3));
    EXPECT_TRUE(op->hasParentPathName("KIJUN", 2));
    EXPECT_FALSE(op->hasParentPathName("KIJUN", 3));
}

TEST_F(GarnoxSurveyClass, NamePatterns) {
    std::list<std::string> names{"old"};
    // The answer here is the size of the whole list, "old" included: two classes match "ABCD12"
    // and the result is 3. getLevelList counts differently.
    EXPECT_EQ(op->findClassNameByRegulation("ABCD12", names), 3u);
    EXPECT_EQ(texts(names), (std::vector<std::string>{"old", "成果表", "網図"}));
    const struct {
        const char *name, *className;
    } cases[] = {
        {"ABCD12", "成果表"}, {"ABCD1Z", "成果表"}, {"ABCQQQ", "網図"}, {"ABCD123", "長い"},
        {"ABX?12", "二つ"},   {"ABXY12", ""},        {"abcd12", ""},     {"DATA7XYZ", ""},
        {"DATA7X", "観測データ"},
    };
    for (const auto& c : cases) EXPECT_EQ(op->findClassNameByRegulation(c.name), c.className) << c.name;

    // This check ignores case in the fixed part of "x_?" but not at the wildcard, which accepts a
    // character of the sequence A to Z, 1 to 9. So "X_B" and "x_9" pass while "X_b" and "X_0" do
    // not.
    const struct {
        const char* name;
        unsigned int level;
        bool known;
    } regulations[] = {{"X_B", 2, true}, {"x_9", 2, true}, {"X_b", 2, false}, {"X_BB", 2, false},
                       {"X_0", 2, false}, {"X_B", 3, false}, {"XB", 2, false}};
    for (const auto& r : regulations) EXPECT_EQ(op->hasRegulationName(r.name, r.level), r.known) << r.name;
}

TEST_F(GarnoxSurveyClass, LetterAndDigitSequence) {
    // The sequence runs A to Z as 1 to 26, then 1 to 9 as 27 to 35. 0 means that the character has
    // no place in it, which includes the digit 0 and lower case.
    const struct {
        char c;
        unsigned int position;
    } indexes[] = {{'A', 1}, {'Z', 26}, {'1', 27}, {'9', 35}, {'0', 0}, {'a', 0}, {'_', 0}};
    for (const auto& i : indexes) EXPECT_EQ(SurveyClassMasterOperator::getQuestionIndex(i.c), i.position) << i.c;

    // This is the reverse mapping: position 27 is one past Z and gives "1", in full width when
    // half is false. Just the first "?" is replaced, and a missing "?" or a position outside 1 to
    // 35 gives an empty text.
    const struct {
        const char* pattern;
        unsigned int position;
        bool half;
        const char* replaced;
    } replaces[] = {{"K?", 27, true, "K1"}, {"K?", 27, false, "K１"}, {"K?", 3, false, "KＣ"}, {"K", 3, true, ""},
                    {"K?", 36, true, ""},  {"K?", 0, true, ""},     {"K??", 1, true, "KA?"}};
    for (const auto& r : replaces) {
        EXPECT_EQ(op->getQuestionReplace(r.pattern, r.position, r.half), r.replaced) << r.pattern << r.position;
        EXPECT_EQ(op->getQuestionReplaceEx(r.pattern, r.position, 99, r.half), r.replaced) << r.pattern << r.position;
    }

    // A shift moves the last character one step back: C to B, 1 to Z, 0 to 9, while A stays at the
    // start. Lower-case c differs by width: half gives B, full gives ９.
    const struct {
        const char* text;
        bool half;
        const char* shifted;
    } shifts[] = {
        {"K_C", true, "K_B"},     {"K_1", true, "K_Z"},       {"K_0", true, "K_9"},     {"K_A", true, "K_A"},
        {"K_a", true, "K_a"},     {"K_c", true, "K_B"},       {"Ｋ＿Ｃ", false, "Ｋ＿Ｂ"}, {"Ｋ＿１", false, "Ｋ＿Ｚ"},
        {"Ｋ＿ｃ", false, "Ｋ＿９"}, {"Ｋ＿Ａ", false, "Ｋ＿Ａ"}, {"", true, ""},          {"", false, ""},
        // one byte without the half-width flag is refused: the text comes back as it was
        {"C", false, "C"},
    };
    for (const auto& s : shifts) EXPECT_EQ(op->getShiftString(s.text, s.half), s.shifted) << s.text;
}

TEST_F(GarnoxSurveyClass, ExtensionsOfLevelFourClasses) {
    const std::string path = "/KIJUN/OBS";
    // The cases go through a plain function pointer, so their lambdas cannot capture; the
    // operator, path and list arrive as arguments.
    struct Case {
        const char* name;
        unsigned int (*get)(SurveyClassMasterOperator&, const std::string&, std::list<MasterItem>&);
        std::vector<std::string> before;
        // The answer is not simply the number of additions. "class" gives 3 because "X" is counted
        // with the two new entries, yet "star alone" gives 0 although "*" was added, and a missing
        // record gives 0 with "X" still in the list.
        unsigned int answer;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"class", [](SurveyClassMasterOperator& o, const std::string& p, std::list<MasterItem>& l) { return o.getExtList("観測データ", p, l); },
         {"X"}, 3, {"X", "P21", "SFC"}},
        {"star alone", [](SurveyClassMasterOperator& o, const std::string& p, std::list<MasterItem>& l) { return o.getExtList("自由", p, l); },
         {}, 0, {"*"}},
        {"no ext into a list holding *", [](SurveyClassMasterOperator& o, const std::string& p, std::list<MasterItem>& l) { return o.getExtList("空", p, l); },
         {"*"}, 0, {"*"}},
        {"no record", [](SurveyClassMasterOperator& o, const std::string& p, std::list<MasterItem>& l) { return o.getExtList("観測", p, l); },
         {"X"}, 0, {"X"}},
        {"compared pattern", [](SurveyClassMasterOperator& o, const std::string& p, std::list<MasterItem>& l) { return o.getExtListEx("DATA", p, l); },
         {}, 2, {"P21", "SFC"}},
        {"full pattern is not the compared one", [](SurveyClassMasterOperator& o, const std::string& p, std::list<MasterItem>& l) { return o.getExtListEx("DATA?#", p, l); },
         {}, 0, {}},
        {"class and pattern", [](SurveyClassMasterOperator& o, const std::string& p, std::list<MasterItem>& l) { return o.getExtListEx("観測データ", "DATA", p, l); },
         {}, 2, {"P21", "SFC"}},
        {"other class", [](SurveyClassMasterOperator& o, const std::string& p, std::list<MasterItem>& l) { return o.getExtListEx("自由", "DATA", p, l); },
         {}, 0, {}},
        {"sub-class and pattern", [](SurveyClassMasterOperator& o, const std::string& p, std::list<MasterItem>& l) { return o.getExtListExTypeSubClass("SUB", "DATA", p, l); },
         {}, 2, {"P21", "SFC"}},
    };
    // Both the answer and the list are checked, since a 0 alone does not tell whether something
    // was added.
    for (const Case& c : cases) {
        std::list<MasterItem> list;
        for (const std::string& text : c.before) list.push_back(text);
        EXPECT_EQ(c.get(*op, path, list), c.answer) << c.name;
        EXPECT_EQ(texts(list), c.after) << c.name;
    }
    // "*" does not count as an extension here, so a class holding just "*" answers like one with
    // no ext element.
    EXPECT_TRUE(op->isExistExt("観測データ", path));
    EXPECT_FALSE(op->isExistExt("自由", path));
    EXPECT_FALSE(op->isExistExt("空", path));

    EXPECT_THROW(op->appendExt("観測データ", path, "DWG", ""), BrumeException);
    // This record has level 2, so the lookup fails and the answer is false without an exception,
    // even on an operator that refuses edits.
    EXPECT_FALSE(op->appendExt("観測", "/KIJUN", "DWG", ""));
    // The reading operator is released first, so the editor is the one operator on this master
    // while it changes.
    op.reset();
    SurveyClassMasterOperator editor(master.get(), true);
    ASSERT_TRUE(editor.initData());
    EXPECT_TRUE(editor.appendExt("空", path, "DWG", "図面"));
    // The first removal takes P21 out, so the same call then finds nothing. SFC is what remains
    // for the last check.
    EXPECT_TRUE(editor.removeExt("観測データ", path, "P21"));
    EXPECT_FALSE(editor.removeExt("観測データ", path, "P21"));
    EXPECT_FALSE(editor.removeExt("観測", "/KIJUN", "P21"));
    std::list<MasterItem> exts;
    EXPECT_EQ(editor.getExtList("空", path, exts), 1u);
    EXPECT_EQ(texts(exts), (std::vector<std::string>{"DWG"}));
    exts.clear();
    EXPECT_EQ(editor.getExtList("観測データ", path, exts), 1u);
}
