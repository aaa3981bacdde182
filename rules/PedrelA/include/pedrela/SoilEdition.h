// What one edition of the soil-test guideline names differently from another: the DTDs of its
// data sheets, boring data and soil-test list, and the limits of its graph and sketch file names.
// Each version pack holds one such table; its classes read their words from it.
#pragma once

#include <cstddef>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

struct SoilEdition {
    const char* individualDtd;  // individual-test data sheets
    const char* groupedDtd;     // grouped-test data sheets
    const char* boringDataDtd;  // the boring exchange data a soil test is compared with
    const char* listDtd;        // STLIST.XML
    std::size_t sketchExtension;
    bool sixByteSketchSH;       // an "SH" sketch base has six bytes (two for its group number)
    std::size_t graphExtension;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
