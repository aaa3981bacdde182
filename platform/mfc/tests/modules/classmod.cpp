// A library with a class of its own, made by name while the library is loaded.
#include <mfc/afx.h>

class RzModuleFrame : public CFrameWnd {
    DECLARE_DYNCREATE(RzModuleFrame)
};
IMPLEMENT_DYNCREATE(RzModuleFrame, CFrameWnd)
