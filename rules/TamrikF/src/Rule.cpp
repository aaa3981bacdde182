#include <tamrikf/Rule.h>

#include <tamrike/ImageReaderDepend.h>
#include <tamrike/ViewCreaters.h>

#include <tamrikb/DataCheckerDepend0200.h>

#include <tamrika/InspectListCreaterDepend.h>

#include <new>

namespace mlit_doboku_sekkei_survey_chikei_H16_06 {

namespace chikei = mlit_doboku_sekkei_survey_chikei_H15_03;

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new chikei::ImageReaderDepend(this);
            case 2: return new mlit_doboku_sekkei_survey_depend_H16_06::DataCheckerDepend0200(this);
            case 3: return new chikei::InspectViewCreaterDepend(this);
            case 4: return new chikei::ImageViewCreaterDepend(this);
            case 7: return new maff_doboku_sekkei_survey_depend_H15_09::InspectListCreaterDepend(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_survey_chikei_H16_06
