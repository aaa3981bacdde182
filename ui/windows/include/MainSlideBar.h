// The docking bar on the left of the main frame: the folder bar on top and the guidance pane
// (a bold caption and a read-only text box) below it.
#pragma once

#include "EditGuidance.h"
#include "ImageTitleStatic.h"
#include "SizingControlBar.h"

class CGfxOutBarCtrl;

class MainSlideBar : public SizingControlBar {
    DECLARE_DYNAMIC(MainSlideBar)
public:
    MainSlideBar();
    ~MainSlideBar() override;

    // The guidance box the slide bar's observer writes into.
    virtual EditGuidance* getGuidanceEdit();
    // The bar as a child of the frame with the guidance caption and box; `outBar` (not owned)
    // fills the bar's upper part once it is made. `id` is not used. False when the bar's own
    // window cannot be made.
    virtual BOOL create(CWnd* pParentWnd, CGfxOutBarCtrl* outBar, CString* title, UINT id, DWORD style,
                        BOOL captionButtons);

    // The height the guidance pane takes at the bottom of the client area.
    static constexpr int kGuidanceHeight = 65;

protected:
    void layoutClient(const CRect& client) override;

private:
    CGfxOutBarCtrl* m_pOutBar = nullptr;
    ImageTitleStatic* m_pTitle = nullptr;
    EditGuidance* m_pGuidance = nullptr;
    CFont m_font;
};
