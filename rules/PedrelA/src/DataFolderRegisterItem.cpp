#include <pedrela/DataFolderRegisterItem.h>

#include <pedrela/DataFolderRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

DataFolderRegisterItem::DataFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op)
    : FileRegisterItem(parent, op) {}

DataFolderRegisterItem::~DataFolderRegisterItem() = default;

int DataFolderRegisterItem::createChildren(std::list<IImageReadItem*>& children) {
    auto* folder = dynamic_cast<DataFolderRegisterOperator*>(m_operator);
    if (folder == nullptr) return FileRegisterItem::createChildren(children);
    return folder->createChildren(this, children);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
