// The guideline part of a rule's guideline key type (the guideline key, the control name and the rule id
// joined by "_"): the text up to its second "_", so "H16_06_DRAWING.XML_2" gives "H16_06"; a text
// with fewer than two "_" stays whole. Master rows that hold per-guideline settings name it.
#pragma once

#include <string>

namespace rz::pack {

std::string guidelineOfSpecKeyType(const std::string& specKeyType);

}  // namespace rz::pack
