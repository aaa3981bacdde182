#include <pedreld/Rule.h>

#include <pedreld/DataChecker.h>
#include <pedreld/ImageReader.h>
#include <pedreld/IrregularImageReader.h>

#include <pedrela/SoilRoles.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

// This edition's views are not built yet: the engine's stand in for them.
IRuleOperator* Rule::getOperator(unsigned int kind) {
    return mlit_doboku_kouji_BORING_TEST_H15_07::soilRoleOperator<ImageReader, DataChecker, IrregularImageReader,
                                                                  mlit_doboku_kouji_BORING_TEST_H15_07::EngineRole,
                                                                  mlit_doboku_kouji_BORING_TEST_H15_07::EngineRole>(this, kind);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
