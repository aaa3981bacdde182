// The packs of the survey sub-management files of the tests (KITEN.XML): the reader is the agency
// variant's sub-file reader of TamrikA, or of TamrikC with TAMRIK_READER_0300; the check factory is
// the engine's, TamrikA's agency factory with TAMRIK_FACTORY_DEPEND, TamrikB's with
// TAMRIK_FACTORY_0200 or TamrikC's with TAMRIK_FACTORY_0300; every other role the engine's.
#if defined(TAMRIK_READER_0300)
#include <tamrikc/ImageReaderDepend.h>
#else
#include <tamrika/ImageReaderDepend.h>
#endif
#if defined(TAMRIK_FACTORY_0300)
#include <tamrikc/DataCheckerDepend0300.h>
#elif defined(TAMRIK_FACTORY_0200)
#include <tamrikb/DataCheckerDepend0200.h>
#elif defined(TAMRIK_FACTORY_DEPEND)
#include <tamrika/DataCheckerDepend.h>
#endif

#include <axiomet/RulePack.h>
#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace {

class SubRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return RzThisModule(); }
    IRuleOperator* getOperator(unsigned int kind) override {
#if defined(TAMRIK_READER_0300)
        if (kind == 1) return new mlit_doboku_sekkei_survey_depend_H20_05::ImageReaderDepend(this);
#else
        if (kind == 1) return new maff_doboku_sekkei_survey_depend_H15_09::ImageReaderDepend(this);
#endif
#if defined(TAMRIK_FACTORY_0300)
        if (kind == 2) return new mlit_doboku_sekkei_survey_depend_H20_05::DataCheckerDepend0300(this);
#elif defined(TAMRIK_FACTORY_0200)
        if (kind == 2) return new mlit_doboku_sekkei_survey_depend_H16_06::DataCheckerDepend0200(this);
#elif defined(TAMRIK_FACTORY_DEPEND)
        if (kind == 2) return new maff_doboku_sekkei_survey_depend_H15_09::DataCheckerDepend(this);
#endif
        return RuleImpl::getOperator(kind);
    }
};

}  // namespace

extern "C" IRule* getRules() {
    static SubRule rule;
    return &rule;
}

AXIOMET_RULE_PACK_ORDINALS();
