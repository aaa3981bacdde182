// The naming checker (check id 3) and the CAD naming checker (102) on records and objects made
// in the tests: the rule language's fixed and changeable parts, the class tests, the 8.3 form,
// the check types, and the drawing fields against the fixture's CAD definition master.
#include "CheckerFixture.h"

#include <moldo/CADNamingChecker.h>
#include <moldo/CharDataChecker.h>
#include <moldo/CheckErrReporterImpl.h>
#include <moldo/NamingChecker.h>
#include <moldo/RulesFactoryImpl.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kNaming = "命名チェック";
const char* const kCad = "CAD図面チェック";

// Makes members that the test calls directly reachable: the 8.3 check, the splitting of a rule
// into runs, and the constructors.
class OpenNamingChecker : public NamingChecker {
public:
    using NamingChecker::check83Format;
    using NamingChecker::getChgString;
    using NamingChecker::NamingChecker;
};

class MoldoNamingChecker : public CheckerFixture {
protected:
    // The findings of one rule on one name.
    std::vector<Finding> naming(const Row& row, const std::string& name) {
        std::vector<Finding> findings;
        // The name is put into the element text as it stands, so a case must not use characters
        // that XML reserves. The checker's return value is dropped here; the cases compare
        // findings.
        runChecker<NamingChecker>(indexRule, dataRecord("<名>" + name + "</名>"), {row}, findings);
        return findings;
    }

    std::vector<Finding> cad(const Row& row, const std::string& elements, IRule* rule = nullptr) {
        std::vector<Finding> findings;
        // Without a rule of its own a case runs under indexRule, whose CAD definitions decide
        // which drawing names pass.
        runChecker<CADNamingChecker>(rule ? rule : indexRule, dataRecord(elements), {row}, findings);
        return findings;
    }

    static Finding named(const std::string& name, const char* number) {
        return Finding{"名", name, Evaluation::Error, messageOf(kNaming, number)};
    }
    static Finding drawing(const std::string& name, const char* number) {
        // Message 1 of the drawing check is a warning and the others are errors. The std::string
        // makes this a comparison of text; two char pointers would be compared by address.
        return Finding{"図面", name, number == std::string("1") ? Evaluation::Warning : Evaluation::Error, messageOf(kCad, number)};
    }
};

}  // namespace

TEST_F(MoldoNamingChecker, FixedAndChangeablePartsOfTheRules) {
    // Upper-case letters and the underscore are fixed, and a lower-case run is looked up by its
    // own text to find its class. AB123_XYQR splits into AB, 123 for nnn, _XY, and QR for cc.
    // Fixed parts match in either letter case, so ab123_xyQR passes, while qr fails the class C
    // with message 5.
    const Row underscored{{"項目名", "名"}, {"命名規則", "ABnnn_XYcc"}, {"nnn", "N"}, {"cc", "C"}};
    // Has no entries for nnn and cc, so their content is free and the place of the underscore
    // decides: AB12_345 has it one position early and AB123 lacks it, both giving message 4.
    const Row later{{"項目名", "名"}, {"命名規則", "ABnnn_cc"}};
    // Ends in a changeable run. It must not be empty, so AB gives 5, but it may be longer than
    // written, so AB1234 passes.
    const Row open{{"項目名", "名"}, {"命名規則", "ABnnn"}, {"nnn", "N"}};
    const Row two{{"項目名", "名"}, {"命名規則", "Annn"}, {"命名規則", "Bcc"}, {"nnn", "N"}, {"cc", "C"}};
    struct Case {
        Row row;
        const char* name;
        const char* number;  // "" passes
    };
    // The 8.3 form gives message 2, for nine characters before the point or for a second point. A
    // row without any naming rule fails with 4, and a class the checker does not know, such as X,
    // tests nothing, so Aabc passes.
    const Case cases[] = {
        {underscored, "AB123_XYQR", ""},  {underscored, "ab123_xyQR", ""}, {underscored, "AB12A_XYQR", "5"},
        {underscored, "AB123_XYqr", "5"}, {underscored, "AC123_XYQR", "4"}, {underscored, "AB123_XYQ", "5"},
        {later, "AB12_345", "4"},         {later, "AB123", "4"},           {later, "AB123_45", ""},
        {open, "AB", "5"},                {open, "AB1234", ""},            {two, "BXY", "5"},
        {two, "A123", ""},                {two, "CXY", "4"},               {open, "ABCDEFGHI.JPG", "2"},
        {open, "AB1.2.3", "2"},           {open, "AB123.JPEG", ""},        {{{"項目名", "名"}}, "AB", "4"},
        {{{"項目名", "名"}, {"命名規則", "Annn"}, {"nnn", "X"}}, "Aabc", ""},
    };
    for (const Case& c : cases) {
        std::vector<Finding> expected;
        if (*c.number) expected.push_back(named(c.name, c.number));
        // The row without a naming rule has one entry, so the second is read only after the size
        // check.
        EXPECT_EQ(naming(c.row, c.name), expected) << c.name << " " << rz::toUtf8(c.row.size() > 1 ? c.row[1].second : "");
    }
}

