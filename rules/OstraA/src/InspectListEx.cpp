#include <ostraa/InspectListEx.h>

#include <garnox/IRoroz.h>
#include <garnox/TreeNode.h>

namespace mlit_doboku_sekkei_inded_h13_08 {

namespace {
const unsigned int kIndexKind = 1001;
}

InspectListEx::InspectListEx(Properties* options) : InspectListFilter(options) {}

InspectListEx::~InspectListEx() = default;

bool InspectListEx::isMatch(const TreeNode& node) {
    IRoroz* object = node.getReference();
    if (object == nullptr || object->getType().rorozID != kIndexKind) return false;
    return InspectListFilter::isMatch(node);
}

}  // namespace mlit_doboku_sekkei_inded_h13_08
