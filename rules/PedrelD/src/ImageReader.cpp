#include <pedreld/ImageReader.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

ImageReader::ImageReader(IRule* rule) : mlit_doboku_kouji_BORING_TEST_H20_08::ImageReader(rule) {}

ImageReader::~ImageReader() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
