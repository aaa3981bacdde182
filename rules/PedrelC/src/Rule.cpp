#include <pedrelc/Rule.h>

#include <pedrelc/DataChecker.h>
#include <pedrelc/ImageReader.h>
#include <pedrelc/IrregularImageReader.h>

#include <pedrela/SoilRoles.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

// This edition's views are not built yet: the engine's stand in for them.
IRuleOperator* Rule::getOperator(unsigned int kind) {
    return mlit_doboku_kouji_BORING_TEST_H15_07::soilRoleOperator<ImageReader, DataChecker, IrregularImageReader,
                                                                  mlit_doboku_kouji_BORING_TEST_H15_07::EngineRole,
                                                                  mlit_doboku_kouji_BORING_TEST_H15_07::EngineRole>(this, kind);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
