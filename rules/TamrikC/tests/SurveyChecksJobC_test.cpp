// The check jobs' medium of the survey packs' tests (TamrikA's tables/survey_checks_agency.tsv,
// sub-management file master/KITEN_C) read whole with the sub-file checked by this pack's agency
// factory: its overlap (no check of the serial numbers' completeness), naming, extension and
// final-existence checks find what the table lists for them. The second-generation test
// sub-file (master/KITEN_H20) read and checked by this pack's agency reader and factory: the
// final-existence check's findings of tables/h20_*.tsv, and those of its overlap, extension and
// naming checks.
#include "SurveyJobFixture.h"
#include "SurveyMedia.h"

#include <garnox/CheckLogAppender.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>

#include <testkit/testkit.h>

#include <win32/path.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace tamrik_test;

namespace {

class SurveyChecks0300 : public SurveyJobFixture {
protected:
    SurveyChecks0300() {
        subMasters = "KITEN_C";
        subPack = "TamrikCSub0300Pack";
    }
};

std::vector<Finding> sorted(std::vector<Finding> findings) {
    std::sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.item, a.content, a.evaluation, a.message) < std::tie(b.item, b.content, b.evaluation, b.message);
    });
    return findings;
}

TEST_F(SurveyChecks0300, TheSubFileByTheAgencyFactoryOfEditionH20_05) {
    std::vector<Finding> expected;
    for (const Finding& finding : readCheckTable("survey_checks_agency.tsv", {1, 3, 11})) {
        // the final existence (105, its folder findings) is not asked for; no serial completeness pass
        if (finding.item == "シリアル番号" || finding.item == "測量細区分フォルダ名" ||
            finding.item == "測量成果区分フォルダ名") {
            continue;
        }
        expected.push_back(finding);
    }
    EXPECT_EQ(sorted(records()), sorted(expected));
}

// "F" reports a declared OTHRS folder like any other; "X" the first level missing from the media.
TEST_F(SurveyChecks0300, TheFinalExistenceOfTheDeclaredFolders) {
    std::vector<Finding> expected;
    for (const Finding& finding : readCheckTable("survey_checks_agency.tsv", {105})) {
        if (finding.item == "測量細区分フォルダ名" || finding.item == "測量成果区分フォルダ名") expected.push_back(finding);
    }
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(sorted(records()), sorted(expected));
}

class SurveyChecksH20 : public SurveyJobFixture {
protected:
    SurveyChecksH20() {
        secondGeneration("TamrikCSubH20Pack");
    }

