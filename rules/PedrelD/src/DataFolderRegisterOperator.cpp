/*
 * Makes the operator and the reading item for a test folder found below a data folder, both of
 * this edition.
 */
#include <pedreld/DataFolderRegisterOperator.h>

#include <pedreld/TSFolderRegisterItem.h>
#include <pedreld/TSFolderRegisterOperator0400.h>

#include <new>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

// The master argument is unnamed and unused; the base gets a null pointer in its place.
DataFolderRegisterOperator::DataFolderRegisterOperator(TreeNode* node, IRule* rule, IMaster*)
    : mlit_doboku_kouji_BORING_TEST_H20_08::DataFolderRegisterOperator(node, rule, nullptr) {}

DataFolderRegisterOperator::~DataFolderRegisterOperator() = default;

// Delegates to the virtual below, so a later edition can replace the operator there while keeping
// its exact type.
mlit_doboku_kouji_BORING_TEST_H15_07::TSFolderRegisterOperator* DataFolderRegisterOperator::createTSFolderRegisterOperator() {
    return createTSFolderRegisterOperator0400();
}

FileRegisterItem* DataFolderRegisterOperator::createTSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op) {
    return new TSFolderRegisterItem(parent, op);
}

// Uses the node held in m_createNode at the time of the call; yields null when memory runs out.
TSFolderRegisterOperator0400* DataFolderRegisterOperator::createTSFolderRegisterOperator0400() {
    return new (std::nothrow) TSFolderRegisterOperator0400(m_createNode, m_rule, nullptr);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
