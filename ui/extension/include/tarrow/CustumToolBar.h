// The tool bar class of the user interface's windows and frame. Its tips are its own: the second
// line of the button command's string as the resource manager finds it.
#pragma once

#include <mfc/toolbar.h>

class CustumToolBar : public CToolBar {
    DECLARE_DYNAMIC(CustumToolBar)
public:
    CustumToolBar();
    ~CustumToolBar() override;

    CustumToolBar(const CustumToolBar&) = delete;
    CustumToolBar& operator=(const CustumToolBar&) = delete;

    // A child window first; then the button under the point (its rectangle one pixel wider and
    // taller; not a separator, not command 0) with its tip in a 256-byte buffer the caller frees.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;
};

// The XML preview's tool bar: its button 40039 gives its place to a check box.
class XmlPreviewToolBar : public CustumToolBar {
    DECLARE_DYNAMIC(XmlPreviewToolBar)
public:
    XmlPreviewToolBar();
    ~XmlPreviewToolBar() override;

    // Puts a check box with command number 40039 and the text and font, 100 pixels wide and as
    // high as a button, where button 40039 was (right of the first four buttons); false when the
    // bar has no such button or the check box cannot be made.
    bool createCheckBox(const char* text, CFont* font);
    CWnd& getCheckBox() { return m_checkBox; }

private:
    CWnd m_checkBox;
};
