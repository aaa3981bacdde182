// The ordering documents' overlap checker (a last checker) on Dm objects made on the shared
// fixture, collected and then run once: repeats across objects ("N"), inside one object ("R"),
// and serial numbers ("S", "S+") with their start and gaps, found at the end of the run.
#include "DmCheckerFixture.h"

#include <moldo/DmOverlapChecker.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kOverlap = "重複データチェック";

// A record as the check list keeps it: object id, medium, file name, item, content and message.
typedef std::vector<std::string> Line;

class OpenDmOverlapChecker : public DmOverlapChecker {
public:
    using DmOverlapChecker::DmOverlapChecker;
    using DmOverlapChecker::getStructMasterOperator;
    using DmOverlapChecker::isEqual;
};

class MoldoDmOverlapChecker : public DmCheckerFixture {
protected:
    // Management-file objects (their kind's regulation is INDEX_T.XML) with the values, collected
    // by one checker with the rows and run once.
    std::vector<Line> run(const std::vector<Row>& rows, const std::vector<DmValues>& objects) {
        made.clear();
        std::vector<IRoroz*> targets;
        for (const DmValues& values : objects) {
            made.push_back(dmObject(kIndexFile, values));
            EXPECT_NE(made.back(), nullptr);
        }
        std::vector<Line> lines;
        for (CapturedEvent& event : runDmLastChecker<DmOverlapChecker>(rows, made)) {
            lines.push_back({event.record["ObjectID"], event.record["メディア番号"], event.record["ファイル名"],
                             event.record["項目名"], event.record["要素内容"], event.record["メッセージ"]});
        }
        return lines;
    }
    // A finding on the object at `index`, named by its content, made through the reporter.
    Line value(size_t index, const char* item, const char* content, const char* number) const {
        IRoroz* object = made.at(index);
        return {std::to_string(object->getID()), "", object->getName(), item, content,
                messageOf(kOverlap, number, {item})};
    }
    // An end-of-run finding: the first object and its kind's regulation.
    Line serial(const char* item, const char* number, const char* medium = "") const {
        return {std::to_string(made.at(0)->getID()), medium, "INDEX_T.XML", item, "", messageOf(kOverlap, number)};
    }

    std::vector<IRoroz*> made;
};

Row typed(const char* item, const char* type) { return {{"項目名", item}, {"チェックタイプ", type}}; }

}  // namespace

TEST_F(MoldoDmOverlapChecker, ValuesThatMustNotRepeat) {
    std::vector<Line> found;
    // "N": across objects, and across elements: a value is met once whatever element holds it.
    found = run({typed("件名", "N")}, {{{"件名", "A"}}, {{"件名", "B"}}, {{"件名", "A"}}});
    EXPECT_EQ(found, (std::vector<Line>{value(2, "件名", "A", "2")}));
    found = run({typed("件名", "N"), typed("発注者", "N")}, {{{"件名", "X"}, {"発注者", "X"}}, {{"発注者", ""}}});
    EXPECT_EQ(found, (std::vector<Line>{value(0, "発注者", "X", "2")}));
    // "R": one finding per object, naming the last value that repeats.
    IRoroz* record = dmObject(kDataRecord, {{"図面ファイル名", "X"}, {"図面ファイル名", "Y"},
                                            {"図面ファイル名", "X"}, {"図面ファイル名", "Y"}});
    ASSERT_NE(record, nullptr);
    const std::vector<CapturedEvent> reports = runDmLastChecker<DmOverlapChecker>({typed("図面ファイル名", "R")}, {record});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].record.at("要素内容"), "Y");
    EXPECT_EQ(reports[0].record.at("メッセージ"), messageOf(kOverlap, "3", {"図面ファイル名"}));
}

