/*
 * Gives the browsing view a type of this edition; the rule passes on to the base.
 */
#include <pedreld/ImageViewCreater.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

ImageViewCreater::ImageViewCreater(IRule* rule) : mlit_doboku_kouji_BORING_TEST_H20_08::ImageViewCreater(rule) {}

ImageViewCreater::~ImageViewCreater() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
