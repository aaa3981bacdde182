#include <ostrac/Rule.h>

#include <ostrac/DataChecker_Vesk.h>

#include <ostraa/ImageReader.h>
#include <ostraa/ImageViewCreater.h>
#include <ostraa/InspectListCreater.h>
#include <ostraa/IrregularImageReader.h>
#include <ostrab/MokurokuCreater.h>

#include <new>

namespace mlit_doboku_sekkei_indedvesk_h19_04 {

namespace index = mlit_doboku_sekkei_inded_h13_08;

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new index::ImageReader(this);
            case 2: return new DataChecker_Vesk(this);
            case 4: return new index::ImageViewCreater(this);
            case 6: return new index::IrregularImageReader(this);
            case 7: return new index::InspectListCreater(this);
            case 8: return new mlit_doboku_sekkei_inded_h16_06::MokurokuCreater(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_indedvesk_h19_04
