// Check id 3 of the soil tests of October 2016: December 2008's.
#pragma once

#include <pedrelc/NamingBoringTestChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT NamingBoringTestChecker : public mlit_doboku_kouji_BORING_TEST_H20_08::NamingBoringTestChecker {
public:
    NamingBoringTestChecker(IRule* rule, CheckErrReporter* reporter);
    ~NamingBoringTestChecker() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
