#include <skizzod/Rule.h>
#include <skizzod/RuleChecker.h>

#include <skizzoc/ImageReader.h>
#include <skizzoc/IrregularImageReader.h>
#include <skizzoc/Relate.h>
#include <skizzob/ImageViewCreater.h>
#include <skizzob/InspectViewCreater.h>
#include <skizzob/MokurokuCreater.h>

#include <new>

namespace mlit_doboku_sekkei_drawing_H29_03 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new mlit_doboku_sekkei_drawing_H20_05::ImageReader(this);
            case 2: return new RuleChecker(this);
            case 5: return new mlit_doboku_sekkei_drawing_H20_05::Relate(this);
            case 6: return new mlit_doboku_sekkei_drawing_H20_05::IrregularImageReader(this);
            case 3: return new mlit_doboku_sekkei_drawing_H16_06::InspectViewCreater(this);
            case 4: return new mlit_doboku_sekkei_drawing_H16_06::ImageViewCreater(this);
            case 8: return new mlit_doboku_sekkei_drawing_H16_06::MokurokuCreater(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_drawing_H29_03
