#include "SurveyRusultFolderRegister.h"
#include "SurveyMessages.h"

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

using tamrik::message::kDomFailed;
using tamrik::message::kInitFailed;
using tamrik::message::kNotFound;
using tamrik::message::kRegisterFailed;

namespace {
const short kElementNode = 1;
}  // namespace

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
    std::unique_ptr<SchemaMasterOperator> schema =
        moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(survey::getSurveyIRule(m_rule), MASTER_SCHEMA));
    if (!schema) {
        CommonFunction::errorLogging(kInitFailed);
        return false;
    }
    const std::string recordPath = schema->getElementName(tamrik::kSurveyInfoKind, 1074);
    const std::string resultPath = schema->getElementName(tamrik::kSurveyInfoKind, 1075);
    try {
        const Xcs270XmlNode& record = m_pSurvInfoRegOpe->getXmlNode();
        for (Xcs270XmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() != kElementNode || child.getFirstChild().isNull()) continue;
            const std::string name = child.getValue();
            if (name != recordPath && name != resultPath) continue;
            if (registFolderPath(child.getFirstChild().getValue())) continue;
            const std::string what = survey::getSurveyLabel(m_rule, survey::LABEL_RECORD) + "または" +
                                     survey::getSurveyLabel(m_rule, survey::LABEL_RESULT);
            CommonFunction::errorLogging(formatString(kRegisterFailed, what.c_str()));
            return false;
        }
    } catch (const std::exception&) {
        CommonFunction::errorLogging(kDomFailed);
        return false;
    }
    return true;
}

bool SurveyRusultFolderRegister::registFolderPath(const std::string& folderPath) {
    std::string relative;
    // a refused path names no folder of the medium: nothing to register
    if (!survey::acceptFolderPath(folderPath, relative)) return true;
    m_mediaNum = m_pSurvInfoRegOpe->getMediaNum();
    std::string workDisk;
    try {
        workDisk = getWorkAreaManager()->getWorkDiskPath(m_mediaNum);
    } catch (const GarnoxException&) {
        return false;
    }
    m_path = rz::join(workDisk, relative);
    return tamrik::registResultFolderPath(*this, relative, workDisk);
}

std::string SurveyRusultFolderRegister::splitFolderPath(const std::string& path, std::string& last, std::string& parent) {
    return tamrik::splitFolderPath(path, last, parent);
}

StructMasterOperator* SurveyRusultFolderRegister::folderStructure() {
    if (!m_structure) m_structure = moldo::openMasterOperator<StructMasterOperator>(m_master);
    return m_structure.get();
}

TreeNode* SurveyRusultFolderRegister::hangFolder(IRoroz* folder, unsigned int kind) {
    // a folder placed below a survey information record goes below the record that names it, not
    // below the first record of the tree
    TreeNode* record = m_pSurvInfoRegOpe->getCreateNode();
    IRoroz* recorded = record == nullptr ? nullptr : record->getReference();
    if (recorded != nullptr && recorded->getType().rorozID == kind) {
        TreeNode* node = getHierarchyManager()->appendChild(folder, record);
        if (node == nullptr) getObjectManager()->remove(folder);
        return node;
    }
    return registFile_Hierarchy(folder, kind);
}

bool SurveyRusultFolderRegister::fillFolderRoles(IRoroz* folder) { return setDataToRorozRole(folder); }

bool SurveyRusultFolderRegister::relateFolder(IRoroz* folder) { return doRelate(folder, nullptr); }

void SurveyRusultFolderRegister::keepResultFolder(const std::string& fullPath) {
    m_pSurvInfoRegOpe->setListOrgParentPath(fullPath);
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
