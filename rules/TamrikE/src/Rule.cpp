#include <tamrike/ImageReaderDepend.h>
#include <tamrike/Rule.h>
#include <tamrike/ViewCreaters.h>

#include <tamrika/DataCheckerDepend.h>
#include <tamrika/InspectListCreaterDepend.h>

#include <new>

namespace mlit_doboku_sekkei_survey_chikei_H15_03 {

namespace agency = maff_doboku_sekkei_survey_depend_H15_09;

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new ImageReaderDepend(this);
            case 2: return new agency::DataCheckerDepend(this);
            case 3: return new InspectViewCreaterDepend(this);
            case 4: return new ImageViewCreaterDepend(this);
            case 7: return new agency::InspectListCreaterDepend(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_survey_chikei_H15_03
