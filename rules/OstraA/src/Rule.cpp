#include <ostraa/Rule.h>

#include <ostraa/DataChecker.h>
#include <ostraa/ImageReader.h>
#include <ostraa/ImageViewCreater.h>
#include <ostraa/InspectListCreater.h>
#include <ostraa/IrregularImageReader.h>
#include <ostraa/MokurokuCreater.h>

#include <new>

namespace mlit_doboku_sekkei_inded_h13_08 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new ImageReader(this);
            case 2: return new DataChecker(this);
            case 4: return new ImageViewCreater(this);
            case 6: return new IrregularImageReader(this);
            case 7: return new InspectListCreater(this);
            case 8: return new MokurokuCreater(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_inded_h13_08
