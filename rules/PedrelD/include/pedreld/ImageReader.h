// The reader of the soil-test management file of October 2016: December 2008's.
#pragma once

#include <pedrelc/ImageReader.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT ImageReader : public mlit_doboku_kouji_BORING_TEST_H20_08::ImageReader {
public:
    explicit ImageReader(IRule* rule);
    ~ImageReader() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
