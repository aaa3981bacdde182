#include <skizzoa/Rule.h>

#include <skizzoa/CADImageReader.h>
#include <skizzoa/ImageViewCreater.h>
#include <skizzoa/IrregularImageReader.h>
#include <skizzoa/RuleChecker.h>

#include <new>

namespace mlit_doboku_sekkei_drawing_H15_07 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new CADImageReader(this);
            case 2: return new RuleChecker(this);
            case 4: return new ImageViewCreater(this);
            case 6: return new IrregularImageReader(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_drawing_H15_07
