/*
 * Turns a role number into a newly created operator bound to the given rule, or null where the
 * switch has no case, as for 2 or 5; Rule::getOperator goes through boringLogOperator, to which it
 * supplies its own DataChecker and MokurokuCreater.
 */
#include <lithona/Rule.h>

#include <lithona/BoringViews.h>
#include <lithona/DataChecker.h>
#include <lithona/ImageReader.h>
#include <lithona/InspectListCreater.h>
#include <lithona/IrregularImageReader.h>
#include <lithona/MokurokuCreater.h>

namespace mlit_doboku_sekkei_BORING_H15_07 {

IRuleOperator* createBoringLogRole(IRule* rule, unsigned int kind) {
    switch (kind) {
        case 1: return new ImageReader(rule);
        case 3: return new InspectViewCreater(rule);
        case 4: return new ImageViewCreater(rule);
        case 6: return new IrregularImageReader(rule);
        case 7: return new InspectListCreater(rule);
        default: return nullptr;
    }
}

IRuleOperator* Rule::getOperator(unsigned int kind) {
    return boringLogOperator<DataChecker, MokurokuCreater>(this, kind);
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
