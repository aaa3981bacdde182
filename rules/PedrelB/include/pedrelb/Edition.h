// The words of the soil-test guideline of June 2004.
#pragma once

#include <pedrela/SoilEdition.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

inline constexpr mlit_doboku_kouji_BORING_TEST_H15_07::SoilEdition kEdition = {
    "T_IND_02.DTD", "T_GRP_02.DTD", "BED0210.DTD", "ST0210.DTD", 3, false, 3,
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
