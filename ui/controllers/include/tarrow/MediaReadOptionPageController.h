// The reading options page's controller: the data-check box 1025, the copy box 1018 (Command::HddSaveCheck),
// the preview box 1043 (Command::PreviewConvertCheck; previews copy every file), the detail button 1027 (page 5 as from
// page 3) and hover guidance from the guidance master (condition "138").
#pragma once

#include <tarrow/MediaReadPageController.h>

#include "CMediaReadWizardPages.h"

#include <string>

class MediaReadOptionPageController : public MediaReadPageController<CMediaReadOptionPage> {
public:
    MediaReadOptionPageController(unsigned int productID, Observer* observer);
    MediaReadOptionPageController(unsigned int productID, Observer* observer, VisitorWnd* page);
    ~MediaReadOptionPageController() override;

    int OnCommand(unsigned int id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;
    bool PreTranslateMessage(MSG* pMsg) override;

    virtual void onChkDataCheck();
    virtual void onChkCreateDoc();
    virtual void onClickDetail();
    virtual void onCheckCopyHDD();
    virtual void onCheckConvert();

    // Runs command `commandType` with "GeneralStr" = text.
    void inProcessGeneralStrCommand(unsigned int commandType, const std::string& text);

private:
    void sendFlag(unsigned int command, bool value);
};
