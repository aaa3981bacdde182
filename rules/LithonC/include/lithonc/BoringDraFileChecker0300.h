// Disk-last check id 1009 of the boring logs of December 2008: the layers of the boring drawings,
// as BoringDrawingLayerChecker says.
#pragma once

#include <lithonc/BoringDrawingLayerChecker.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H20_08 {

class RZ_EXPORT BoringDraFileChecker0300 : public BoringDrawingLayerChecker {
public:
    BoringDraFileChecker0300(IRule* rule, CheckErrReporter* reporter);
    ~BoringDraFileChecker0300() override;
};

}  // namespace mlit_doboku_sekkei_BORING_H20_08
