#include <nuklab/Rule.h>

#include <nuklab/DataChecker.h>

#include <nuklaa/Rule.h>

namespace mlit_doboku_kouji_BORING_PIC_H16_06 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    return mlit_doboku_kouji_BORING_PIC_H15_07::corePhotoOperator<DataChecker>(this, kind);
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H16_06