    // The findings of the table's medium read with the checks on (the final existence unless
    // said), and the table's.
    std::pair<std::vector<Finding>, std::vector<Finding>> readTable(const std::string& table,
                                                                    const std::vector<unsigned int>& checks = {105}) {
        std::vector<Finding> expected;
        const std::string medium = tableMedium(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/" + table, expected);
        EXPECT_EQ(RulePackJob::read({medium}, rulepack_test::kDesignClass, "H13_08", checks, "INDEX_D.XML"), 2)
            << logTail();
        return {sorted(records()), sorted(expected)};
    }

    // The table's medium gives exactly the table's findings.
    void expectTable(const std::string& table, const std::vector<unsigned int>& checks = {105}) {
        const auto found = readTable(table, checks);
        EXPECT_EQ(found.first, found.second) << table;
    }
};

TEST_F(SurveyChecksH20, OneFindingADrawing) {
    expectTable("h20_sxf_E.tsv");
}

TEST_F(SurveyChecksH20, TheSerialNumbersOfTheDocumentsAndTheOtherFilesGroups) {
    expectTable("h20_serial_R_N.tsv");
}

TEST_F(SurveyChecksH20, EachRelatedFileIsAResultFileOfItsFolder) {
    expectTable("h20_relate_G.tsv");
}

// The overlap check: "X" per folder for a result of a condition class, over the medium otherwise;
// "Y" (a schema file named by the results) within each folder only.
TEST_F(SurveyChecksH20, DuplicatesWithinTheFolderOfAConditionClassOnly) {
    expectTable("h20_overlap_X.tsv", {1});
}

TEST_F(SurveyChecksH20, AFileUnderASurveyInformationRecordTakesTheExtensionsOfItsResultsClass) {
    expectTable("h20_ext_6212.tsv", {11});
}

// The test product's survey-class master with the format AB?D#### of 成果表 beside the shipped ones.
class SurveyNamingH20 : public SurveyChecksH20 {
protected:
    void SetUp() override {
        SurveyChecksH20::SetUp();
        const std::string path = rz::join(masterFolder, "DOBOKU/SURVEY/H15_03/SURVEYCLASS.XML");
        std::string text = rz::test::readFile(path);
        const size_t end = text.find("</surveyclass>");
        ASSERT_NE(end, std::string::npos);
        text.insert(end, "  <classItem><className>\x90\xac\x89\xca\x95\x5c</className><regulation>AB?D####</regulation>"
                         "<parentPath>/SURVEY/KITEN/DATA/KI</parentPath><level>4</level><rorozID>0</rorozID>"
                         "<ext>PDF</ext><ext>TIF</ext></classItem>\r\n");
        rz::test::writeFile(path, text);
    }
};

TEST_F(SurveyNamingH20, TheClassFormatsAndTheRunsOfTheNamingRule) {
    expectTable("h20_naming.tsv", {3});
}

// The survey data (6001) of the division KITEN: its management files SURVEY/KITEN/SURV_KTN.XML and
// SURV_KT2.XML (masters master/SDATA_H20, the second's structure naming its own file), each read
// by a test pack of its own (TamrikCSurveyDataPack, TamrikCSurveyDataPack2: a pack's rule object
// serves one spec). Each file is an object of its own.
class SurveyDataH20 : public SurveyChecksH20 {
protected:
    void SetUp() override {
        SurveyChecksH20::SetUp();
        SubFile data;
        data.control = "SURV_KTN.XML";
        data.dtd = "SURV_D03.DTD";
        data.dtdVersion = "03";
        std::string error;
        ASSERT_TRUE(installSubFileSpec(masterFolder, TAMRIK_TEST_SOURCES, error, "SDATA_H20", "TamrikCSurveyDataPack",
                                       "H20_05", data))
            << error;
        data.control = "SURV_KT2.XML";
        data.installAs = "SDATA2_H20";
        ASSERT_TRUE(installSubFileSpec(masterFolder, TAMRIK_TEST_SOURCES, error, "SDATA_H20", "TamrikCSurveyDataPack2",
                                       "H20_05", data))
            << error;
        const std::string structure = rz::join(masterFolder, "DOBOKU/SURVEY/SDATA2_H20/STRUCT.XML");
        std::string text = rz::test::readFile(structure);
        for (size_t at = text.find("SURV_KTN.XML"); at != std::string::npos; at = text.find("SURV_KTN.XML", at)) {
            text.replace(at, 12, "SURV_KT2.XML");
        }
        rz::test::writeFile(structure, text);
        commonMasters->unloadMaster(MASTER_TYPE{product, MASTER_LOADMAP});
        ASSERT_TRUE(commonMasters->setMasterType(MASTER_LOADMAP, rz::join(masterFolder, "CONF/LOADMAP.XML")));
    }
};

// Two survey-data objects: the certificate only the second records goes against it.
TEST_F(SurveyDataH20, CertificatesRecordedByTheSurveyDataAndDeclaredByTheManagementFile) {
    expectTable("h20_cert_S.tsv");
    std::vector<std::string> surveyData;
    for (TreeNode* node : nodesOf(6001)) surveyData.push_back(node->getReference()->getName());
    EXPECT_EQ(surveyData, (std::vector<std::string>{"SURV_KTN.XML", "SURV_KT2.XML"}));
    std::vector<std::string> against;
    for (Properties& record : checkList->copyErrList()) {
        if (record.getProperty("要素内容").toString() == "SURVEY/KITEN/OTHRS/KNTI1003.PDF") {
            against.push_back(record.getProperty("ファイル名").toString());
        }
    }
    EXPECT_EQ(against, std::vector<std::string>{"SURV_KT2.XML"});
}

TEST_F(SurveyDataH20, ProductSpecificationsNamedByTheSurveyDataAndListedAsDocuments) {
    expectTable("h20_specp_D.tsv");
}

}  // namespace
