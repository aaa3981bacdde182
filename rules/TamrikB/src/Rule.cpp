#include "DataChecker.h"

#include <tamrikb/Rule.h>

#include <tamrika/ImageReader.h>
#include <tamrika/IrregularImageReader.h>

#include <new>

namespace mlit_doboku_sekkei_survey_H16_06 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new mlit_doboku_sekkei_survey_H15_03::ImageReader(this);
            case 2: return new DataChecker(this);
            case 6: return new mlit_doboku_sekkei_survey_H15_03::IrregularImageReader(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_survey_H16_06
