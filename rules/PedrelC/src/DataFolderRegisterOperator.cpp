#include <pedrelc/DataFolderRegisterOperator.h>

#include <pedrelc/TSFolderRegisterItem.h>
#include <pedrelc/TSFolderRegisterOperator0200.h>

#include <new>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

DataFolderRegisterOperator::DataFolderRegisterOperator(TreeNode* node, IRule* rule, IMaster*)
    : mlit_doboku_kouji_BORING_TEST_H15_07::DataFolderRegisterOperator(node, rule, nullptr) {}

DataFolderRegisterOperator::~DataFolderRegisterOperator() = default;

mlit_doboku_kouji_BORING_TEST_H15_07::TSFolderRegisterOperator* DataFolderRegisterOperator::createTSFolderRegisterOperator() {
    return createTSFolderRegisterOperator0200();
}

FileRegisterItem* DataFolderRegisterOperator::createTSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op) {
    return new TSFolderRegisterItem(parent, op);
}

TSFolderRegisterOperator0200* DataFolderRegisterOperator::createTSFolderRegisterOperator0200() {
    return new (std::nothrow) TSFolderRegisterOperator0200(m_createNode, m_rule, nullptr);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
