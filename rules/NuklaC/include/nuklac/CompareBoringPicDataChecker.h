// Check id 8 of the core photographs of October 2016: NuklaB's comparisons with the core's lower
// depth against its boring's "総削孔長" ("21", Evaluation::Error); "9" and "10" as before.
#pragma once

#include <nuklab/CompareBoringPicDataChecker.h>

#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_PIC_H28_10 {

class RZ_EXPORT CompareBoringPicDataChecker : public mlit_doboku_kouji_BORING_PIC_H16_06::CompareBoringPicDataChecker {
public:
    CompareBoringPicDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CompareBoringPicDataChecker() override;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H28_10