TEST_F(MoldoDmOverlapChecker, SerialNumbersStartAtOneAndRunWithoutGaps) {
    const Row continuous = typed("整理番号", "S+");
    std::vector<Line> found;
    // 1, 2, 2: the repeat, then a gap (three numbers, no 3).
    found = run({continuous}, {{{"整理番号", "1"}}, {{"整理番号", "2"}}, {{"整理番号", "2"}}});
    EXPECT_EQ(found, (std::vector<Line>{value(2, "整理番号", "2", "3"), serial("整理番号", "4")}));
    found = run({continuous}, {{{"整理番号", "1"}}, {{"整理番号", "2"}}, {{"整理番号", "4"}}});
    EXPECT_EQ(found, (std::vector<Line>{serial("整理番号", "4")}));
    // "S" does not look for gaps; no 1 is found.
    found = run({typed("整理番号", "S")}, {{{"整理番号", "2"}}, {{"整理番号", "3"}}});
    EXPECT_EQ(found, (std::vector<Line>{serial("整理番号", "1")}));
    // Serial numbers compare as whole numbers: 01 is 1.
    EXPECT_TRUE(run({continuous}, {{{"整理番号", "01"}}, {{"整理番号", "2"}}}).empty());
    // Empty values are no serial numbers; a row of another kind collects none, and the end of
    // the run finds no 1 (with no number there is no gap).
    Row other = continuous;
    other.push_back({"チェック対象", "9999"});
    found = run({continuous, other}, {{{"整理番号", ""}}, {{"整理番号", "5"}}});
    EXPECT_EQ(found, (std::vector<Line>{serial("整理番号", "1"), serial("整理番号", "4")}));
    found = run({other}, {{{"整理番号", "5"}}});
    EXPECT_EQ(found, (std::vector<Line>{serial("整理番号", "1")}));
}

TEST_F(MoldoDmOverlapChecker, EndOfRunFindingsNameTheFirstObject) {
    // The first object's medium is named.
    IRoroz* first = dmObject(kIndexFile, {{"整理番号", "2"}});
    ASSERT_NE(first, nullptr);
    setMedium(first, 3);
    made = {first};
    const std::vector<CapturedEvent> reports = runDmLastChecker<DmOverlapChecker>({typed("整理番号", "S")}, {first});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].record.at("CheckType"), "2");
    EXPECT_EQ(reports[0].record.at("メディア番号"), "3");
    EXPECT_EQ(reports[0].record.at("評価"), Evaluation::Error);
    EXPECT_EQ(reports[0].record.at("ファイル名"), "INDEX_T.XML");
    // With no object collected there is none.
    EXPECT_TRUE(runDmLastChecker<DmOverlapChecker>({typed("整理番号", "S")}, {}).empty());
    // An unreadable message master leaves the message empty and the repeat unreported.
    IRoroz* second = dmObject(kIndexFile, {{"整理番号", "2"}});
    useUnreadableMessageMaster();
    const std::vector<CapturedEvent> silent =
        runDmLastChecker<DmOverlapChecker>({typed("整理番号", "S")}, {first, second});
    ASSERT_EQ(silent.size(), 1u);
    EXPECT_EQ(silent[0].record.at("メッセージ"), "");
    // Without a structure master there is none either.
    indexRule->setMaster(MASTER_STRUCT, nullptr);
    EXPECT_TRUE(runDmLastChecker<DmOverlapChecker>({typed("整理番号", "S")}, {first}).empty());

    OpenDmOverlapChecker checker(indexRule, new DmCheckErrReporterImpl);
    checker.setParam(makeParam({typed("整理番号", "S")}));
    EXPECT_EQ(checker.getStructMasterOperator(), nullptr);
}

TEST_F(MoldoDmOverlapChecker, TheStructureMastersOperatorIsKeptAndSerialsCompareAsNumbers) {
    OpenDmOverlapChecker checker(indexRule, new DmCheckErrReporterImpl);
    checker.setParam(makeParam({typed("整理番号", "S")}));
    StructMasterOperator* structure = checker.getStructMasterOperator();
    EXPECT_NE(structure, nullptr);
    EXPECT_EQ(checker.getStructMasterOperator(), structure);
    EXPECT_TRUE(checker.isEqual({"3", "01"}, "1"));
    EXPECT_FALSE(checker.isEqual({"3", "x"}, "1"));
    // An object without XML data fails a row that targets it.
    EXPECT_FALSE(checker.check(dmObject(kDataFolder)));
}
