#include <pedrela/Rule.h>

#include <pedrela/DataChecker.h>
#include <pedrela/ImageReader.h>
#include <pedrela/ImageViewCreater.h>
#include <pedrela/InspectListCreater.h>
#include <pedrela/InspectViewCreater.h>
#include <pedrela/IrregularImageReader.h>
#include <pedrela/RelateExtend.h>

#include <new>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new ImageReader(this);
            case 2: return new DataChecker(this);
            case 3: return new InspectViewCreater(this);
            case 4: return new ImageViewCreater(this);
            case 5: return new RelateExtend(this);
            case 6: return new IrregularImageReader(this);
            case 7: return new InspectListCreater(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
