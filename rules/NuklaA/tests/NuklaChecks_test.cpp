// The checks of the core photographs on photographs made as the reader makes them: the comparison
// with the related boring record (check id 8) in its three versions, the serial number in a
// photograph's name with the row search of the fixed parts (3), and the stylesheet of the core
// photograph management file whatever object is checked (14).
#include "BoringFixture.h"

#include <nuklaa/CompareBoringPicDataChecker.h>
#include <nuklaa/NamingBoringPicChecker.h>
#include <nuklaa/XslBoringPicChecker.h>
#include <nuklab/CompareBoringPicDataChecker.h>
#include <nuklac/CompareBoringPicDataChecker.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RuleImpl.h>

#include <garnox/CheckerParam.h>
#include <garnox/DataCheckMasterOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>
#include <garnox/WorkAreaManager.h>

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/path.h>

#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace a = mlit_doboku_kouji_BORING_PIC_H15_07;
namespace b = mlit_doboku_kouji_BORING_PIC_H16_06;
namespace c = mlit_doboku_kouji_BORING_PIC_H28_10;
using boring_test::BoringFixture;
using boring_test::boringRecord;
using boring_test::kCompareCategory;
using boring_test::message;
using boring_test::Report;
using moldo_test::makeParam;
using moldo_test::Row;

const char* const kSerialText = "ファイル名のnnnn（Dnnnnmmm.拡張子またはRnnnnmmm.拡張子）がボーリング連番と異なっています。";

std::string photoRecord(const std::map<std::string, std::string>& values) {
    std::map<std::string, std::string> v = {{"写真ファイル名", "D0001001.JPG"}, {"ボーリング名", "BV-1"},
                                            {"ボーリング連番", "1"}, {"コア上端深度", "0.00"}, {"コア下端深度", "5.00"}};
    for (const auto& value : values) v[value.first] = value.second;
    std::string xml = "<デジタルコア写真情報>";
    for (const char* name : {"写真ファイル名", "ボーリング名", "ボーリング連番", "コア上端深度", "コア下端深度"}) {
        xml += v[name].empty() ? "<" + std::string(name) + "/>" : "<" + std::string(name) + ">" + v[name] + "</" + name + ">";
    }
    return xml + "</デジタルコア写真情報>";
}

Row compareRow(const std::string& item, const std::string& compared, const std::string& method) {
    return {{"チェック対象項目名", item}, {"比較対象項目名", compared}, {"比較方法", method}, {"チェック対象", "5011"}};
}

class NuklaChecks : public BoringFixture {
protected:
    void SetUp() override {
        BoringFixture::SetUp();
        root();
    }
    IRoroz* photo(const std::map<std::string, std::string>& values = {}, IRoroz* boring = nullptr) {
        IRoroz* object = builder->makeRecord(5011, photoRecord(values), ROLE_REALFILE | ROLE_RELATE, 2, "D.JPG");
        if (boring != nullptr) {
            dynamic_cast<RorozRelate&>(object->getRole(ROLE_RELATE)).addRelate(boring);
            dynamic_cast<RorozRelate&>(boring->getRole(ROLE_RELATE)).addRelate(object);
        }
        return object;
    }
    template <class Checker>
    std::vector<Report> run(IRoroz* object, const std::vector<Row>& rows, bool* result = nullptr) {
        Checker checker(nullptr, new CheckErrReporterImpl());
        checker.setParam(makeParam(rows));
        const bool passed = checker.check(object);
        if (result != nullptr) *result = passed;
        return takeReports();
    }
    static Report compare(const char* evaluation, const char* number, const std::string& item, const std::string& value) {
        return Report{evaluation, message(kCompareCategory, number), item, value};
    }
};

