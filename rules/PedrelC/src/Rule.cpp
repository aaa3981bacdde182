#include <pedrelc/Rule.h>

#include <pedrelc/DataChecker.h>
#include <pedrelc/ImageReader.h>
#include <pedrelc/ImageViewCreater.h>
#include <pedrelc/InspectViewCreater.h>
#include <pedrelc/IrregularImageReader.h>

#include <pedrela/SoilRoles.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

IRuleOperator* Rule::getOperator(unsigned int kind) {
    return mlit_doboku_kouji_BORING_TEST_H15_07::soilRoleOperator<ImageReader, DataChecker, IrregularImageReader,
                                                                  InspectViewCreater, ImageViewCreater>(this, kind);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
