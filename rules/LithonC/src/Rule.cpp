#include <lithonc/Rule.h>

#include <lithonc/DataChecker.h>

#include <lithona/Rule.h>
#include <lithonc/MokurokuCreater.h>

namespace mlit_doboku_sekkei_BORING_H20_08 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    return mlit_doboku_sekkei_BORING_H15_07::boringLogOperator<DataChecker, MokurokuCreater>(this, kind);
}

}  // namespace mlit_doboku_sekkei_BORING_H20_08
