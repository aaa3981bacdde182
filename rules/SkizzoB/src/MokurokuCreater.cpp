#include <skizzob/MokurokuCreater.h>

#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/TreeNode.h>

namespace mlit_doboku_sekkei_drawing_H16_06 {

namespace {

const unsigned int kDrawingFile = 3003;

}  // namespace

MokurokuCreater::MokurokuCreater(IRule* rule) : MokurokuCreaterImpl(rule) {}

MokurokuCreater::~MokurokuCreater() = default;

bool MokurokuCreater::createSeikaInfo(ViewNode* node, Xcs270XmlNode& seika, unsigned int& cols) {
    ViewNode* parent = node->getParentNode();
    if (parent == nullptr || parent->getNodeKind() != 0) return MokurokuCreaterImpl::createSeikaInfo(node, seika, cols);
    const unsigned int count = getUnderRuleRealFileCount();
    std::vector<std::string> parts = splitViewPath(getViewNodePath(node));
    if (parts.size() > cols) cols = static_cast<unsigned int>(parts.size());
    createSeikaInfo(seika, parts, count);
    return true;
}

unsigned int MokurokuCreater::getUnderRuleRealFileCount() {
    TreeNode* root = getRuleRootNode();
    if (root == nullptr) return 0;
    unsigned int count = 0;
    RorozIDFilter filter(kDrawingFile, true);
    NodeIterator walk(root, true, &filter);
    for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
        IRoroz* object = found->getReference();
        if (object != nullptr && object->hasRole(ROLE_REALFILE)) ++count;
    }
    return count;
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
