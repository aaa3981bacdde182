#include <nuklab/DataChecker.h>

namespace mlit_doboku_kouji_BORING_PIC_H16_06 {

DataChecker::DataChecker(IRule* rule) : mlit_doboku_kouji_BORING_PIC_H15_07::DataChecker(rule) {}

DataChecker::~DataChecker() = default;

}  // namespace mlit_doboku_kouji_BORING_PIC_H16_06
