#include <lithona/InspectListCreater.h>

#include <lithona/BoringKinds.h>

#include <moldo/RoleAccess.h>

#include <garnox/IRoroz.h>
#include <garnox/RorozRelate.h>
#include <garnox/TreeNode.h>

#include <new>

namespace mlit_doboku_sekkei_BORING_H15_07 {

using namespace boring;

InspectListEx::InspectListEx(Properties* options) : InspectListFilter(options) {}

InspectListEx::~InspectListEx() = default;

bool InspectListEx::isMatch(const TreeNode& node) {
    IRoroz* object = node.getReference();
    if (object == nullptr) return false;
    const unsigned int kind = object->getType().rorozID;
    if (kind != kBoringRecord && kind != kLog && kind != kSimplifiedLog && kind != kUnlistedFile) return false;
    return InspectListFilter::isMatch(node);
}

InspectListCreater::InspectListCreater(IRule* rule) : InspectListCreaterImpl(rule) {}

InspectListCreater::~InspectListCreater() = default;

Filter* InspectListCreater::createInspectionListFilter() { return new (std::nothrow) InspectListEx(m_pProperties); }

std::string InspectListCreater::getTitle(IRoroz* object) {
    const unsigned int kind = object == nullptr ? 0 : object->getType().rorozID;
    if (kind != kLog && kind != kSimplifiedLog) return InspectListCreaterImpl::getTitle(object);
    auto* relate = getRole<RorozRelate>(object, ROLE_RELATE);
    if (relate == nullptr) return std::string();
    for (IRoroz* related : relate->getRelateList()) {
        if (related != nullptr && related->getType().rorozID == kBoringRecord)
            return InspectListCreaterImpl::getTitle(related);
    }
    return std::string();
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
