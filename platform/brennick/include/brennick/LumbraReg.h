// The PDF viewer's options around conversions. There is no viewer to set here: both calls answer
// true.
#pragma once

class LumbraReg {
public:
    static bool settingPDFOption();
    static bool resetPDFOption();
};
