#include <surveyroles/Rule.h>

#include <tamrika/ImageReaderDepend.h>
#include <tamrika/ImageViewCreaterDepend.h>
#include <tamrika/InspectListCreaterDepend.h>
#include <tamrika/InspectViewCreaterDepend.h>

#include TAMRIK_ROLE_CHECKER_HEADER

#include <new>

namespace TAMRIK_ROLE_NAMESPACE {

namespace agency = maff_doboku_sekkei_survey_depend_H15_09;

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new agency::ImageReaderDepend(this);
            case 2: return new TAMRIK_ROLE_CHECKER(this);
            case 3: return new agency::InspectViewCreaterDepend(this);
            case 4: return new agency::ImageViewCreaterDepend(this);
            case 7: return new agency::InspectListCreaterDepend(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace TAMRIK_ROLE_NAMESPACE
