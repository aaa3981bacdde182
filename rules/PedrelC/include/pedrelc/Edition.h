// The words of the soil-test guideline of December 2008.
#pragma once

#include <pedrela/SoilEdition.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

inline constexpr mlit_doboku_kouji_BORING_TEST_H15_07::SoilEdition kEdition = {
    "T_IND_03.DTD", "T_GRP_03.DTD", "BED0300.DTD", "ST0300.DTD", 3, true, 3,
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
