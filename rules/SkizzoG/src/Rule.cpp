/*
 * Offers a requested role kind to the four client classes first and leaves a kind they do not
 * serve to RuleImpl.
 */
#include <skizzog/Rule.h>

#include <skizzog/ClientClasses.h>
#include <skizzoe/Rule.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H30_04 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    bool served = false;
    IRuleOperator* role = client::newClientRole<ImageReader_Vesk, RuleChecker_Vesk, InspectViewCreater,
                                                IrregularImageReader_Vesk>(this, kind, served);
    // The flag decides, not the pointer: a served kind whose role is null does not fall back to
    // the engine.
    return served ? role : RuleImpl::getOperator(kind);
}

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H30_04
