// The grouped-test sheet checks of June 2004: two more sketch kinds, the sample-state ("SJ") and
// test-method ("SH") sketches; the naming limits are July 2003's.
#pragma once

#include <pedrela/TSGRPChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

class RZ_EXPORT TSGRPChecker0200 : public mlit_doboku_kouji_BORING_TEST_H15_07::TSGRPChecker {
public:
    TSGRPChecker0200();
    ~TSGRPChecker0200() override;

protected:
    std::vector<std::string> checkSketchImageFile_getTargetElement() override;
    const std::string checkSketchFileName_getNamingRule(const std::string& element) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
