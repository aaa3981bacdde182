// The grouped-test sheet checks of December 2008: June 2004's sketch kinds; a test-method sketch
// ("SH") has a six-byte base, two digits of its group and two of its number.
#pragma once

#include <pedrelb/TSGRPChecker0200.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT TSGRPChecker0300 : public mlit_doboku_kouji_BORING_TEST_H16_06::TSGRPChecker0200 {
public:
    TSGRPChecker0300();
    ~TSGRPChecker0300() override;

protected:
    bool checkSketchFileName(const std::string& element, const std::string& name) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
