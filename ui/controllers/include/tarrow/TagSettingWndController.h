// The tag dialog's controller: at the start it asks for the refresh (0x6069) that fills the
// dialog; OK issues Command::FilePreviewLabelSave with the text for every chosen file in order,
// "クリア(&C)" empties the text (nothing is stored before OK). Messages are never consumed.
#pragma once

#include <tarrow/DlgController.h>

#include "CTagSettingDlg.h"

class TagSettingWndController : public DlgController<CTagSettingDlg> {
public:
    TagSettingWndController(unsigned int productID, Observer* observer);
    ~TagSettingWndController() override;

    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;
    bool PreTranslateMessage(MSG* pMsg) override;
    // The subject's start, then the refresh.
    bool initUpdate() override;

    virtual bool onInitDialog();
    // False when the label could not be issued; the dialog still ends with OK.
    virtual bool onOK();
    virtual bool onClear();
};
