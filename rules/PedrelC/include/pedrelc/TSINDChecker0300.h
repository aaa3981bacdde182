// The individual-test sheet checks of December 2008: those of June 2004.
#pragma once

#include <pedrelb/TSINDChecker0200.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT TSINDChecker0300 : public mlit_doboku_kouji_BORING_TEST_H16_06::TSINDChecker0200 {
public:
    TSINDChecker0300();
    ~TSINDChecker0300() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
