// The bar along the top of the main frame that shows the name of the work read last: one
// caption static filling its client area. Its edge cannot be dragged.
#pragma once

#include "ImageTitleStatic.h"
#include "SizingControlBar.h"

class WorkNameBar : public SizingControlBar {
    DECLARE_DYNAMIC(WorkNameBar)
public:
    WorkNameBar();
    ~WorkNameBar() override;

    // The bar (50 high) as a child of the frame, and the caption static (owned by the caller)
    // inside it with its font and a white background; the docked and floating sizes follow
    // the static's size. False when either window cannot be made. `id` is not used.
    virtual BOOL create(CWnd* pParentWnd, ImageTitleStatic* client, CString* title, UINT id, DWORD style,
                        BOOL captionButtons);
    ImageTitleStatic* getClientWnd() { return m_pClient; }

protected:
    void layoutClient(const CRect& client) override;
    // Always the border: the bar is never dragged.
    LRESULT hitTest(CPoint screenPoint) override;

private:
    ImageTitleStatic* m_pClient = nullptr;
    CFont m_font;
};
