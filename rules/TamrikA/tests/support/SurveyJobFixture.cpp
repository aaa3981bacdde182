#include "SurveyJobFixture.h"
#include "SurveyMedia.h"

#include <moldo/RegistTreeIndex.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/RorozNumbers.h>

#include <testkit/testkit.h>

#include <win32/path.h>

#include <cstdlib>

// the survey test sources (tables, masters) where another pack's tests take this fixture
#ifndef TAMRIK_TEST_SOURCES
#define TAMRIK_TEST_SOURCES ROROZ_TEST_SOURCE_DIR
#endif

namespace tamrik_test {

void SurveyJobFixture::SetUp() {
    RulePackJob::SetUp();
    if (const char* app = std::getenv("ROROZ_APP_DIR")) {
        m_hadApp = true;
        m_savedApp = app;
    }
    setenv("ROROZ_APP_DIR", TAMRIK_TEST_APP, 1);
    // the test sub-management file: its masters, its spec beside SURVEY.XML's and its load-map row
    std::string error;
    ASSERT_TRUE(installSubFileSpec(masterFolder, TAMRIK_TEST_SOURCES, error, subMasters, subPack, subKey)) << error;
    // read again at the next use
    commonMasters->unloadMaster(MASTER_TYPE{product, MASTER_LOADMAP});
    ASSERT_TRUE(commonMasters->setMasterType(MASTER_LOADMAP, rz::join(masterFolder, "CONF/LOADMAP.XML")));
}

void SurveyJobFixture::TearDown() {
    RulePackJob::TearDown();
    if (m_hadApp) {
        setenv("ROROZ_APP_DIR", m_savedApp.c_str(), 1);
    } else {
        unsetenv("ROROZ_APP_DIR");
    }
}

std::string SurveyJobFixture::writeMedium(const std::string& survey, const std::string& kiten,
                                          const std::vector<std::pair<std::string, std::string>>& files) {
    const std::string medium = rz::test::makeTempDir("medium");
    std::string error;
    EXPECT_TRUE(writeSurveyMedium(masterFolder, TAMRIK_TEST_SOURCES, medium, survey, kiten, files, error, surveyEdition,
                                  surveyDtd))
        << error;
    return medium;
}

int SurveyJobFixture::read(const std::vector<std::string>& media) {
    return RulePackJob::read(media, rulepack_test::kDesignClass, "H13_08", {0}, "INDEX_D.XML");
}

std::string SurveyJobFixture::tableMedium(const std::string& tablePath, std::vector<Finding>& expected) {
    const std::string text =
        rz::test::readFile(std::string(TAMRIK_TEST_SOURCES) + "/tables/survey_index_h13_08.tsv") + "\n" +
        rz::test::readFile(tablePath);
    const std::string path = rz::join(rz::test::makeTempDir("table"), "media.tsv");
    rz::test::writeFile(path, text);
    std::string edition;
    const std::string medium = rz::test::makeTempDir("medium");
    EXPECT_TRUE(RulePackFixture::writeMedium(path, medium, expected, edition));
    return medium;
}

std::vector<Finding> SurveyJobFixture::readCheckTable(const std::string& table, const std::vector<unsigned int>& checks) {
    std::vector<Finding> expected;
    const std::string medium = tableMedium(std::string(TAMRIK_TEST_SOURCES) + "/tables/" + table, expected);
    EXPECT_EQ(RulePackJob::read({medium}, rulepack_test::kDesignClass, "H13_08", checks, "INDEX_D.XML"), 2) << logTail();
    return expected;
}

std::vector<TreeNode*> SurveyJobFixture::nodesOf(unsigned int kind) {
    return RegistTreeIndex::nodesOfKind(*hierarchy, hierarchy->getRoot(), kind, true);
}

}  // namespace tamrik_test
