#include <nuklaa/XslBoringPicChecker.h>

#include <moldo/CheckerSupport.h>

#include <brume/ManagerAccess.h>
#include <garnox/CheckerItems.h>
#include <garnox/HierarchyManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

namespace {
const unsigned int kCorePhotoFile = 5026;
}  // namespace

XslBoringPicChecker::XslBoringPicChecker(IRule* rule, CheckErrReporter* reporter) : XslChecker(rule, reporter) {}

XslBoringPicChecker::~XslBoringPicChecker() = default;

bool XslBoringPicChecker::check(IRoroz* object) const {
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
        RorozIDFilter filter(kCorePhotoFile, true);
        NodeIterator walk(hierarchy.getRoot(), true, &filter);
        TreeNode* found = hierarchy.getRoot() == nullptr ? nullptr : walk.getNext();
        IRoroz* file = found == nullptr ? nullptr : found->getReference();
        if (file == nullptr) return false;
        if (!row->getValue("チェックタイプ").empty()) continue;
        if (!checkStylesheet(file, *row)) return false;
    }
    return true;
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
