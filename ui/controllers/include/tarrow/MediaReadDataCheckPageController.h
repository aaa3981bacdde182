// Page 5's controller: the save button 1038 (Command::SaveCheckSetting), hover guidance of 1038 and 1040 from the
// guidance master (condition "144"), and the observers started once the dialog exists.
#pragma once

#include <tarrow/MediaReadPageController.h>

#include "CMediaReadWizardPages.h"

class MediaReadDataCheckPageController : public MediaReadPageController<CMediaReadSetDataCheck> {
public:
    MediaReadDataCheckPageController(unsigned int productID, Observer* observer);
    MediaReadDataCheckPageController(unsigned int productID, Observer* observer, VisitorWnd* page);
    ~MediaReadDataCheckPageController() override;

    int OnCommand(unsigned int id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;
    bool PreTranslateMessage(MSG* pMsg) override;
    // The subject's observers start; true.
    bool initUpdate() override;
    virtual bool onSave();
};
