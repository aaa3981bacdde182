// The reading item of a data-sheet entry: a data folder's item over the data-sheet entry's operator.
#pragma once

#include <pedrela/DataFolderRegisterItem.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT DataFileRegisterItem : public DataFolderRegisterItem {
public:
    DataFileRegisterItem(IImageReadItem* parent, FileRegisterOperator* op);
    ~DataFileRegisterItem() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
