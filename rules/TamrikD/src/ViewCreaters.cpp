#include <tamrikd/ImageViewCreaterDepend0300.h>
#include <tamrikd/InspectViewCreaterDepend.h>

#include <tamrika/SurveyMessages.h>

#include <survey/SurveyViews.h>

#include <moldo/CheckerSupport.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewDefMasterOperator.h>
#include <garnox/ViewNode.h>

#include <win32/mbstring.h>

#include <memory>

namespace mlit_doboku_sekkei_sruvey_DOC_H20_05 {

namespace {

const unsigned int kImageViewMaster = 117;
const char* const kImageViewName = "MST_IMAGE_VIEWDEF";
const char* const kFarmMinistry = "農林水産省";
const size_t kKindLength = 5;

struct DocumentKind {
    const char* prefix;
    const char* farmMinistry;
    const char* others;
};

const DocumentKind kKinds[] = {
    {"SPECP", "製品仕様書", "製品仕様書"},
    {"SPECS", "特別仕様書", "特記仕様書"},
    {"MEETS", "打合せ簿", "協議書"},
    {"SUVRP", "実施報告書", "実施報告書"},
};

}  // namespace

ImageViewCreaterDepend0300::ImageViewCreaterDepend0300(IRule* rule)
    : maff_doboku_sekkei_survey_depend_H15_09::ImageViewCreaterDepend(rule) {}

ImageViewCreaterDepend0300::~ImageViewCreaterDepend0300() = default;

IMaster* ImageViewCreaterDepend0300::getViewDefMasterExtend() {
    createViewDefMaster();
    std::unique_ptr<ViewDefMasterOperator> op =
        survey::openViewWorkingCopy(getIRule(), kImageViewMaster, kImageViewName, m_pViewDefMasterExtend);
    if (!op) return dropViewDefMaster();
    if (!sortFolder(*op)) {
        CommonFunction::errorLogging(tamrik::message::kViewSortFailed);
        // the operator lets go of the master before it is dropped
        op.reset();
        return dropViewDefMaster();
    }
    return m_pViewDefMasterExtend;
}

InspectViewCreaterDepend::InspectViewCreaterDepend(IRule* rule)
    : maff_doboku_sekkei_survey_depend_H15_09::InspectViewCreaterDepend(rule) {}

InspectViewCreaterDepend::~InspectViewCreaterDepend() = default;

std::string InspectViewCreaterDepend::documentKind(const std::string& name, bool farmMinistry) {
    if (name.size() <= kKindLength) return std::string();
    const std::string prefix = name.substr(0, kKindLength);
    for (const DocumentKind& kind : kKinds) {
        if (rz::mbEqualsNoCase(prefix, kind.prefix)) return farmMinistry ? kind.farmMinistry : kind.others;
    }
    return std::string();
}

IMaster* InspectViewCreaterDepend::getViewDefMasterExtend() {
    if (m_pViewDefMasterExtend == nullptr) createViewDefMaster();
    std::unique_ptr<ViewDefMasterOperator> op = openWorkingCopy();
    if (!op) return nullptr;
    return m_pViewDefMasterExtend;
}

TreeNode* InspectViewCreaterDepend::getRootNode(MasterData& record) {
    m_startNode = maff_doboku_sekkei_survey_depend_H15_09::InspectViewCreaterDepend::getRootNode(record);
    m_columnNode = nullptr;
    return m_startNode;
}

TreeNode* InspectViewCreaterDepend::getUserFolderNode(MasterData& record, bool& deep) {
    m_startNode = maff_doboku_sekkei_survey_depend_H15_09::InspectViewCreaterDepend::getUserFolderNode(record, deep);
    m_columnNode = nullptr;
    return m_startNode;
}

bool InspectViewCreaterDepend::isFarmMinistry(ViewNode* viewNode) {
    if (m_columnNode == viewNode && viewNode != nullptr) return m_farmMinistry;
    auto& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    IRoroz* start = m_startNode != nullptr ? m_startNode->getReference() : nullptr;
    auto* rule = start != nullptr ? dynamic_cast<AbstractIRule*>(rules.getIRuleByRorozID(moldo::rorozIDOf(start))) : nullptr;
    m_farmMinistry = rule != nullptr && rule->getSpecClass().find(kFarmMinistry) != std::string::npos;
    m_columnNode = viewNode;
    return m_farmMinistry;
}

bool InspectViewCreaterDepend::checkTargetNode(TreeNode* node, ViewNode* viewNode) {
    IRoroz* object = node != nullptr ? node->getReference() : nullptr;
    if (object == nullptr || viewNode == nullptr) return false;
    const std::string kind = documentKind(object->getName(), isFarmMinistry(viewNode));
    if (!rz::mbEqualsNoCase(kind, viewNode->getName())) return false;
    return ViewCreaterImpl::checkTargetNode(node, viewNode);
}

}  // namespace mlit_doboku_sekkei_sruvey_DOC_H20_05
