#include <moldo/InspectListFilter.h>
#include <moldo/RoleAccess.h>

#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/TreeNode.h>

InspectListFilter::InspectListFilter(Properties* options) : m_pProperties(options) {}

InspectListFilter::~InspectListFilter() = default;

bool InspectListFilter::isMatch(const TreeNode& node) {
    auto* info = getRole<RorozInspectionInfo>(node.getReference(), ROLE_INSPECTIONINFO);
    if (info == nullptr || m_pProperties == nullptr) return false;
    if (info->isInspectionFlag() != m_pProperties->getBoolProperty("検査済のみ")) return false;
    const bool withNote = m_pProperties->getBoolProperty("付箋あり");
    const bool withRedPen = m_pProperties->getBoolProperty("朱書あり");
    if (withNote && !info->getLabelInfo().empty()) return true;
    if (withRedPen && info->isExistRedInfo()) return true;
    return !withNote && !withRedPen;
}
