// Check type "D": the product specifications (SPECP documents) of the management file's ドキュメント情報
// against the files the survey data's own management files name in their 製品仕様書 blocks.
#include "SurveyLastExistCheck.h"

#include <tamrikc/SurveyLastExistChecker.h>

#include <tamrika/SurveySteps.h>

#include <garnox/ControlXmlFile.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/IRoroz.h>
#include <garnox/TreeNode.h>

#include <quenta/XmlDOMDocument.h>

#include <brume/ManagerAccess.h>
#include <win32/mbstring.h>

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

using namespace survey_exist;

namespace {

const char* const kDocBlock = "ドキュメント情報";
const char* const kDocFile = "ドキュメントファイル名";
const char* const kSpecBlock = "製品仕様書";
const char* const kSpecFile = "製品仕様書ファイル名";
const char* const kSpecPrefix = "SPECP";

// Compares without regard to case, so "specp01.pdf" and "SPECP01.PDF" are the same document.
bool listed(const std::list<std::string>& names, const std::string& name) {
    for (const std::string& x : names) {
        if (rz::mbEqualsNoCase(x, name)) return true;
    }
    return false;
}

}  // namespace

// Gathers the declared documents first, because the overload without arguments ends by comparing
// them with the names found in the survey data.
bool SurveyLastExistChecker::checkFindSurveyDocInfo(IRoroz* target) const {
    XmlDOMDocument* document = managementDocument(target);
    if (document == nullptr) return false;
    forEachElementNamed(document->getDocument().getDocumentElement(), kDocBlock,
                        [this](Xcs270XmlNode& block) { setSurveyDocFileList(block); });
    checkFindSurveyDocInfo();
    return true;
}

bool SurveyLastExistChecker::setSurveyDocFileList(Xcs270XmlNode& block) const {
    if (getSchemaMasterOperator() == nullptr) return false;
    forEachElementNamed(block, kDocFile, [this](Xcs270XmlNode& node) {
        const std::string value = getTargetChildVaule(node);
        // Needs at least one character after the prefix: "SPECP01.PDF" is taken, a bare "SPECP" is
        // not. Other documents are no concern of this check.
        if (value.size() > 5 && rz::mbEqualsNoCase(value.substr(0, 5), kSpecPrefix)) m_surveyDocFileList.push_back(value);
    });
    return true;
}

// Collects the specification names from the management file of every survey data node, and
// compares only when all of them have been read.
bool SurveyLastExistChecker::checkFindSurveyDocInfo() const {
    if (getStructMasterOperator() == nullptr) return false;
    auto& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    for (TreeNode* node : tamrik::mainNodesOfKind(hierarchy.getRoot(), kSurveyDataKind)) {
        // Kept in a member so that the callback below can note which object names each file.
        m_pCurDataRoroz = node->getReference();
        auto& controls = brume::activeManager<ControlXmlManager>(MANAGER_CONTROL_XML);
        ControlXmlFile* control = controls.getControlXmlFile(m_pCurDataRoroz->getID());
        XmlDOMDocument* document = control == nullptr ? nullptr : control->getDomData();
        // One survey data object without a readable management file ends the check before the
        // comparison, so no finding rests on a half-filled list.
        if (document == nullptr) return false;
        forEachElementNamed(document->getDocument().getDocumentElement(), kSpecBlock, [this](Xcs270XmlNode& block) {
            // A block may name no file, one or several, so the growth of the list tells how many
            // owners to add. If it grows from 2 to 5, the current object is added three times,
            // which keeps both lists in step.
            const size_t before = m_specpFileList.size();
            setSurveySpecpInfoMap(block);
            m_specpNamers.insert(m_specpNamers.end(), m_specpFileList.size() - before, m_pCurDataRoroz);
        });
    }
    checkSpecpMain();
    return true;
}

bool SurveyLastExistChecker::setSurveySpecpInfoMap(Xcs270XmlNode& block) const {
    if (getSchemaMasterOperator() == nullptr) return false;
    forEachElementNamed(block, kSpecFile, [this](Xcs270XmlNode& node) {
        const std::string value = getTargetChildVaule(node);
        // An empty name would later be reported as undeclared, since the declared list holds only
        // names longer than five characters.
        if (!value.empty()) m_specpFileList.push_back(value);
    });
    return true;
}

// Compares in both directions. A declared document that no survey data names is finding 11 on the
// current management file; a named document that is not declared is finding 10 on the object that
// names it.
bool SurveyLastExistChecker::checkSpecpMain() const {
    for (const std::string& declared : m_surveyDocFileList) {
        if (!listed(m_specpFileList, declared)) report(m_pCurRoroz, kDocFile, declared, "11");
    }
    auto namer = m_specpNamers.begin();
    for (const std::string& named : m_specpFileList) {
        // Steps through the owners together with the names. Should the owners run out, the survey
        // data object read last carries the finding.
        IRoroz* by = namer == m_specpNamers.end() ? m_pCurDataRoroz : *namer++;
        if (!listed(m_surveyDocFileList, named)) report(by, kSpecFile, named, "10");
    }
    return true;
}

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
