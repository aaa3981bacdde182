// The grouped-test sheet checks of October 2016: December 2008's, with extensions of graph and
// sketch files up to four bytes.
#pragma once

#include <pedrelc/TSGRPChecker0300.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT TSGRPChecker0400 : public mlit_doboku_kouji_BORING_TEST_H20_08::TSGRPChecker0300 {
public:
    TSGRPChecker0400();
    ~TSGRPChecker0400() override;

protected:
    bool checkGraphFileName(const std::string& name) override;
    bool checkSketchFileName(const std::string& element, const std::string& name) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
