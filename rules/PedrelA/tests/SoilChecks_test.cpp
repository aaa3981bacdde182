// The soil-test pack's checks of data folders and its relation: the folder-name rule beside the
// engine's naming check (an eight-character name ends in "A"; the first name that breaks it is the
// one finding), the range check of a data folder's latitude and longitude computed from degrees,
// minutes and seconds, and a data folder taking part in a relation whatever the master says.
#include "SoilFixture.h"

#include <pedrela/NamingBoringTestChecker.h>
#include <pedrela/NumRangeBoringTestChecker.h>
#include <pedrela/RelateExtend.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckMessage.h>
#include <moldo/RuleImpl.h>

#include <brume/IMaster.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>

#include <testkit/testkit.h>
#include <win32/path.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace pa = mlit_doboku_kouji_BORING_TEST_H15_07;
using rulepack_test::Finding;
using rulepack_test::makeParam;
using rulepack_test::messageOf;
using rulepack_test::Row;
using soil_test::folderRecord;
using soil_test::Place;

class NamingProbe : public pa::NamingBoringTestChecker {
public:
    NamingProbe(IRule* rule, const std::vector<Row>& rows) : pa::NamingBoringTestChecker(rule, new CheckErrReporterImpl()) {
        // The rows are set during construction, so a probe is ready for check at once.
        setParam(makeParam(rows));
    }
    using pa::NamingBoringTestChecker::checkFolderA;
};

class RangeProbe : public pa::NumRangeBoringTestChecker {
public:
    RangeProbe(IRule* rule, const std::vector<Row>& rows) : pa::NumRangeBoringTestChecker(rule, new CheckErrReporterImpl()) {
        setParam(makeParam(rows));
    }
    using pa::NumRangeBoringTestChecker::isRuleCheck;
};

// The order matters: a test below reaches the target kind as element 2 and overwrites it. 命名規則
// occurs three times, one entry for each allowed pattern, so the row cannot become a map with
// unique keys.
const Row kFolderNames = {{"項目名", "フォルダ名"}, {"チェックタイプ", ""}, {"チェック対象", "5018"},
                          {"命名規則", "BRGnnnn"},   {"命名規則", "BRGnnnnA"},  {"命名規則", "SITnnnn"},
                          {"nnnn", "N"}};

Place at(const std::string& degrees, const std::string& minutes = "30", const std::string& seconds = "0") {
    Place place;
    place.latitude[0] = degrees;
    place.latitude[1] = minutes;
    place.latitude[2] = seconds;
    return place;
}

class SoilChecks : public soil_test::SoilFixture {
protected:
    Finding folderFinding(const std::string& value) {
        return Finding{"フォルダ名", value, Evaluation::Error, messageOf("命名チェック", "7", "フォルダ名")};
    }
};

}  // namespace

TEST_F(SoilChecks, AnEightCharacterFolderNameEndsInA) {
    NamingProbe checker(soil, {kFolderNames});
    const struct {
        const char* value;
        bool passes;
    } values[] = {
        {"BRG0001A", true}, {"BRG0003B", false}, {"BRG0001", true}, {"BRG00001", false},
        {"BRG0001AB", true}, {"BRGア001A", true}, {"BRG0001ア", false}, {"", true},
    };
    // Only names of exactly eight characters are judged: BRG00001 fails for its last character,
    // while seven or nine characters pass here whatever they end in. The length counts characters,
    // not bytes: BRG0001ア has eight and fails, though it takes more than eight bytes in Shift_JIS
    // or UTF-8.
    for (const auto& v : values) EXPECT_EQ(checker.checkFolderA(v.value), v.passes) << v.value;
}

