// The words of the soil-test guideline of October 2016.
#pragma once

#include <pedrela/SoilEdition.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

inline constexpr mlit_doboku_kouji_BORING_TEST_H15_07::SoilEdition kEdition = {
    "T_IND_04.DTD", "T_GRP_04.DTD", "BED0400.DTD", "ST0400.DTD", 4, true, 4,
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
