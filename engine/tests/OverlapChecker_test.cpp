// The overlap checker (check id 1) on records collected in the tests, then its action: repeats
// across objects ("N"), inside one object ("R"), and serial numbers ("S", "S+") with their start
// and gaps.
#include "CheckerFixture.h"

#include <moldo/OverlapChecker.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kOverlap = "重複データチェック";

// A record as the check list keeps it: object id, file name, item, content and message.
typedef std::vector<std::string> Line;

class MoldoOverlapChecker : public CheckerFixture {
protected:
    // The checker with the rows, fed the records of the values given per object, run once.
    std::vector<Line> run(const std::vector<Row>& rows, const std::vector<std::string>& records, unsigned int kind = kDataFolder) {
        OverlapChecker checker(indexRule, new CheckErrReporterImpl);
        checker.setParam(makeParam(rows));
        objectsMade.clear();
        for (const std::string& elements : records) {
            objectsMade.push_back(builder->makeRecord(kind, "<r>" + elements + "</r>", 0, 0, "R" + std::to_string(objectsMade.size())));
            checker.appentTarget(objectsMade.back());
        }
        EXPECT_TRUE(checker.action());
        std::vector<Line> lines;
        for (CapturedEvent& event : takeReports()) {
            lines.push_back({event.record["ObjectID"], event.record["ファイル名"], event.record["項目名"], event.record["要素内容"],
                             event.record["メッセージ"]});
        }
        return lines;
    }

    // A finding to expect: for the object at `object`, or, with -1, a serial-number finding (it
    // names the first object and its kind's regulation).
    struct Expected {
        int object;
        const char* item;
        const char* content;
        const char* number;
    };
    std::vector<Line> lines(const std::vector<Expected>& expected) const {
        std::vector<Line> out;
        for (const Expected& e : expected) {
            const bool serial = e.object < 0;
            IRoroz* object = objectsMade.at(serial ? 0 : static_cast<size_t>(e.object));
            out.push_back({std::to_string(object->getID()), serial ? "DATA" : object->getName(), e.item, e.content,
                           serial ? messageOf(kOverlap, e.number) : messageOf(kOverlap, e.number, {e.item})});
        }
        return out;
    }

    std::vector<IRoroz*> objectsMade;
};

Row rule(const char* item, const char* type) { return Row{{"項目名", item}, {"チェックタイプ", type}}; }

}  // namespace

TEST_F(MoldoOverlapChecker, RepeatsAndSerialNumbers) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::vector<std::string> records;
        std::vector<Expected> expected;
    };
    const Case cases[] = {
        {"N A,B,A", {rule("P", "N")}, {"<P>A</P>", "<P>B</P>", "<P>A</P>"}, {{2, "P", "A", "2"}}},
        // Element names keep their values apart; the same value under another name is no repeat.
        {"N two elements", {rule("P", "N"), rule("Q", "N")}, {"<P>A</P><Q>B</Q>", "<P>B</P><Q>A</Q>", "<Q>A</Q>"},
         {{2, "Q", "A", "2"}}},
        {"N empty values", {rule("P", "N")}, {"<P></P>", "<P></P>"}, {}},
        {"R", {rule("P", "R")}, {"<P>X</P><P>Y</P><P>X</P><P>X</P>", "<P></P><P></P><P>Z</P><P>Z</P>"}, {{0, "P", "X", "3"}}},
        {"other letters", {rule("P", "n"), rule("P", "")}, {"<P>A</P>", "<P>A</P>"}, {}},
        {"S 1,2,3", {rule("P", "S")}, {"<P>1</P>", "<P>2</P>", "<P>3</P>"}, {}},
        {"S 1,3", {rule("P", "S")}, {"<P>1</P>", "<P>3</P>"}, {}},
        {"S 2,3", {rule("P", "S")}, {"<P>2</P>", "<P>3</P>"}, {{-1, "P", "", "1"}}},
        {"S+ 1,2,4", {rule("P", "S+")}, {"<P>1</P>", "<P>2</P>", "<P>4</P>"}, {{-1, "P", "", "4"}}},
        {"S+ 2,3", {rule("P", "S+")}, {"<P>2</P>", "<P>3</P>"}, {{-1, "P", "", "1"}, {-1, "P", "", "4"}}},
        {"S+ 01,2", {rule("P", "S+")}, {"<P>01</P>", "<P>2</P>"}, {}},
        {"S+ 1,2,2", {rule("P", "S+")}, {"<P>1</P>", "<P>2</P>", "<P>2</P>"}, {{2, "P", "2", "3"}, {-1, "P", "", "4"}}},
        {"S and S+ share the list", {rule("P", "S"), rule("Q", "S+")}, {"<P>1</P>", "<Q>2</Q>", "<Q>3</Q>"}, {}},
        {"S and S+ report their own item", {rule("P", "S"), rule("Q", "S+")}, {"<P>2</P>", "<Q>4</Q>"},
         {{-1, "P", "", "1"}, {-1, "Q", "", "4"}}},
        {"no serial rules", {rule("P", "N")}, {"<P>5</P>"}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Line> got = run(c.rows, c.records);
        EXPECT_EQ(got, lines(c.expected)) << c.name;
    }
}

TEST_F(MoldoOverlapChecker, ValuesThatCannotBeCheckedFailTheObject) {
    OverlapChecker checker(indexRule, new CheckErrReporterImpl);
    checker.setParam(makeParam({rule("P", "N")}));
    EXPECT_FALSE(checker.check(builder->makeRecord(kDataFolder, "<r><P></P></r>")));
    EXPECT_FALSE(checker.check(objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0)));
    EXPECT_TRUE(checker.check(builder->makeRecord(kDataFolder, "<r><P>A</P></r>")));
    // Without objects the action has nothing to report.
    OverlapChecker empty(indexRule, new CheckErrReporterImpl);
    empty.setParam(makeParam({rule("P", "S+")}));
    EXPECT_TRUE(empty.action());
    EXPECT_TRUE(takeReports().empty());
}
