// The reader of the soil-test management file of October 2016: December 2008's, with this
// edition's data-folder operator.
#pragma once

#include <pedrelc/ImageReader.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT ImageReader : public mlit_doboku_kouji_BORING_TEST_H20_08::ImageReader {
public:
    explicit ImageReader(IRule* rule);
    ~ImageReader() override;

protected:
    mlit_doboku_kouji_BORING_TEST_H15_07::DataFolderRegisterOperator* createDataFolderRegisterOperator() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
