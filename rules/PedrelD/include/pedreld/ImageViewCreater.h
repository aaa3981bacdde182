// The soil tests' browsing view (role 4) of October 2016: December 2008's.
#pragma once

#include <pedrelc/ImageViewCreater.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT ImageViewCreater : public mlit_doboku_kouji_BORING_TEST_H20_08::ImageViewCreater {
public:
    explicit ImageViewCreater(IRule* rule);
    ~ImageViewCreater() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
