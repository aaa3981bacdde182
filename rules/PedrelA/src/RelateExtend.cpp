#include <pedrela/RelateExtend.h>

#include <pedrela/SoilKinds.h>

#include <garnox/ROROZ_TYPE.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

RelateExtend::RelateExtend(IRule* rule) : RelateImpl(rule) {}

RelateExtend::~RelateExtend() = default;

bool RelateExtend::typeCheck(const ROROZ_TYPE& senderType, IMaster* master) {
    return senderType.rorozID == soil::kDataFolder || RelateImpl::typeCheck(senderType, master);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
