// The reading item of a test folder: a data folder's item over the test folder's operator.
#pragma once

#include <pedrela/DataFolderRegisterItem.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT TSFolderRegisterItem : public DataFolderRegisterItem {
public:
    TSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op);
    ~TSFolderRegisterItem() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
