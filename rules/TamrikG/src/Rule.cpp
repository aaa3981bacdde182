#include <tamrikg/ImageReaderDepend.h>
#include <tamrikg/InspectViewCreaterDepend.h>
#include <tamrikg/Rule.h>

#include <tamrikc/DataCheckerDepend0300.h>
#include <tamrike/ViewCreaters.h>
#include <tamrika/InspectListCreaterDepend.h>

#include <new>

namespace mlit_doboku_sekkei_survey_chikei_H20_05 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new ImageReaderDepend(this);
            case 2: return new mlit_doboku_sekkei_survey_depend_H20_05::DataCheckerDepend0300(this);
            case 3: return new InspectViewCreaterDepend(this);
            case 4: return new mlit_doboku_sekkei_survey_chikei_H15_03::ImageViewCreaterDepend(this);
            case 7: return new maff_doboku_sekkei_survey_depend_H15_09::InspectListCreaterDepend(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_survey_chikei_H20_05