TEST_F(NuklaChecks, TheCoresLowerDepthAgainstItsBoringInEachVersion) {
    IRoroz* boring = boringObject(boringRecord("1", {{"掘進長", "10.0/12.30"}}));
    IRoroz* deep = photo({{"コア下端深度", "12.5"}}, boring);
    const std::vector<Row> drilled = {compareRow("コア下端深度", "掘進長", "<=")};
    EXPECT_EQ(run<a::CompareBoringPicDataChecker>(deep, drilled), (std::vector<Report>{compare(Evaluation::Warning, "8", "コア下端深度", "12.5")}));
    EXPECT_EQ(run<b::CompareBoringPicDataChecker>(deep, drilled), (std::vector<Report>{compare(Evaluation::Error, "8", "コア下端深度", "12.5")}));
    // October 2016 compares with the total length bored, which the boring record must hold
    EXPECT_EQ(run<c::CompareBoringPicDataChecker>(deep, drilled), std::vector<Report>{});
    IRoroz* withTotal = builder->makeRecord(5005, "<ボーリング情報><ボーリング連番>3</ボーリング連番><総削孔長>12.30</総削孔長>"
                                                  "</ボーリング情報>",
                                            ROLE_RELATE, 2, "BED0003.XML");
    IRoroz* deep3 = photo({{"コア下端深度", "12.5"}, {"ボーリング連番", "3"}}, withTotal);
    EXPECT_EQ(run<c::CompareBoringPicDataChecker>(deep3, {compareRow("コア下端深度", "総削孔長", "<=")}),
              (std::vector<Report>{compare(Evaluation::Error, "21", "コア下端深度", "12.5")}));
    EXPECT_EQ(run<c::CompareBoringPicDataChecker>(photo({{"コア下端深度", "12.0"}}, withTotal),
                                                  {compareRow("コア下端深度", "総削孔長", "<=")}),
              std::vector<Report>{});
    // a method the comparison does not know fails; a pair the table lacks gives nothing
    EXPECT_EQ(run<a::CompareBoringPicDataChecker>(photo({{"コア下端深度", "5.00"}}, boring), {compareRow("コア下端深度", "掘進長", "=")}),
              (std::vector<Report>{compare(Evaluation::Warning, "8", "コア下端深度", "5.00")}));
    EXPECT_EQ(run<a::CompareBoringPicDataChecker>(deep, {compareRow("コア上端深度", "掘進長", "<=")}), std::vector<Report>{});
}

TEST_F(NuklaChecks, OwnDepthsNameAndSerialNumber) {
    IRoroz* boring = boringObject(boringRecord("7", {{"ボーリング名", "BV-7"}}));
    const std::vector<Row> own = {compareRow("コア下端深度", "コア上端深度", ">")};
    EXPECT_EQ(run<a::CompareBoringPicDataChecker>(photo({{"コア上端深度", "2.0"}, {"コア下端深度", "3.0"}}, boring), own),
              std::vector<Report>{});
    EXPECT_EQ(run<a::CompareBoringPicDataChecker>(photo({{"コア上端深度", "3.0"}, {"コア下端深度", "2.0"}}, boring), own),
              (std::vector<Report>{compare(Evaluation::Error, "20", "コア下端深度", "2.0")}));
    // the later versions do not compare a photograph's own depths
    EXPECT_EQ(run<b::CompareBoringPicDataChecker>(photo({{"コア上端深度", "3.0"}, {"コア下端深度", "2.0"}}, boring), own),
              std::vector<Report>{});
    const std::vector<Row> same = {compareRow("ボーリング名", "ボーリング名", ""), compareRow("ボーリング連番", "ボーリング連番", "")};
    EXPECT_EQ(run<a::CompareBoringPicDataChecker>(photo({{"ボーリング名", "BV-7"}, {"ボーリング連番", "007"}}, boring), same),
              std::vector<Report>{});
    EXPECT_EQ(run<c::CompareBoringPicDataChecker>(photo({{"ボーリング名", "BV－7"}, {"ボーリング連番", "8"}}, boring), same),
              (std::vector<Report>{compare(Evaluation::Error, "9", "ボーリング名", "BV－7"), compare(Evaluation::Error, "10", "ボーリング連番", "8")}));
}

TEST_F(NuklaChecks, MissingRelationsAndRecords) {
    const std::vector<Row> rows = {compareRow("コア下端深度", "掘進長", "<="), compareRow("ボーリング名", "ボーリング名", "")};
    // related to no boring record: nothing to compare
    EXPECT_EQ(run<a::CompareBoringPicDataChecker>(photo(), rows), std::vector<Report>{});
    // no relation role: each comparison fails
    IRoroz* loose = builder->makeRecord(5011, photoRecord({}), ROLE_REALFILE, 2, "D.JPG");
    EXPECT_EQ(run<a::CompareBoringPicDataChecker>(loose, rows),
              (std::vector<Report>{compare(Evaluation::Warning, "8", "コア下端深度", "5.00"), compare(Evaluation::Error, "9", "ボーリング名", "BV-1")}));
    // no record: the check ends with false
    bool passed = true;
    IRoroz* bare = builder->makeRecord(5011, "<x/>", ROLE_RELATE, 2, "D.JPG");
    bare->eraseRole(ROLE_XMLDATA);
    EXPECT_EQ(run<a::CompareBoringPicDataChecker>(bare, rows, &passed), std::vector<Report>{});
    EXPECT_FALSE(passed);
}

