// Check id 8 of the soil tests of October 2016: the comparison with the boring exchange data, read
// against this edition's boring-data DTD.
#pragma once

#include <pedrelc/CompareBoringTestDataChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT CompareBoringTestDataChecker : public mlit_doboku_kouji_BORING_TEST_H20_08::CompareBoringTestDataChecker {
public:
    CompareBoringTestDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CompareBoringTestDataChecker() override;

protected:
    const std::string getBoringDataDTDFileName() const override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
