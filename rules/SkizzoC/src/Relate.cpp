#include <skizzoc/Relate.h>

namespace mlit_doboku_sekkei_drawing_H20_05 {

Relate::Relate(IRule* rule) : RelateImpl(rule) {}

Relate::~Relate() = default;

bool Relate::isEnableRelate(RorozRelate&) { return true; }

}  // namespace mlit_doboku_sekkei_drawing_H20_05