const Row kPhotoNames = {{"項目名", "写真ファイル名"}, {"チェックタイプ", ""}, {"チェック対象", "5011"},
                         {"命名規則", "Dnnnnmmm.JPG"}, {"nnnn", "N"}, {"mmm", "N"}};

TEST_F(NuklaChecks, APhotographsNameCarriesTheSerialNumberOfItsBoring) {
    IRoroz* seven = boringObject(boringRecord("7"));
    IRoroz* eight = boringObject(boringRecord("8"));
    bool passed = false;
    EXPECT_EQ(run<a::NamingBoringPicChecker>(photo({{"写真ファイル名", "D0007001.JPG"}}, seven), {kPhotoNames}, &passed),
              std::vector<Report>{});
    EXPECT_TRUE(passed);
    EXPECT_EQ(run<a::NamingBoringPicChecker>(photo({{"写真ファイル名", "D0007001.JPG"}}, eight), {kPhotoNames}, &passed),
              (std::vector<Report>{{Evaluation::Error, kSerialText, "写真ファイル名", "D0007001.JPG"}}));
    EXPECT_FALSE(passed);
    // not related, or an empty name: nothing to test
    EXPECT_EQ(run<a::NamingBoringPicChecker>(photo({{"写真ファイル名", "D0009001.JPG"}}), {kPhotoNames}), std::vector<Report>{});
    EXPECT_EQ(run<a::NamingBoringPicChecker>(photo({{"写真ファイル名", ""}}, eight), {kPhotoNames}), std::vector<Report>{});
    IRoroz* bare = builder->makeRecord(5011, "<x/>", ROLE_RELATE, 2, "D.JPG");
    bare->eraseRole(ROLE_XMLDATA);
    EXPECT_EQ(run<a::NamingBoringPicChecker>(bare, {kPhotoNames}, &passed), std::vector<Report>{});
    EXPECT_FALSE(passed);
}

TEST_F(NuklaChecks, TheFixedPartsAreLookedForInEveryRow) {
    const Row rNames = {{"項目名", "写真ファイル名"}, {"チェックタイプ", ""}, {"チェック対象", "5011"},
                        {"命名規則", "Rnnnnmmm.JPG"}, {"nnnn", "N"}, {"mmm", "N"}};
    IRoroz* seven = boringObject(boringRecord("7"));
    // the first row's rule does not fit, the second one's does: no fixed-part finding
    EXPECT_EQ(run<a::NamingBoringPicChecker>(photo({{"写真ファイル名", "D0007001.JPG"}}, seven), {rNames, kPhotoNames}),
              std::vector<Report>{});
    // a name that no row's rule fits
    const std::vector<Report> reports =
        run<a::NamingBoringPicChecker>(photo({{"写真ファイル名", "X0007001.JPG"}}, seven), {rNames, kPhotoNames});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].message, message("命名チェック", "4"));
    // a rule with "_" needs the name's first "_" in its place
    const Row underscore = {{"項目名", "写真ファイル名"}, {"チェックタイプ", ""}, {"チェック対象", "5011"},
                            {"命名規則", "Dnnnn_mm.JPG"}};
    EXPECT_EQ(run<a::NamingBoringPicChecker>(photo({{"写真ファイル名", "D0007_01.JPG"}}, seven), {underscore}),
              std::vector<Report>{});
    EXPECT_EQ(run<a::NamingBoringPicChecker>(photo({{"写真ファイル名", "D000701_.JPG"}}, seven), {underscore}),
              (std::vector<Report>{{Evaluation::Error, message("命名チェック", "4"), "写真ファイル名", "D000701_.JPG"}}));
}

// The shipped naming rows of each edition take the names its deliveries give core photographs and
// their arranged results (R), the December 2008 edition's photographs named C as well as D, and
// still refuse a name of no kind. One edition per run: a pack's rule serves one guideline at a time.
struct NamedPhoto {
    const char* name;
    bool passes;
};
struct EditionNames {
    const char* edition;
    std::vector<NamedPhoto> photos;
};

void PrintTo(const EditionNames& names, std::ostream* out) { *out << names.edition; }

class ShippedNamingRows : public NuklaChecks, public ::testing::WithParamInterface<EditionNames> {};

