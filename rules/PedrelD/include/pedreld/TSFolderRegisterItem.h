// The reading item of a test folder of October 2016: December 2008's over this edition's operator.
#pragma once

#include <pedrelc/TSFolderRegisterItem.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT TSFolderRegisterItem : public mlit_doboku_kouji_BORING_TEST_H20_08::TSFolderRegisterItem {
public:
    TSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op);
    ~TSFolderRegisterItem() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
