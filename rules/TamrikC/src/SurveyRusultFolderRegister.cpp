/*
 * Sends each folder value from registFolderPath through the virtual registResultFolder to the
 * H15_03 registration, so a derived class can replace the inner step alone.
 */
#include "SurveyRusultFolderRegister.h"

#include <tamrikc/RuleSurveyInfoFileRegisterOperator.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

namespace first = mlit_doboku_sekkei_survey_H15_03;

SurveyRusultFolderRegister::SurveyRusultFolderRegister(TreeNode* node, IRule* rule, IMaster* master,
                                                       RuleSurveyInfoFileRegisterOperator* owner)
    : first::SurveyRusultFolderRegister(node, rule, master, owner) {}

SurveyRusultFolderRegister::~SurveyRusultFolderRegister() = default;

bool SurveyRusultFolderRegister::registFolderPath(const std::string& folderPath) {
    return registResultFolder(folderPath);
}

bool SurveyRusultFolderRegister::registResultFolder(const std::string& folderValue) {
    // The base must be named here: a plain call to registFolderPath would come back to this class,
    // which calls this method again, and never end.
    return first::SurveyRusultFolderRegister::registFolderPath(folderValue);
}

std::string SurveyRusultFolderRegister::splitResultFolderName(const std::string& path, std::string& fileName,
                                                              std::string& folderName) {
    return splitFolderPath(path, fileName, folderName);
}

}  // namespace mlit_doboku_sekkei_survey_H20_05
