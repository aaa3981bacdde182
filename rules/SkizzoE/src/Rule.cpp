/*
 * Hands out the rule's operators by role number, taking the four client classes first and leaving
 * whatever they do not serve to the engine's table in RuleImpl.
 */
#include <skizzoe/Rule.h>

#include <skizzoe/ImageReader_Vesk.h>
#include <skizzoe/InspectViewCreater.h>
#include <skizzoe/IrregularImageReader_Vesk.h>
#include <skizzoe/RuleChecker_Vesk.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    bool served = false;
    IRuleOperator* role =
        newClientRole<ImageReader_Vesk, RuleChecker_Vesk, InspectViewCreater, IrregularImageReader_Vesk>(this, kind, served);
    // The flag decides, not the pointer: a kind marked as served returns its role even if that is
    // null.
    return served ? role : RuleImpl::getOperator(kind);
}

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