TEST_F(MoldoNamingChecker, ClassTestsOfTheChangeableRuns) {
    const OpenNamingChecker checker(indexRule, new CheckErrReporterImpl);
    struct Case {
        const char* text;
        const char* other;  // for "D"
        const char* expected;  // N C NC NCA D
    };
    // Each digit of expected is one result, in the order of the calls below. For 12.5 the string
    // 10111 says that the number test takes it with its point and the upper-case test refuses it.
    // AB tells the third and fourth digits apart: the naming checker's own test refuses it,
    // CharDataChecker's accepts it.
    const Case cases[] = {
        {"12.5", "", "10111"},   {"", "", "01111"},      {"AB1", "2", "00111"},  {"AB", "2", "01011"},
        {"A", "2", "01111"},     {"AB12", "2", "00111"}, {"A1B2", "2", "00110"}, {"ab", "", "00001"},
        {"ab", "0", "00000"},    {"a", "1", "00000"},    {"A1", "-1", "00110"},  {"Aｱ", "1", "01111"},
        {"ｱｲ", "0", "11111"},    {"A 1", "2", "00111"},  {"1A\t", "2", "00111"}, {"表", "0", "00000"},
        {"1髙", "0", "00000"},   {"A-", "9", "01011"},   {"A\x81", "", "01111"}, {"\x81\x30", "0", "00000"},
    };
    for (const Case& c : cases) {
        const bool results[] = {checker.CheckTypeHalfNum(c.text), checker.CheckTypeHalfCharBig(c.text),
                                checker.CheckTypeHalfNumCharBig(c.text),
                                CharDataChecker().CheckTypeHalfNumCharBig(c.text),
                                checker.CheckTypeHalfNumCharBigEx(c.text, c.other)};
        std::string got;
        for (bool r : results) got += r ? '1' : '0';
        EXPECT_EQ(got, c.expected) << rz::toUtf8(c.text) << " " << c.other;
    }
    // The 8.3 form of the naming check, runs and the first upper-case run of a rule.
    EXPECT_TRUE(checker.check83Format("ABCDEFGH.JPEG"));
    EXPECT_TRUE(checker.check83Format("ABCDEFGHIJ"));
    EXPECT_TRUE(checker.check83Format(".JPG"));
    EXPECT_FALSE(checker.check83Format("ABCDEFGHI.JPG"));
    EXPECT_FALSE(checker.check83Format("A.B.C"));
    EXPECT_FALSE(checker.check83Format("A.JPEGS"));
    const NamingChecker::ChgStringList runs = checker.getChgString("AAB_nnCn", false);
    // A run is a repeat of one letter, stored with its start and length, so AAB gives AA at 0 and
    // B at 2. The underscore belongs to neither list; with true the lower-case runs come back, nn
    // at 4 and n at 7.
    EXPECT_EQ(runs, (NamingChecker::ChgStringList{{"AA", {0, 2}}, {"B", {2, 1}}, {"C", {6, 1}}}));
    EXPECT_EQ(checker.getChgString("AAB_nnCn", true), (NamingChecker::ChgStringList{{"nn", {4, 2}}, {"n", {7, 1}}}));
    int position = 0;
    int length = 0;
    // Here different capitals stay together: ABC begins at 2 with length 3, and the later D is
    // ignored. When there is no capital, both outputs become -1.
    EXPECT_EQ(checker.getFixedString("xxABCyyD", position, length), "ABC");
    EXPECT_EQ(position, 2);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(checker.getFixedString("abc", position, length), "");
    EXPECT_EQ(position, -1);
    EXPECT_EQ(length, -1);
}

