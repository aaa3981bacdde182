#include <skizzob/Rule.h>

#include <skizzob/ImageReader.h>
#include <skizzob/IrregularImageReader.h>
#include <skizzob/RuleChecker.h>
#include <skizzob/ImageViewCreater.h>
#include <skizzob/InspectViewCreater.h>
#include <skizzob/MokurokuCreater.h>

#include <new>

namespace mlit_doboku_sekkei_drawing_H16_06 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new ImageReader(this);
            case 2: return new RuleChecker(this);
            case 6: return new IrregularImageReader(this);
            case 3: return new InspectViewCreater(this);
            case 4: return new ImageViewCreater(this);
            case 8: return new MokurokuCreater(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
