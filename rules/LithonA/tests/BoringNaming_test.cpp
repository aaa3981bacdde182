// The serial number in the names of boring data files (BEDnnnn, on the boring record) and columnar
// sections (BRGnnnn, through the relation to their boring record), before the engine's naming
// checks, by the rows of the check master.
#include "BoringFixture.h"

#include <lithona/BoringNamingChecker.h>

#include <moldo/CheckErrReporterImpl.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace lithon = mlit_doboku_sekkei_BORING_H15_07;
using boring_test::BoringFixture;
using boring_test::boringRecord;
using boring_test::message;
using boring_test::Report;
using moldo_test::makeParam;
using moldo_test::Row;

const char* const kDataFileText = "ファイル名のnnnn（BEDnnnn.拡張子）がボーリング連番と異なっています。";
const char* const kColumnarText = "ファイル名のnnnn（BRGnnnn.拡張子）がボーリング連番と異なっています。";

// The target number ties a row to one kind of record: 5005 for boring records, 5007 for what
// columnar() builds. With both rows loaded, an object is measured only by the row of its own
// number.
const Row kDataFiles = {{"項目名", "ボーリング交換用データファイル名"}, {"チェックタイプ", ""}, {"チェック対象", "5005"},
                        {"命名規則", "BEDnnnn.XML"}, {"nnnn", "N"}};
const Row kColumnar = {{"項目名", "電子柱状図ファイル名"}, {"チェックタイプ", ""}, {"チェック対象", "5007"},
                       {"命名規則", "BRGnnnn.PDF"}, {"nnnn", "N"}};

class BoringNaming : public BoringFixture {
protected:
    void SetUp() override {
        BoringFixture::SetUp();
        root();
    }
    // Each call builds a new checker and parameter, so the rows of one call cannot affect the
    // next. Taking the reports at the end also empties them, which lets one test run a failing
    // check and then expect an empty list. The checker's own return value is passed out only if
    // the caller gives a pointer for it.
    std::vector<Report> check(IRoroz* object, bool* result = nullptr, const std::vector<Row>& rows = {kDataFiles, kColumnar}) {
        lithon::BoringNamingChecker checker(nullptr, new CheckErrReporterImpl());
        checker.setParam(makeParam(rows));
        const bool passed = checker.check(object);
        if (result != nullptr) *result = passed;
        return takeReports();
    }
    // One record can hold several file name elements, and an empty string gives an empty element.
    // ROLE_RELATE has to be among the roles, because relate() fetches that role from both objects.
    IRoroz* columnar(const std::vector<std::string>& names) {
        std::string xml = "<電子柱状図>";
        for (const std::string& name : names) xml += "<電子柱状図ファイル名>" + name + "</電子柱状図ファイル名>";
        return builder->makeRecord(5007, xml + "</電子柱状図>", ROLE_REALFILE | ROLE_RELATE, 3, "BRG.PDF");
    }
    // The link is entered on both sides, so it can be followed from either object. The casts are
    // to references: a role of another type throws std::bad_cast instead of giving null.
    static void relate(IRoroz* a, IRoroz* b) {
        dynamic_cast<RorozRelate&>(a->getRole(ROLE_RELATE)).addRelate(b);
        dynamic_cast<RorozRelate&>(b->getRole(ROLE_RELATE)).addRelate(a);
    }
    static Report dataFile(const std::string& name) { return Report{Evaluation::Error, kDataFileText, "ボーリング交換用データファイル名", name}; }
    static Report drawing(const std::string& name) { return Report{Evaluation::Error, kColumnarText, "電子柱状図ファイル名", name}; }
};

TEST_F(BoringNaming, TheDataFilesNameCarriesItsRecordsSerialNumber) {
    const std::vector<Report> none;
    EXPECT_EQ(check(boringObject(boringRecord("12", {{"ボーリング交換用データファイル名", "BED0012.XML"}}))), none);
    EXPECT_EQ(check(boringObject(boringRecord("12", {{"ボーリング交換用データファイル名", "BED0013.XML"}}))),
              std::vector<Report>{dataFile("BED0013.XML")});
    // 012 and 0012 differ as texts but are both the number 12, so leading zeros on either side do
    // not count.
    EXPECT_EQ(check(boringObject(boringRecord("012", {{"ボーリング交換用データファイル名", "BED0012.XML"}}))), none);
    // a name that the engine's 8.3 test refuses has the engine's message only
    const std::vector<Report> twoDots = check(boringObject(boringRecord("1", {{"ボーリング交換用データファイル名", "BED0002.X.XML"}})));
    // The name also carries the wrong number, 2 against serial 1, so a single report proves that
    // the serial number check adds nothing to the engine's.
    ASSERT_EQ(twoDots.size(), 1u);
    EXPECT_EQ(twoDots[0].message, message("命名チェック", "2"));
    // three characters: no digits, the serial number 0 only
    std::vector<Report> shortName = check(boringObject(boringRecord("0", {{"ボーリング交換用データファイル名", "BED"}})));
    // Only the absence of the serial number report is asserted, since the engine may have findings
    // of its own about so short a name.
    EXPECT_EQ(std::count(shortName.begin(), shortName.end(), dataFile("BED")), 0);
    shortName = check(boringObject(boringRecord("1", {{"ボーリング交換用データファイル名", "BED"}})));
    EXPECT_EQ(std::count(shortName.begin(), shortName.end(), dataFile("BED")), 0) << "the engine's fixed-part test refuses it first";
}

TEST_F(BoringNaming, TheColumnarSectionsNameCarriesTheSerialNumberOfItsBoring) {
    const std::vector<Report> none;
    IRoroz* seven = boringObject(boringRecord("7"));
    IRoroz* eight = boringObject(boringRecord("8"));
    IRoroz* drawing7 = columnar({"BRG0007.PDF"});
    relate(drawing7, seven);
    EXPECT_EQ(check(drawing7), none);
    EXPECT_EQ(check(columnar({"BRG0007.PDF"})), none) << "related to no boring record";
    IRoroz* drawing8 = columnar({"BRG0007.PDF", "", "BRG0008.PDF"});
    relate(drawing8, eight);
    // Against serial 8 the first name gives 7 and is reported, the empty one is passed over and
    // the last one matches, so one bad name neither hides the others nor condemns them.
    EXPECT_EQ(check(drawing8), std::vector<Report>{drawing("BRG0007.PDF")});
}

TEST_F(BoringNaming, ObjectsNoRowTargetsAndObjectsWithoutRecord) {
    bool passed = false;
    IRoroz* record = boringObject(boringRecord("3", {{"ボーリング交換用データファイル名", "BED0004.XML"}}));
    // BED0004 against serial 3 would be a finding under the row for 5005. With only the 5007 row
    // loaded the object is not examined, and that counts as passed.
    EXPECT_EQ(check(record, &passed, {kColumnar}), std::vector<Report>{});
    EXPECT_TRUE(passed);
    IRoroz* bare = builder->makeRecord(5005, "<x/>", ROLE_REALFILE, 2, "BED0004.XML");
    bare->eraseRole(ROLE_XMLDATA);
    // Without its XML data there is no serial number to compare. The false return value is the
    // only sign of it, as no report is raised.
    EXPECT_EQ(check(bare, &passed), std::vector<Report>{});
    EXPECT_FALSE(passed);
}

}  // namespace
