// A pack of the survey sub-management files of the tests (KITEN.XML): its reader is the agency
// variant's sub-file reader of TamrikA, every other role the engine's.
#include <tamrika/ImageReaderDepend.h>

#include <axiomet/RulePack.h>
#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace {

class SubRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return RzThisModule(); }
    IRuleOperator* getOperator(unsigned int kind) override {
        if (kind == 1) return new maff_doboku_sekkei_survey_depend_H15_09::ImageReaderDepend(this);
        return RuleImpl::getOperator(kind);
    }
};

}  // namespace

extern "C" IRule* getRules() {
    static SubRule rule;
    return &rule;
}

AXIOMET_RULE_PACK_ORDINALS();
