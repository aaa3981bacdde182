// Check id 8 of the core photographs of June 2004: a photograph's "コア下端深度" against its boring's
// "掘進長" ("8", Evaluation::Error), its "ボーリング名" ("9") and "ボーリング連番" ("10") against its boring's.
// No factory makes it; NuklaC's checker derives from it with a table of its own. The operations are
// NuklaA's BoringPicCompareChecker's.
#pragma once

#include <nuklaa/BoringPicCompareChecker.h>

#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_PIC_H16_06 {

class RZ_EXPORT CompareBoringPicDataChecker : public mlit_doboku_kouji_BORING_PIC_H15_07::BoringPicCompareChecker {
public:
    CompareBoringPicDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CompareBoringPicDataChecker() override;

protected:
    // A later version's table in place of this one.
    CompareBoringPicDataChecker(IRule* rule, CheckErrReporter* reporter,
                                const mlit_doboku_kouji_BORING_PIC_H15_07::BoringPicComparison::Table& pairs);
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H16_06
