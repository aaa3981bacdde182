#include <pedrela/TSImageFileRegisterOperator.h>

#include <garnox/IRoroz.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

TSImageFileRegisterOperator::TSImageFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master)
    : DataFolderRegisterOperator(node, rule, master) {}

TSImageFileRegisterOperator::~TSImageFileRegisterOperator() = default;

TreeNode* TSImageFileRegisterOperator::registFile(unsigned int kind, const std::string& path) {
    return FileRegisterOperator::registFile(kind, path);
}

TreeNode* TSImageFileRegisterOperator::getNode(unsigned int kind) {
    IRoroz* last = getLastRegByID(kind);
    return last == nullptr ? nullptr : last->getTreeMainRef();
}

bool TSImageFileRegisterOperator::setDataToRorozXml(IRoroz*) { return true; }

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
