#include <skizzoe/Rule.h>

#include "InspectListCreater_Vesk.h"

#include <skizzoe/ImageReader_Vesk.h>
#include <skizzoe/IrregularImageReader_Vesk.h>
#include <skizzoe/RuleChecker_Vesk.h>
#include <skizzob/ImageViewCreater.h>
#include <skizzob/MokurokuCreater.h>

#include <new>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new ImageReader_Vesk(this);
            case 2: return new RuleChecker_Vesk(this);
            case 6: return new IrregularImageReader_Vesk(this);
            case 7: return new InspectListCreater_Vesk(this);
            case 4: return new mlit_doboku_sekkei_drawing_H16_06::ImageViewCreater(this);
            case 8: return new mlit_doboku_sekkei_drawing_H16_06::MokurokuCreater(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
