/*
 * Creates the operator for a role number, using this guideline's classes for 1, 2, 3 and 7 and the
 * base rule for other numbers.
 */
#include <skizzoh/InspectViewCreater.h>
#include <skizzoh/Rule.h>

#include "DataChecker.h"
#include "ImageReader.h"
#include "InspectListCreater.h"

#include <new>

namespace mlit_doboku_sekkei_drawing_vesk_H19_04 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new ImageReader(this);
            case 2: return new DataChecker(this);
            case 3: return new InspectViewCreater(this);
            case 7: return new InspectListCreater(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory reaches the caller as null, not as an exception.
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_drawing_vesk_H19_04
