#include <lithond/Rule.h>

#include <lithond/DataChecker.h>

#include <lithona/Rule.h>
#include <lithonc/MokurokuCreater.h>

namespace mlit_doboku_sekkei_BORING_H28_10 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    return mlit_doboku_sekkei_BORING_H15_07::boringLogOperator<DataChecker, mlit_doboku_sekkei_BORING_H20_08::MokurokuCreater>(
        this, kind);
}

}  // namespace mlit_doboku_sekkei_BORING_H28_10
