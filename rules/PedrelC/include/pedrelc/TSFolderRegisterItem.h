// The reading item of a test folder of December 2008: July 2003's over this edition's operator.
#pragma once

#include <pedrela/TSFolderRegisterItem.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT TSFolderRegisterItem : public mlit_doboku_kouji_BORING_TEST_H15_07::TSFolderRegisterItem {
public:
    TSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op);
    ~TSFolderRegisterItem() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
