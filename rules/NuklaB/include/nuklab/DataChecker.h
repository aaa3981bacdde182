// The check factory of the core photographs of June 2004: NuklaA's, whose comparison checker (check
// id 8) is the July 2003 one as this guideline keeps its comparisons.
#pragma once

#include <nuklaa/DataChecker.h>

#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_PIC_H16_06 {

class RZ_EXPORT DataChecker : public mlit_doboku_kouji_BORING_PIC_H15_07::DataChecker {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H16_06