TEST_F(MoldoNamingChecker, CheckTypesRowsAndNamesOfObjects) {
    const Row rule{{"命名規則", "Annn"}, {"nnn", "N"}};
    auto typed = [&](const char* type, const char* target = nullptr) {
        Row row{{"項目名", "名"}, {"チェックタイプ", type}};
        row.insert(row.end(), rule.begin(), rule.end());
        // A row without this entry applies to whichever object it meets; with it, the row counts
        // only for objects of that kind.
        if (target) row.push_back({"チェック対象", target});
        return row;
    };
    std::vector<Finding> findings;
    // "D": an empty value ends the whole check; reports made before it stay.
    EXPECT_TRUE(runChecker<NamingChecker>(indexRule, dataRecord("<名>B123</名><名></名><名>X</名>"), {typed("D"), typed("")}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{named("B123", "4")}));
    // Empty and "F" types skip an empty value and check the next; "F" checks the 8.3 form only.
    EXPECT_FALSE(runChecker<NamingChecker>(indexRule, dataRecord("<名></名><名>X</名><名>ABCDEFGHI.J</名>"), {typed(""), typed("F")}, findings));
    // ABCDEFGHI.J appears twice because both rows refuse its nine characters before the point. X
    // is reported by the first row alone, as it satisfies the 8.3 form.
    EXPECT_EQ(findings, (std::vector<Finding>{named("X", "4"), named("ABCDEFGHI.J", "2"), named("ABCDEFGHI.J", "2")}));
    // An unknown type checks nothing; rows of other kinds are skipped.
    EXPECT_TRUE(runChecker<NamingChecker>(indexRule, dataRecord("<名>X</名>"), {typed("Z"), typed("", "9999")}, findings));
    // findings still held the three entries of the previous run when it was passed in, so this
    // also relies on runChecker starting the list anew.
    EXPECT_TRUE(findings.empty());
    // An object without XML data is checked by its own name.
    IRoroz* folder = objects->create(ROROZ_TYPE{product, kDataFolder, ROLE_FOLDER}, 0);
    folder->setName("DATAFOLDER.XYZ");
    EXPECT_FALSE(runChecker<NamingChecker>(indexRule, folder, {typed("F", "1203")}, findings));
    // The ten characters before the point break the 8.3 form. The finding keeps the row's item
    // name, although the checked text came from the object.
    EXPECT_EQ(findings, (std::vector<Finding>{named("DATAFOLDER.XYZ", "2")}));
}

