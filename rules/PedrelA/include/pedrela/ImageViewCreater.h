// The soil tests' browsing view (role 4): the browsing steps over the shared soil-test view and
// the engine's browsing view builder.
#pragma once

#include <pedrela/BrgTestCommonViewCreater.h>
#include <pedrela/ImageViewSteps.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT ImageViewCreater : public ImageViewSteps<BrgTestCommonViewCreater<ImageViewCreaterImpl>> {
public:
    explicit ImageViewCreater(IRule* rule);
    ~ImageViewCreater() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
