// The tool bar class of the user interface's windows and frame.
#pragma once

#include <mfc/toolbar.h>

class CustumToolBar : public CToolBar {
    DECLARE_DYNAMIC(CustumToolBar)
public:
    CustumToolBar();
    ~CustumToolBar() override;

    CustumToolBar(const CustumToolBar&) = delete;
    CustumToolBar& operator=(const CustumToolBar&) = delete;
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
