#include <nuklac/Rule.h>

#include <nuklac/DataChecker.h>

#include <nuklaa/Rule.h>

namespace mlit_doboku_kouji_BORING_PIC_H28_10 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    return mlit_doboku_kouji_BORING_PIC_H15_07::corePhotoOperator<DataChecker>(this, kind);
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H28_10
