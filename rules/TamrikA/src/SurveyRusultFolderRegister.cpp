#include <tamrika/SurveyRusultFolderRegister.h>
#include <tamrika/SurveyMessages.h>

#include <survey/SurveyRule.h>
#include <survey/SurveyValues.h>

#include <moldo/RuleStructure.h>

#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/TreeNode.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

namespace mlit_doboku_sekkei_survey_H15_03 {

using tamrik::message::kNotFound;

SurveyRusultFolderRegister::SurveyRusultFolderRegister(TreeNode* node, IRule* rule, IMaster* master,
                                                       RuleSurveyInfoFileRegisterOperator* owner)
    : RuleSurveyInfoFileRegisterOperator(node, rule, master) {
    if (owner != nullptr) m_pSurvInfoRegOpe = owner;
    if (master != nullptr) m_master = master;
}

SurveyRusultFolderRegister::~SurveyRusultFolderRegister() = default;

bool SurveyRusultFolderRegister::registResultFolders() {
    if (m_pSurvInfoRegOpe == nullptr) {
        CommonFunction::errorLogging(formatString(kNotFound, "m_pSurvInfoRegOpe"));
        return false;
    }
    return tamrik::forEachRecordFolder(m_rule, m_pSurvInfoRegOpe->getXmlNode(),
                                       [this](const std::string& value) { return registFolderPath(value); });
}

bool SurveyRusultFolderRegister::registFolderPath(const std::string& folderPath) {
    m_mediaNum = m_pSurvInfoRegOpe->getMediaNum();
    return tamrik::registRecordFolder(*this, *getWorkAreaManager(), m_mediaNum, folderPath, m_path);
}

std::string SurveyRusultFolderRegister::splitFolderPath(const std::string& path, std::string& last, std::string& parent) {
    return tamrik::splitFolderPath(path, last, parent);
}

StructMasterOperator* SurveyRusultFolderRegister::folderStructure() {
    if (!m_structure) m_structure = moldo::openMasterOperator<StructMasterOperator>(m_master);
    return m_structure.get();
}

TreeNode* SurveyRusultFolderRegister::hangFolder(IRoroz* folder, unsigned int kind) {
    bool placed = false;
    TreeNode* node = tamrik::hangBelowRecord(m_pSurvInfoRegOpe->getCreateNode(), folder, kind, placed);
    return placed ? node : registFile_Hierarchy(folder, kind);
}

bool SurveyRusultFolderRegister::fillFolderRoles(IRoroz* folder) { return setDataToRorozRole(folder); }

bool SurveyRusultFolderRegister::relateFolder(IRoroz* folder) { return doRelate(folder, nullptr); }

void SurveyRusultFolderRegister::keepResultFolder(const std::string& fullPath) {
    m_pSurvInfoRegOpe->setListOrgParentPath(fullPath);
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
