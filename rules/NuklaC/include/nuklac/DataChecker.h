// The check factory of the core photographs of October 2016: NuklaA's, with this guideline's
// comparison checker for check id 8.
#pragma once

#include <nuklaa/DataChecker.h>

#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_PIC_H28_10 {

class RZ_EXPORT DataChecker : public mlit_doboku_kouji_BORING_PIC_H15_07::DataChecker {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H28_10
