// The controller of an XML preview window's view: its tool bar switches between the XML and the
// stylesheet display (notifications Command::ShowXml / Command::ShowXmlStyled to this window only), asks for the label
// dialog (Command::XmlTagSetting), toggles the shown object's inspected mark (Command::CheckItem) and prints the page.
#pragma once

#include <tarrow/ViewController.h>

#include <XmlPreview.h>

class XmlPreviewSubject;

// The XML preview's window type.
constexpr unsigned int XML_PREVIEW_WINDOW_TYPE = 32;

class XmlPreviewViewController : public ViewController<XmlPreview> {
public:
    enum : UINT {
        ID_XP_XMLFORM = 32862,
        ID_XP_STYLESHEETFORM = 32863,
        ID_XP_TAG = 40038,
        ID_XP_INSPECTED = 40039,
        ID_XP_PRINT = 40066,
    };

    // Adopts the view; the window type is 0 until the factory gives it (setWindowType).
    XmlPreviewViewController(Observer* observer, VisitorWnd* view, unsigned int key);
    ~XmlPreviewViewController() override;

    // Nonzero when the tool-bar command's handler answered true; 0 for other numbers.
    int OnCommand(unsigned int commandID, void* data) override;
    // Enables the tool-bar commands with their check marks; 0 for other numbers, and for 32862,
    // 32863 and 40039 without an XmlPreviewSubject.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // No hover guidance: false.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual bool showXmlForm();
    virtual bool showStylesheetForm();
    virtual bool openTagSetting();
    virtual bool print();
    virtual bool toggleInspected();
    virtual bool updateXmlFormUI(CCmdUI* cmdUI);
    virtual bool updateStylesheetFormUI(CCmdUI* cmdUI);
    virtual bool updatePrintUI(CCmdUI* cmdUI);
    virtual bool updateTagUI(CCmdUI* cmdUI);
    virtual bool updateInspectedUI(CCmdUI* cmdUI);
    virtual unsigned int getWndKey();
    virtual unsigned int getWndType();

    void setWindowType(unsigned int type, unsigned int key) {
        m_wndType = type;
        m_wndKey = key;
    }

private:
    XmlPreviewSubject* previewSubject();
    bool switchForm(uint32_t mode, unsigned int notification);

    unsigned int m_wndType = 0;
    unsigned int m_wndKey;
};
