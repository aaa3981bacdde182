// Disk-last check id 1009 of the boring logs of October 2016: the layers of the boring drawings,
// as LithonC's BoringDrawingLayerChecker says.
#pragma once

#include <lithonc/BoringDrawingLayerChecker.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H28_10 {

class RZ_EXPORT BoringDraFileChecker0400 : public mlit_doboku_sekkei_BORING_H20_08::BoringDrawingLayerChecker {
public:
    BoringDraFileChecker0400(IRule* rule, CheckErrReporter* reporter);
    ~BoringDraFileChecker0400() override;
};

}  // namespace mlit_doboku_sekkei_BORING_H28_10
