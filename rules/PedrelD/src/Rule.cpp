/*
 * Answers a request for a role of the soil-test rule by handing this edition's five role classes
 * to a shared template.
 */
#include <pedreld/Rule.h>

#include <pedreld/DataChecker.h>
#include <pedreld/ImageReader.h>
#include <pedreld/ImageViewCreater.h>
#include <pedreld/InspectViewCreater.h>
#include <pedreld/IrregularImageReader.h>

#include <pedrela/SoilRoles.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

// The template arguments are told apart by position, so their order must stay as the template
// declares it.
IRuleOperator* Rule::getOperator(unsigned int kind) {
    return mlit_doboku_kouji_BORING_TEST_H15_07::soilRoleOperator<ImageReader, DataChecker, IrregularImageReader,
                                                                  InspectViewCreater, ImageViewCreater>(this, kind);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
