#include <lithonc/MokurokuCreater.h>

namespace mlit_doboku_sekkei_BORING_H20_08 {

MokurokuCreater::MokurokuCreater(IRule* rule) : mlit_doboku_sekkei_BORING_H15_07::MokurokuCreater(rule) {}

MokurokuCreater::~MokurokuCreater() = default;

unsigned int MokurokuCreater::getSoilListRorozID() { return 5101; }

}  // namespace mlit_doboku_sekkei_BORING_H20_08
