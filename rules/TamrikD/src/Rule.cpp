#include <tamrikd/DataCheckerDepend0300.h>
#include <tamrikd/ImageReaderDepend0300.h>
#include <tamrikd/ImageViewCreaterDepend0300.h>
#include <tamrikd/InspectViewCreaterDepend.h>
#include <tamrikd/Rule.h>

#include <tamrika/InspectListCreaterDepend.h>

#include <new>

namespace mlit_doboku_sekkei_sruvey_DOC_H20_05 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new ImageReaderDepend0300(this);
            case 2: return new DataCheckerDepend0300(this);
            case 3: return new InspectViewCreaterDepend(this);
            case 4: return new ImageViewCreaterDepend0300(this);
            case 7: return new maff_doboku_sekkei_survey_depend_H15_09::InspectListCreaterDepend(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_sruvey_DOC_H20_05