TEST_P(ShippedNamingRows, TakeTheNamesOfTheEdition) {
    RuleImpl* rule = loadBoringRule("COREPIC.XML", GetParam().edition);
    ASSERT_NE(rule, nullptr);
    DataCheckMasterOperator checks(rule->getMaster(103));
    ASSERT_TRUE(checks.initData());
    IRoroz* seven = boringObject(boringRecord("7"));
    for (const NamedPhoto& photoName : GetParam().photos) {
        auto* param = new CheckerParam();
        ASSERT_TRUE(checks.getCheckParam(param, 3));
        a::NamingBoringPicChecker checker(nullptr, new CheckErrReporterImpl());
        checker.setParam(param);
        checker.check(photo({{"写真ファイル名", photoName.name}}, seven));
        const std::vector<Report> reports = takeReports();
        if (photoName.passes) {
            EXPECT_EQ(reports, std::vector<Report>{}) << photoName.name;
        } else {
            ASSERT_FALSE(reports.empty()) << photoName.name;
            EXPECT_EQ(reports.front().message, message("命名チェック", "4")) << photoName.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editions, ShippedNamingRows,
    ::testing::Values(
        EditionNames{"H15_07", {{"D0007001.JPG", true}, {"R0007001.JPG", true}, {"C0007001.JPG", false}}},
        EditionNames{"H16_06", {{"D0007001.JPG", true}, {"R0007001.JPG", true}, {"C0007001.JPG", false}}},
        EditionNames{"H20_08",
                     {{"C0007001.JPG", true}, {"R0007001.JPG", true}, {"D0007001.JPG", true}, {"X0007001.JPG", false}}},
        EditionNames{"H28_10", {{"C0007001.JPG", true}, {"R0007002.JPG", true}, {"X0007001.JPG", false}}}),
    [](const ::testing::TestParamInfo<EditionNames>& info) { return std::string(info.param.edition); });

class NuklaStylesheet : public NuklaChecks {
protected:
    void SetUp() override {
        NuklaChecks::SetUp();
        ASSERT_NE(loadBoringRule("COREPIC.XML"), nullptr);
        image = rz::test::makeTempDir("image");
        workArea->getProperties().setProperty("ImagePath", MasterItem(image));
    }
    IRoroz* managementFile(const std::string& stylesheet) {
        const std::string instruction =
            stylesheet.empty() ? "" : "<?xml-stylesheet type=\"text/xsl\" href=\"" + stylesheet + "\"?>\r\n";
        return builder->makeRecord(5026, instruction + "<corepicdata DTD_version=\"1.00\"/>",
                                   ROLE_REALFILE | ROLE_CONTROLFILE, 1, "COREPIC.XML");
    }
    std::vector<Report> run(IRoroz* object, bool* result = nullptr) {
        const Row row = {{"チェックタイプ", ""}, {"パス", "BORING\\PIC"}, {"チェック対象", "5011"}, {"チェック対象", "5026"}};
        return NuklaChecks::run<a::XslBoringPicChecker>(object, {row}, result);
    }
    static Report xsl(const char* number) { return Report{Evaluation::Error, message("XSLチェック", number)}; }
    std::string image;
};

TEST_F(NuklaStylesheet, TheManagementFilesStylesheetWhateverObjectIsChecked) {
    bool passed = false;
    // no management file yet: the check ends with false
    EXPECT_EQ(run(photo(), &passed), std::vector<Report>{});
    EXPECT_FALSE(passed);
    IRoroz* file = managementFile("");
    EXPECT_EQ(run(photo(), &passed), std::vector<Report>{xsl("1")});
    EXPECT_TRUE(passed);
    EXPECT_EQ(run(file), std::vector<Report>{xsl("1")});
}

TEST_F(NuklaStylesheet, TheGuidelinesStylesheetBesideTheFile) {
    managementFile("cpic0100.xsl");
    EXPECT_EQ(run(photo()), std::vector<Report>{xsl("3")});
    ASSERT_TRUE(rz::createFolderTree(rz::join(image, "BORING/PIC")));
    rz::test::writeFile(rz::join(image, "BORING/PIC/CPIC0100.XSL"), "<x/>");
    EXPECT_EQ(run(photo()), std::vector<Report>{});
}

TEST_F(NuklaStylesheet, AnotherStylesheet) {
    managementFile("OTHER.XSL");
    EXPECT_EQ(run(photo()), std::vector<Report>{xsl("2")});
}

}  // namespace
