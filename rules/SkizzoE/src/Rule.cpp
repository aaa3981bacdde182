#include <skizzoe/Rule.h>

#include "InspectListCreater_Vesk.h"

#include <skizzoa/IrregularImageReader.h>
#include <skizzob/ImageReader.h>
#include <skizzoe/RuleChecker_Vesk.h>

#include <new>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new mlit_doboku_sekkei_drawing_H16_06::ImageReader(this);
            case 2: return new RuleChecker_Vesk(this);
            case 6: return new mlit_doboku_sekkei_drawing_H15_07::IrregularImageReader(this);
            case 7: return new InspectListCreater_Vesk(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
