#include "ViewLines.h"

#include <moldo/ViewCreaterImpl.h>

#include <brume/IRuleOperator.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchyManager.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace rulepack_test {

std::vector<std::string> viewLines(const ViewNode* top) {
    std::vector<std::string> lines;
    const std::function<void(const ViewNode*, const std::string&)> walk = [&](const ViewNode* parent,
                                                                              const std::string& indent) {
        for (const ViewNode* node = parent->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
            lines.push_back(indent + node->getName() + " " + std::to_string(node->getNodeID()) + " " +
                            std::to_string(node->getNodeKind()));
            walk(node, indent + "  ");
        }
    };
    walk(top, "");
    return lines;
}

std::vector<std::string> buildViewLines(IRule* rule, unsigned int role, ViewHierarchy::VIEW_TYPE type, TreeNode* spec,
                                        const std::string& why) {
    ViewHierarchy* view = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getView(type);
    if (view->isCreate()) view->removeAll();
    std::unique_ptr<IRuleOperator> builder(rule->getOperator(role));
    auto* creater = dynamic_cast<ViewCreaterImpl*>(builder.get());
    EXPECT_NE(creater, nullptr) << "role " << role;
    if (creater == nullptr) return {};
    creater->setSpecNode(spec);
    EXPECT_TRUE(creater->action()) << why;
    return viewLines(view);
}

}  // namespace rulepack_test
