// Check id 8 of the soil tests of December 2008: the comparison with the boring exchange data, read
// against this edition's boring-data DTD.
#pragma once

#include <pedrela/CompareBoringTestDataChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT CompareBoringTestDataChecker : public mlit_doboku_kouji_BORING_TEST_H15_07::CompareBoringTestDataChecker {
public:
    CompareBoringTestDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CompareBoringTestDataChecker() override;

protected:
    const std::string getBoringDataDTDFileName() const override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
