#include <pedrela/InspectViewCreater.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {
const unsigned int kInspectionViewMaster = 116;
}  // namespace

InspectViewCreater::InspectViewCreater(IRule* rule)
    : BrgTestCommonViewCreater<InspectViewCreaterImpl>(rule, kInspectionViewMaster) {}

InspectViewCreater::~InspectViewCreater() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
