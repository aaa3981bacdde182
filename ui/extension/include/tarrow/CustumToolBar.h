// The tool bar class of the user interface's windows and frame. Its tips are its own: the second
// line of the button command's string as the resource manager finds it. A button under the
// mouse gives no prompt to the frame: its guidance text from the guidance master goes to the
// main slide bar's guidance box through the bar's guidance command.
#pragma once

#include <mfc/toolbar.h>

#include <string>

class ICommand;

class CustumToolBar : public CToolBar {
    DECLARE_DYNAMIC(CustumToolBar)
public:
    // Makes the guidance command; BrumeException without the command factory.
    CustumToolBar();
    ~CustumToolBar() override;

    CustumToolBar(const CustumToolBar&) = delete;
    CustumToolBar& operator=(const CustumToolBar&) = delete;

    // A child window first; then the button under the point (its rectangle one pixel wider and
    // taller; not a separator, not command 0) with its tip in a 256-byte buffer the caller frees.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;

    // A button (command hit) newly under the mouse: its guidance, when the master has one, is
    // put into the guidance command and the command is run; the bar then counts as showing a
    // prompt. -1, or the button whose guidance is shown already, goes to the control bar.
    BOOL SetStatusText(INT_PTR hit) override;

    // The guidance command (AppCommand::Default carrying Command::Guidance to the main slide bar); null when the
    // command factory has no default command.
    ICommand* getGuidanceCommand() const { return m_pGuidanceCommand; }

protected:
    // Builds the guidance command and keeps it (owned).
    void createGudanceCommand();
    // The guidance text of a command: "表示" of the guidance master's first record whose "対象" is
    // the command number in decimal, whatever its "条件"; false without one or without the master.
    virtual bool showGuidance(unsigned int commandId, std::string& text);
    // The same for a target and a condition, both in decimal.
    virtual bool getGuidanceMsg(unsigned int target, unsigned int condition, std::string& text);

    ICommand* m_pGuidanceCommand = nullptr;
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
    // The check box's state; a click does not change it (it only sends 40039).
    bool getCheck() const;
    void setCheck(bool checked);

private:
    CWnd m_checkBox;
};
