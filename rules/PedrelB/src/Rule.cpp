/*
 * Ties this edition's roles to the rule by handing three classes to the shared soilRoleOperator
 * template.
 */
#include <pedrelb/Rule.h>

#include <pedrelb/DataChecker.h>
#include <pedrelb/IrregularImageReader.h>

#include <pedrela/ImageReader.h>
#include <pedrela/SoilRoles.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    // ImageReader is July 2003's class, whereas the two unqualified names resolve to this
    // namespace's own.
    return mlit_doboku_kouji_BORING_TEST_H15_07::soilRoleOperator<mlit_doboku_kouji_BORING_TEST_H15_07::ImageReader,
                                                                  DataChecker, IrregularImageReader>(this, kind);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
