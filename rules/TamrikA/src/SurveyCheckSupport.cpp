#include <tamrika/SurveyCheckSupport.h>
#include <tamrika/SurveyMessages.h>

#include <survey/SurveyRule.h>

#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>

#include <brume/BrumeException.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozRelate.h>
#include <garnox/SurveyClassMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/ROROZ_TYPE.h>

#include <win32/mbstring.h>

#include <algorithm>

namespace tamrik {

namespace {
const unsigned int kClassMaster = 121;
}  // namespace

bool isSurveyInfoKind(unsigned int kind) {
    switch (kind) {
        case 6007: case 6022: case 6037: case 6094: case 6123: case 6158: case 6505: return true;
        default: return false;
    }
}

std::vector<unsigned int> userHidingKinds(std::initializer_list<unsigned int> more) {
    std::vector<unsigned int> kinds = {6004, 6019, 6034, 6066, 6073, 6080, 6500};
    kinds.insert(kinds.end(), more);
    return kinds;
}

namespace {
bool holds(const std::vector<unsigned int>& kinds, unsigned int kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}
}  // namespace

bool isAtOrBelowKind(TreeNode* node, const std::vector<unsigned int>& kinds) {
    for (TreeNode* up = node; up != nullptr; up = up->getParentNode()) {
        IRoroz* object = up->getReference();
        if (object != nullptr && holds(kinds, object->getType().rorozID)) return true;
    }
    return false;
}

bool isUserFolderShown(TreeNode* node, const std::vector<unsigned int>& hiding) {
    if (node == nullptr) return false;
    for (TreeNode* up = node->getParentNode(); up != nullptr; up = up->getParentNode()) {
        IRoroz* object = up->getReference();
        if (object == nullptr) return false;
        const unsigned int kind = object->getType().rorozID;
        if (kind == 0) return true;
        if (object->hasRole(ROLE_REGURATIONFOLDER) && holds(hiding, kind)) return false;
    }
    return false;
}

IRoroz* parentObject(IRoroz* object) {
    TreeNode* node = object == nullptr ? nullptr : object->getTreeMainRef();
    TreeNode* parent = node == nullptr ? nullptr : node->getParentNode();
    return parent == nullptr ? nullptr : parent->getReference();
}

IRoroz* relatedSurveyInfo(IRoroz* record) { return relatedSurveyInfo(record, 0); }

IRoroz* relatedSurveyInfo(IRoroz* record, unsigned int alsoKind) {
    auto* relation = getRole<RorozRelate>(record, ROLE_RELATE);
    if (relation == nullptr) return nullptr;
    for (IRoroz* related : relation->getRelateList()) {
        const unsigned int kind = moldo::rorozIDOf(related);
        if (isSurveyInfoKind(kind) || (alsoKind != 0 && kind == alsoKind)) return related;
    }
    return nullptr;
}

std::string surveyClassPath(const std::string& division, const std::string& resultClass) {
    return "/SURVEY/" + division + "/" + resultClass;
}

std::unique_ptr<SurveyClassMasterOperator> classMasterOf(IRule* rule) {
    return moldo::openMasterOperator<SurveyClassMasterOperator>(moldo::ruleMaster(rule, kClassMaster));
}

std::unique_ptr<SurveyClassMasterOperator> surveyClassMaster(IRule* rule) {
    std::unique_ptr<SurveyClassMasterOperator> classes = classMasterOf(survey::getSurveyIRule(rule));
    if (!classes) logInitFailed();
    return classes;
}

std::string messageText(const std::string& category, const std::string& number,
                        std::initializer_list<CheckMessage::Value> values) {
    std::string text;
    try {
        moldo::composeMessage(category, number, values, text);
    } catch (const BrumeException&) {
        // a message master that does not load leaves the finding without text
        text.clear();
    }
    return text;
}

void logInitFailed() { CommonFunction::errorLogging(message::kInitFailed); }

std::string takeSubDivisionSuffix(std::string& value) {
    const size_t size = value.size();
    if (size == 0) return "A";
    // the last byte may also be the second of a double-byte character; only a scan from the start tells
    if (size >= 2 && _ismbstrail(value.c_str(), value.c_str() + size - 1)) return "A";
    const char last = value.back();
    if ((last >= 'A' && last <= 'Z') || (last >= '1' && last <= '9') || (last >= 'a' && last <= 'z')) {
        value.pop_back();
        return std::string(1, last);
    }
    return "A";
}

}  // namespace tamrik
