#include <nuklad/Rule.h>

#include <nuklad/IrregularImageReader.h>

#include <nuklaa/Rule.h>

#include <moldo/RuleCheckerImpl.h>

#include <garnox/OperatorRole.h>

#include <new>

namespace mlit_doboku_kouji_BORING_OTHRS_H28_10 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    if (kind != OPERATOR_IRREGULAR_IMAGE_READER) {
        return mlit_doboku_kouji_BORING_PIC_H15_07::corePhotoOperator<RuleCheckerImpl>(this, kind);
    }
    try {
        return new IrregularImageReader(this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_kouji_BORING_OTHRS_H28_10
