// The reading item of a TESTPIC folder: a data folder's item over the TESTPIC operator.
#pragma once

#include <pedrela/DataFolderRegisterItem.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT PicFolderRegisterItem : public DataFolderRegisterItem {
public:
    PicFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op);
    ~PicFolderRegisterItem() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