TEST_F(SoilChecks, TheFirstFolderNameThatBreaksTheRuleIsTheOneFinding) {
    // The last case holds two names that break the rule, but checking stops at BRG0003B and
    // BRG0004C is not reported.
    const struct {
        const char* name;
        std::string record;
        bool passes;
        std::vector<Finding> findings;
    } cases[] = {
        {"a boring", folderRecord("BRG0001"), true, {}},
        {"an existing borehole", folderRecord("BRG0002A"), true, {}},
        {"a site", folderRecord("SIT0001"), true, {}},
        {"no A", folderRecord("BRG0003B"), false, {folderFinding("BRG0003B")}},
        {"two bad names", "<試験情報><フォルダ名>BRG0003B</フォルダ名><フォルダ名>BRG0004C</フォルダ名></試験情報>", false,
         {folderFinding("BRG0003B")}},
    };
    for (const auto& c : cases) {
        NamingProbe checker(soil, {kFolderNames});
        // The names judged are those in the record. The object itself is called F in every case,
        // and that has no effect.
        EXPECT_EQ(checker.check(dataFolder(c.record, "F")), c.passes) << c.name;
        EXPECT_EQ(takeFindings(), c.findings) << c.name;
    }

    // a row for other kinds leaves data folders to the engine's check; other kinds pass the rule
    Row elsewhere = kFolderNames;
    // Element 2 is the target kind; with 5016 there, the row no longer covers data folders of kind
    // 5018.
    elsewhere[2].second = "5016";
    NamingProbe other(soil, {elsewhere});
    EXPECT_TRUE(other.check(dataFolder(folderRecord("BRG0003B"), "F")));
    IRoroz* list = object(5016, ROLE_REALFILE, "BRG0003B", nullptr);
    NamingProbe checker(soil, {kFolderNames});
    EXPECT_TRUE(checker.check(list));
    EXPECT_TRUE(takeFindings().empty());
    // a data folder without its record
    EXPECT_FALSE(checker.check(object(5018, ROLE_FOLDER, "BRG0001", nullptr)));
    EXPECT_TRUE(takeFindings().empty());
}

TEST_F(SoilChecks, WithoutTheErrorMessageMasterTheFindingHasNoText) {
    const std::string path = rz::join(masterFolder, "CONF/ERRMSG.XML");
    // A well-formed file without any messages, so loading it succeeds and only the lookup of the
    // text comes up empty.
    rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<nothing/>\r\n");
    // If the switch failed, the rest would run against the former messages, so the test ends here.
    ASSERT_TRUE(commonMasters->setMasterType(7, path));
    // Without this, texts cached from the former master could still be served.
    CheckMessage::clearCache();
    NamingProbe checker(soil, {kFolderNames});
    EXPECT_FALSE(checker.check(dataFolder(folderRecord("BRG0003B"), "F")));
    // The finding survives the missing text: item, value and grade are kept, and only the message
    // is empty.
    EXPECT_EQ(takeFindings(), (std::vector<Finding>{Finding{"フォルダ名", "BRG0003B", Evaluation::Error, ""}}));
}

