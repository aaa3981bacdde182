// The survey pack's medium-reading job: the rule packs' job fixture (the shipped master in a test
// product with the managers of a reading) on the application folder of the tests (RULES: TamrikA,
// OstraA, Velder and the pack of the test sub-management file KITEN.XML under SURVEY/KITEN), with
// the sub-file's spec and load-map row, and survey media written from text.
#pragma once

#include "RulePackFixture.h"

#include <string>
#include <utility>
#include <vector>

class TreeNode;

namespace tamrik_test {

using rulepack_test::Finding;

class SurveyJobFixture : public rulepack_test::RulePackJob {
protected:
    void SetUp() override;
    void TearDown() override;

    // A survey medium: the index file, SURVEY/SURVEY.XML of the text with its DTD, SURVEY/KITEN/
    // KITEN.XML of the text with its DTD when the text is not empty, and the files (path relative
    // to the medium, text).
    std::string writeMedium(const std::string& survey, const std::string& kiten,
                            const std::vector<std::pair<std::string, std::string>>& files);
    // Reads the media with data checking and the standard check on; the job's exit code (2 done).
    int read(const std::vector<std::string>& media);
    // The medium of the table at the path, after the index file of survey_index_h13_08.tsv; the
    // findings it lists go to `expected`.
    std::string tableMedium(const std::string& tablePath, std::vector<Finding>& expected);
    // The medium of tables/<table> of the survey packs' tests (after the index file of
    // survey_index_h13_08.tsv) read with the checks on under the index file's edition H13_08; the
    // findings the table lists.
    std::vector<Finding> readCheckTable(const std::string& table, const std::vector<unsigned int>& checks);
    // The main nodes of the kind in the delivery tree.
    std::vector<TreeNode*> nodesOf(unsigned int kind);

    // The second-generation test sub-file (master/KITEN_H20) under the pack, with a survey file of
    // edition H20_05; to be called before SetUp.
    void secondGeneration(const std::string& pack) {
        subMasters = "KITEN_H20";
        subPack = pack;
        subKey = "H20_05";
        surveyEdition = "H20_05";
        surveyDtd = "SURV03.DTD";
    }

    // The sub-file's masters (below master/), its pack and its edition, as SetUp installs them;
    // the survey edition and the DTD of the survey files written.
    std::string subMasters = "KITEN_T";
    std::string subPack = "TamrikSubTestPack";
    std::string subKey = "H15_03";
    std::string surveyEdition = "H15_03";
    std::string surveyDtd = "SURV01.DTD";

private:
    std::string m_savedApp;
    bool m_hadApp = false;
};

}  // namespace tamrik_test
