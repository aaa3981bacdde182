// Page 3's controller: the detail button 1074 opens the data-check settings (page 5) as if the
// user had gone there from page 3; hovering over the page clears the guidance line.
#pragma once

#include <tarrow/MediaReadPageController.h>

#include "CMediaReadWizardPages.h"

class MediaSelectCheckPageController : public MediaReadPageController<CMediaSelectCheckPage> {
public:
    MediaSelectCheckPageController(unsigned int productID, Observer* observer);
    MediaSelectCheckPageController(unsigned int productID, Observer* observer, VisitorWnd* page);
    ~MediaSelectCheckPageController() override;

    int OnCommand(unsigned int id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // True with an empty text.
    bool showGuidance(UINT controlID, std::string& text) override;
    bool PreTranslateMessage(MSG* pMsg) override;
    virtual void onClickDetail();
};

namespace tarrow {

// Shows page 5 (sheet index 4) and tells it it was entered from page 3 through `page`; false
// outside the wizard sheet.
bool openDataCheckSettings(unsigned int productID, CPropertyPage* page);

}  // namespace tarrow
