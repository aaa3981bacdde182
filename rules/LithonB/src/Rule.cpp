#include <lithonb/Rule.h>

#include <lithonb/DataChecker.h>

#include <lithona/Rule.h>
#include <lithona/MokurokuCreater.h>

namespace mlit_doboku_sekkei_BORING_H16_06 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    return mlit_doboku_sekkei_BORING_H15_07::boringLogOperator<DataChecker, mlit_doboku_sekkei_BORING_H15_07::MokurokuCreater>(
        this, kind);
}

}  // namespace mlit_doboku_sekkei_BORING_H16_06
