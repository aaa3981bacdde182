// Check id 8 of the core photographs of July 2003: a photograph's "コア下端深度" against its boring's
// "掘進長" ("8", Evaluation::Warning) and against its own "コア上端深度" ("20"), its "ボーリング名" ("9") and
// "ボーリング連番" ("10") against its boring's (Evaluation::Error), by the rows of the check master; the
// operations are BoringPicCompareChecker's on this table.
#pragma once

#include <nuklaa/BoringPicCompareChecker.h>

#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

class RZ_EXPORT CompareBoringPicDataChecker : public BoringPicCompareChecker {
public:
    CompareBoringPicDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CompareBoringPicDataChecker() override;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