TEST_F(SoilChecks, LatitudeAndLongitudeAreComputedFromDegreesMinutesAndSeconds) {
    const Row latitude = {{"項目名", "緯度"}, {"チェック対象", "5018"}, {"数値下限", "20"}, {"数値上限", "46"}};
    const Row longitude = {{"項目名", "経度"}, {"チェック対象", "5018"}, {"数値下限", "122"}, {"数値上限", "154"}};
    const Row height = {{"項目名", "標高"}, {"チェック対象", "5018"}, {"数値下限", "0"}, {"数値上限", "10"}};
    // Message 1 reports a value above the upper bound and names that bound. Message 2, used below,
    // does the same for the lower one.
    const auto above = [](const std::string& item, const std::string& value, const std::string& bound) {
        return Finding{item, value, Evaluation::Error, messageOf("数値範囲チェック", "1", bound)};
    };
    // Only the degrees change. The remaining .75 of the expected 155.75 comes from the minutes and
    // seconds Place starts with.
    Place east = at("35");
    east.longitude[0] = "155";
    // The value is degrees + minutes/60 + seconds/3600, written with eight decimals: 50 degrees 30
    // minutes give 50.50000000, above 46. Degrees that cannot be used, "abc" or "1e999", count as
    // 0, which leaves 0.50000000, below 20. Empty minutes count as 0 as well, and 35 stays in
    // range. The height breaks its bound in every case and appears as written, 12.30, which shows
    // that ordinary items are still checked after the computed ones.
    const struct {
        const char* name;
        Place place;
        std::vector<Finding> findings;
    } cases[] = {
        {"inside", at("35"), {above("標高", "12.30", "10")}},
        {"north of the range", at("50"), {above("緯度", "50.50000000", "46"), above("標高", "12.30", "10")}},
        {"east of the range", east, {above("経度", "155.75000000", "154"), above("標高", "12.30", "10")}},
        {"degrees that are no number", at("abc"),
         {Finding{"緯度", "0.50000000", Evaluation::Error, messageOf("数値範囲チェック", "2", "20")}, above("標高", "12.30", "10")}},
        {"degrees beyond every number", at("1e999"),
         {Finding{"緯度", "0.50000000", Evaluation::Error, messageOf("数値範囲チェック", "2", "20")}, above("標高", "12.30", "10")}},
        {"no minutes", at("35", ""), {above("標高", "12.30", "10")}},
    };
    for (const auto& c : cases) {
        RangeProbe checker(soil, {latitude, longitude, height});
        checker.check(dataFolder(folderRecord("BRG0001", c.place), "BRG0001"));
        EXPECT_EQ(takeFindings(), c.findings) << c.name;
    }
    RangeProbe checker(soil, {latitude});
    // A data folder without its record passes here, whereas the naming check answers false for it.
    EXPECT_TRUE(checker.check(object(5018, ROLE_FOLDER, "BRG0001", nullptr)));
    EXPECT_TRUE(takeFindings().empty());
    // 7 is none of the expected answers, so a call that left index alone would show.
    int index = 7;
    EXPECT_TRUE(checker.isRuleCheck("緯度", index));
    EXPECT_EQ(index, 0);
    // True although this checker has no row for the longitude: the answer depends on the item
    // name, not on the loaded rows. The index is 0 for latitude, 1 for longitude and -1 for other
    // names, including the parts such as 緯度_度.
    EXPECT_TRUE(checker.isRuleCheck("経度", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(checker.isRuleCheck("緯度_度", index));
    EXPECT_EQ(index, -1);
}

TEST_F(SoilChecks, ADataFolderTakesPartInARelationWhateverTheMasterSays) {
    RuleImpl* boring = loadBoringRule();
    ASSERT_NE(boring, nullptr);
    pa::RelateExtend relation(soil);
    // Neither an acceptor nor a master is set at this point, and kind 5018 is accepted all the
    // same.
    EXPECT_TRUE(relation.typeCheck(ROROZ_TYPE{product, 5018, 0}, nullptr));
    IRoroz* record = boringObject(boring_test::boringRecord("1"), "/M/BORING/DATA/BED0001.XML");
    ASSERT_NE(record, nullptr);
    // The next two calls ask about other kinds, where the acceptor and the master do count.
    relation.setAcceptor(record);
    // the boring logs' master relates columnar sections to a boring record, not list files
    EXPECT_TRUE(relation.typeCheck(ROROZ_TYPE{product, 5007, 0}, boring->getMaster(102)));
    // The counterpart to the data folder: with the same acceptor and master, typeCheck can refuse
    // a kind.
    EXPECT_FALSE(relation.typeCheck(ROROZ_TYPE{product, 5016, 0}, boring->getMaster(102)));
    // The folder's record names BED0001.XML, the file name at the end of the boring record's path.
    IRoroz* folder = dataFolder(folderRecord("BRG0001", Place(), "BED0001.XML"), "BRG0001");
    EXPECT_TRUE(relation.doRelate(folder, nullptr));
    // The cast to a reference throws std::bad_cast if the role is of another class, so no null
    // check is needed.
    const std::list<IRoroz*>& related = dynamic_cast<RorozRelate&>(record->getRole(ROLE_RELATE)).getRelateList();
    // The list must hold the folder once and nothing else.
    EXPECT_EQ(related, std::list<IRoroz*>{folder});
}