TEST_F(MoldoNamingChecker, DrawingNamesAgainstTheDrawingRule) {
    // The rule is read by position: D0PL001Z gives D for a, 0 for n, PL for bb, 001 for mmm and Z
    // for k. The extension is not part of it, and a name may have none.
    const Row row{{"項目名", "図面"}, {"命名規則", "anbbmmmk"}, {"mmm", "N"}};
    // The class on k makes that last position count: D0PL001, where it is missing, and D0PL001Z,
    // where it is no number, both fail here, though both pass the row above.
    const Row classed{{"項目名", "図面"}, {"命名規則", "anbbmmmk"}, {"mmm", "N"}, {"k", "N"}};
    const Row twoLetters{{"項目名", "図面"}, {"命名規則", "aanbbmmm"}};
    struct Case {
        Row row;
        const char* name;
        std::vector<const char*> numbers;
    };
    // Message 1 appears at most once for a name. X0PL001ZZ.P21 breaks the drawing rule and, with
    // nine characters before the point, the 8.3 form, so it gets 1 and then 2; the order counts in
    // the comparison. Unlike the fixed parts of the plain naming rules, lower-case letters such as
    // pl are refused.
    const Case cases[] = {
        {row, "D0PL001Z.P21", {}},           {row, "D0PF001Z.P21", {}},      {row, "X0PL001Z.P21", {"1"}},
        {row, "D0XX001Z.P21", {"1"}},        {row, "D0PL0A1Z.P21", {"1"}},   {row, "D0PL001Z", {}},
        {row, "D0PL001ZZ.P21", {"2"}},       {row, "X0PL001ZZ.P21", {"1", "2"}}, {row, "D0", {"1"}},
        {row, "D0PL001", {}},                {classed, "D0PL001", {"1"}},    {classed, "D0PL001Z", {"1"}},
        {twoLetters, "SX0PL001", {}},        {twoLetters, "dX0PL001", {"1"}}, {row, "S0pl001Z", {"1"}},
        {{{"項目名", "図面"}, {"命名規則", "nbbmmm"}}, "0PL001", {"1"}},
    };
    for (const Case& c : cases) {
        std::vector<Finding> expected;
        for (const char* number : c.numbers) expected.push_back(drawing(c.name, number));
        EXPECT_EQ(cad(c.row, std::string("<図面>") + c.name + "</図面>"), expected) << c.name;
    }
    // Empty values are skipped; each element of the name is checked.
    EXPECT_EQ(cad(row, "<図面></図面><図面>X0PL001Z.P21</図面><図面>D0PL001ZZ.P21</図面>"),
              (std::vector<Finding>{drawing("X0PL001Z.P21", "1"), drawing("D0PL001ZZ.P21", "2")}));
    // Without a CAD definition master every drawing kind fails.
    SPEC_INFO info = specInfo(kSubControl);
    IRule* withoutDefinitions = rules->loadRule(kSpecClass, &info);
    ASSERT_NE(withoutDefinitions, nullptr);
    // The same name passes under indexRule in the first case above, so the warning comes from the
    // rule and not from the name.
    EXPECT_EQ(cad(row, "<図面>D0PL001Z.P21</図面>", withoutDefinitions), (std::vector<Finding>{drawing("D0PL001Z.P21", "1")}));
}

TEST_F(MoldoNamingChecker, DrawingRowsByKindAndObjectsWithoutXmlData) {
    const Row other{{"項目名", "図面"}, {"命名規則", "anbbmmmk"}, {"チェック対象", "9999"}};
    const Row mine{{"項目名", "図面"}, {"命名規則", "anbbmmmk"}, {"チェック対象", "1204"}};
    std::vector<Finding> findings;
    // The row for kind 9999 is passed over without ending the check, and the one for 1204 after it
    // yields the single finding.
    EXPECT_FALSE(runChecker<CADNamingChecker>(indexRule, dataRecord("<図面>X0PL001Z.P21</図面>"), {other, mine}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{drawing("X0PL001Z.P21", "1")}));
    // A targeted object without XML data ends the check with false; later rows are not checked.
    IRoroz* file = objects->create(ROROZ_TYPE{product, kDataRecord, ROLE_REALFILE}, 0);
    EXPECT_FALSE(runChecker<CADNamingChecker>(indexRule, file, {mine, other}, findings));
    EXPECT_TRUE(runChecker<CADNamingChecker>(indexRule, file, {other}, findings));
    EXPECT_TRUE(runChecker<CADNamingChecker>(indexRule, file, {}, findings));
    EXPECT_TRUE(findings.empty());
}
