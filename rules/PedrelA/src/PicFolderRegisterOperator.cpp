#include <pedrela/PicFolderRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

PicFolderRegisterOperator::PicFolderRegisterOperator(TreeNode* node, IRule* rule, IMaster* master)
    : DataFolderRegisterOperator(node, rule, master) {}

PicFolderRegisterOperator::~PicFolderRegisterOperator() = default;

int PicFolderRegisterOperator::createChildren(IImageReadItem* item, std::list<IImageReadItem*>& children) {
    m_parentItem = item;
    m_childItems = &children;
    return createDataChecker(children);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
