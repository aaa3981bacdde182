#include <pedrela/Rule.h>

#include <pedrela/DataChecker.h>
#include <pedrela/ImageReader.h>
#include <pedrela/IrregularImageReader.h>
#include <pedrela/SoilRoles.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    return soilRoleOperator<ImageReader, DataChecker, IrregularImageReader>(this, kind);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
