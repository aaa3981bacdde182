// Check id 14 of the core photographs: the stylesheet reference of the core photograph management
// file (the first object of kind 5026), whatever object is being checked; the engine's three tests
// and messages, reported on that file.
#pragma once

#include <moldo/XslChecker.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

class RZ_EXPORT XslBoringPicChecker : public XslChecker {
public:
    XslBoringPicChecker(IRule* rule, CheckErrReporter* reporter);
    ~XslBoringPicChecker() override;

    // True after every row; false when the management file, its data or its schema's XSL name
    // cannot be reached. BrumeException when the hierarchy manager is missing.
    bool check(IRoroz* object) const override;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
