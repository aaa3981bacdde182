#include <pedrela/ImageViewCreater.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {

const unsigned int kBrowsingViewMaster = 117;

}  // namespace

ImageViewCreater::ImageViewCreater(IRule* rule) : ImageViewSteps(rule, kBrowsingViewMaster) {}

ImageViewCreater::~ImageViewCreater() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
