#include <lithona/Rule.h>

#include <lithona/DataChecker.h>
#include <lithona/ImageReader.h>
#include <lithona/IrregularImageReader.h>

#include <new>

namespace mlit_doboku_sekkei_BORING_H15_07 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new ImageReader(this);
            case 2: return new DataChecker(this);
            case 6: return new IrregularImageReader(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
