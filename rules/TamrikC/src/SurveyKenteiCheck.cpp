// Check type "S": the certification documents (測量成果検定証明書等) that the management file
// declares in a block of SURVEY/<division>/OTHRS against the entries the survey data record.
#include "SurveyLastExistCheck.h"

#include <tamrikc/SurveyLastExistChecker.h>

#include <tamrika/SurveySteps.h>

#include <moldo/CheckerSupport.h>

#include <garnox/CheckerItems.h>
#include <garnox/HierarchyManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>

#include <brume/ManagerAccess.h>
#include <win32/mbstring.h>

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

using namespace survey_exist;

namespace {

const char* const kSurvey = "SURVEY";
const char* const kCertificates = "測量成果検定証明書等";
const char* const kCertificateItem = "測量成果検定証明書等のファイル名";

}  // namespace

bool SurveyLastExistChecker::checkFindKenteiInfo(IRoroz* target) const {
    if (!forEachResultBlock(target, [this](Xcs270XmlNode& block) { setKenteiFileList(block); })) return false;
    checkFindKenteiInfo();
    return true;
}

bool SurveyLastExistChecker::setKenteiFileList(Xcs270XmlNode& block) const {
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return false;
    const std::string level0 = schema->getElementName(tamrik::kResultSection, kLevelSpecials[0]);
    const std::string level1 = schema->getElementName(tamrik::kResultSection, kLevelSpecials[1]);
    const std::string kind = schema->getElementName(tamrik::kResultSection, kResultNameSpecial);
    const std::string file = schema->getElementName(kFileSection, kFileSpecial);
    if (level0.empty() || level1.empty() || kind.empty() || file.empty()) return false;
    std::string path = kSurvey;
    std::list<std::string> files;
    bool seen0 = false;
    bool seen1 = false;
    bool seenKind = false;
    bool accepted = false;
    forEachElement(block, [&](Xcs270XmlNode& node) {
        const std::string name = node.getValue();
        const std::string value = getTargetChildVaule(node);
        if (rz::mbEqualsNoCase(name, level0)) {
            seen0 = true;
            if (!value.empty()) path = getJoinPath(path, value);
        } else if (rz::mbEqualsNoCase(name, level1)) {
            seen1 = true;
            if (rz::mbEqualsNoCase(value, kOthers)) path = getJoinPath(path, value);
        } else if (rz::mbEqualsNoCase(name, kind)) {
            seenKind = true;
            // only SURVEY/<division>/OTHRS holds the certificates
            if (rz::mbEqualsNoCase(value, kCertificates) && moldo::splitText(path, '/').size() == 3) accepted = true;
        } else if (accepted && rz::mbEqualsNoCase(name, file)) {
            m_kenteiFolderPath = path;
            files.push_back(getJoinPath(path, value));
        }
    });
    if (seen0 && seen1 && seenKind && !files.empty()) m_kenteiFileList.push_back({{path, files}});
    return true;
}

bool SurveyLastExistChecker::checkFindKenteiInfo() const {
    if (getStructMasterOperator() == nullptr) return false;
    m_surveyKenteiList.clear();
    m_kenteiRecorders.clear();
    auto& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    for (TreeNode* node : tamrik::mainNodesOfKind(hierarchy.getRoot(), kSurveyDataKind)) {
        m_pCurDataRoroz = node->getReference();
        RorozXmlData* data = moldo::xmlDataOf(m_pCurDataRoroz);
        if (data == nullptr) return false;
        std::list<std::string> values;
        data->getData(m_pCurItems->getValue("比較対象項目名"), values);
        for (const std::string& value : values) {
            const size_t before = m_surveyKenteiList.size();
            setSurveyKenteiInfoMap(value);
            if (m_surveyKenteiList.size() != before) m_kenteiRecorders.push_back(m_pCurDataRoroz);
        }
    }
    checkKenteiMain();
    return true;
}

bool SurveyLastExistChecker::setSurveyKenteiInfoMap(const std::string& entry) const {
    if (!entry.empty()) m_surveyKenteiList.push_back(entry);
    return true;
}

bool SurveyLastExistChecker::checkKenteiMain() const {
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return false;
    const std::string fileElement = schema->getElementName(kFileSection, kFileSpecial);
    // the same file: the same folder exactly, the name in any letter case
    const auto same = [this](const std::string& a, const std::string& b) {
        return getParentFolderName(a) == getParentFolderName(b) && rz::mbEqualsNoCase(a, b);
    };
    std::list<std::string> matchedRecorded;
    std::list<std::string> matchedDeclared;
    for (const auto& declaredFolder : m_kenteiFileList) {
        for (const auto& entry : declaredFolder) {
            for (const std::string& recorded : m_surveyKenteiList) {
                if (getParentFolderName(recorded) != entry.first) continue;
                for (const std::string& declared : entry.second) {
                    if (!rz::mbEqualsNoCase(declared, recorded)) continue;
                    matchedRecorded.push_back(recorded);
                    matchedDeclared.push_back(declared);
                }
            }
        }
    }
    const auto among = [&same](const std::list<std::string>& list, const std::string& path) {
        for (const std::string& x : list) {
            if (same(x, path)) return true;
        }
        return false;
    };
    auto recorder = m_kenteiRecorders.begin();
    for (const std::string& recorded : m_surveyKenteiList) {
        IRoroz* by = recorder == m_kenteiRecorders.end() ? m_pCurDataRoroz : *recorder++;
        if (!among(matchedRecorded, recorded) && getParentFolderName(recorded) == m_kenteiFolderPath) {
            report(by, kCertificateItem, recorded, "7");
        }
    }
    for (const auto& declaredFolder : m_kenteiFileList) {
        for (const auto& entry : declaredFolder) {
            for (const std::string& declared : entry.second) {
                if (!among(matchedDeclared, declared)) {
                    report(m_pCurRoroz, fileElement, getUnderLevelFolderName(declared), "8");
                }
            }
        }
    }
    return true;
}

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
