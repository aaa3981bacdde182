#include <tamrika/InspectListCreater.h>
#include <tamrika/InspectListCreaterDepend.h>
#include <tamrika/SurveyCheckSupport.h>
#include <tamrika/SurveySteps.h>

#include <survey/SurveyRule.h>

#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/ManagerAccess.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozFolder.h>
#include <garnox/SurveyClassMasterOperator.h>
#include <garnox/TreeNode.h>

#include <cstdlib>
#include <new>

namespace {
const unsigned int kIrregularFile = 999001;
}  // namespace

namespace mlit_doboku_sekkei_survey_H15_03 {

InspectListEx::InspectListEx(Properties* options) : InspectListFilter(options) {}
InspectListEx::~InspectListEx() = default;

bool InspectListEx::isMatch(const TreeNode& node) { return isSurveyListed(*this, node, false); }

bool InspectListEx::isSurveyListed(InspectListFilter& filter, const TreeNode& node, bool ministryVersionsOnly) {
    const unsigned int kind = moldo::rorozIDOf(node.getReference());
    if (ministryVersionsOnly) {
        auto& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
        auto* rule = dynamic_cast<AbstractIRule*>(rules.getIRuleByRorozID(kind));
        if (rule == nullptr || !survey::isMinistryVersion(rule, survey::Versions::Eight)) return false;
    }
    if (kind != tamrik::kDocFileKind && kind != kIrregularFile) return false;
    for (const TreeNode* up = &node; up != nullptr; up = up->getParentNode()) {
        IRoroz* object = up->getReference();
        if (object == nullptr || !object->hasRole(ROLE_REGURATIONFOLDER)) continue;
        const unsigned int folder = moldo::rorozIDOf(object);
        return (folder == tamrik::kSurveyFileKind || folder == tamrik::kDocFolderKind) && filter.InspectListFilter::isMatch(node);
    }
    return false;
}

InspectListCreater::InspectListCreater(IRule* rule) : InspectListCreaterImpl(rule) {}
InspectListCreater::~InspectListCreater() = default;

Filter* InspectListCreater::createInspectionListFilter() { return new (std::nothrow) InspectListEx(m_pProperties); }

std::string InspectListCreater::getTitle(IRoroz* object) {
    if (moldo::rorozIDOf(object) == tamrik::kDocFileKind) return getDocFileTitle(object);
    return InspectListCreaterImpl::getTitle(object);
}

std::string InspectListCreater::getDocFileTitle(IRoroz* object) { return docFileTitle(getIRule(), object); }

std::string InspectListCreater::docFileTitle(IRule* rule, IRoroz* object) {
    std::unique_ptr<SurveyClassMasterOperator> classes = tamrik::classMasterOf(rule);
    if (!classes) {
        tamrik::logInitFailed();
        return std::string();
    }
    const std::string name = object->getName();
    for (unsigned int i = 1; i <= classes->getCount(); ++i) {
        const MasterData record = classes->indexOf(i);
        if (std::atoi(record.getParam(SurveyClassMasterOperator::SVY_DENNOID).toString().c_str()) != static_cast<int>(tamrik::kDocFileKind))
            continue;
        if (name.find(record.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString()) != std::string::npos)
            return record.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
    }
    return std::string();
}

}  // namespace mlit_doboku_sekkei_survey_H15_03

namespace maff_doboku_sekkei_survey_depend_H15_09 {

InspectListCreaterDepend::InspectListCreaterDepend(IRule* rule) : InspectListCreaterImpl(rule) {}
InspectListCreaterDepend::~InspectListCreaterDepend() = default;

std::string InspectListCreaterDepend::getStoringFolderName(IRoroz* object) {
    if (object == nullptr || !object->hasRole(ROLE_REALFILE)) return std::string();
    TreeNode* main = object->getTreeMainRef();
    for (TreeNode* up = main != nullptr ? main->getParentNode() : nullptr; up != nullptr; up = up->getParentNode()) {
        IRoroz* folder = up->getReference();
        if (folder == nullptr || !folder->hasRole(ROLE_FOLDER)) continue;
        auto* role = getRole<RorozFolder>(folder, ROLE_FOLDER);
        return role != nullptr ? role->getPath() : std::string();
    }
    return std::string();
}

}  // namespace maff_doboku_sekkei_survey_depend_H15_09
