// The hidden frame's only child: an empty view that paints nothing.
#pragma once

#include <mfc/wnd.h>

class CConvertView : public CWnd {
public:
    CConvertView();
    ~CConvertView() override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
