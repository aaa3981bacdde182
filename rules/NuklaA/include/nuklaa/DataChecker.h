// The check factory of the core photographs: the naming check of the photograph files (check id 3),
// their comparison with the boring records (8) and the stylesheet of the core photograph management
// file (14); every other check is the engine's, and the packs add no last checks.
#pragma once

#include <moldo/RuleCheckerImpl.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

class RZ_EXPORT DataChecker : public RuleCheckerImpl {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
