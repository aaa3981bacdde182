#include "DataChecker.h"

#include <tamrikc/ImageReader.h>
#include <tamrikc/ImageViewCreater.h>
#include <tamrikc/InspectListCreater.h>
#include <tamrikc/InspectViewCreater.h>
#include <tamrikc/IrregularImageReader.h>
#include <tamrikc/Rule.h>

#include <tamrika/MokurokuCreater.h>

#include <new>

namespace mlit_doboku_sekkei_survey_H20_05 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new ImageReader(this);
            case 2: return new DataChecker(this);
            case 3: return new InspectViewCreater(this);
            case 4: return new ImageViewCreater(this);
            case 6: return new IrregularImageReader(this);
            case 7: return new InspectListCreater(this);
            case 8: return new mlit_doboku_sekkei_survey_H15_03::MokurokuCreater(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_survey_H20_05
