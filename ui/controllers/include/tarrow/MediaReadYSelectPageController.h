// The guideline choice's controller (page 6): a click on the list leaves only that line marked and
// the model's flags follow the lines; "設定内容を保存する" (1033) remembers the marked candidate
// (Command::SaveSpecSelection). Hover guidance for 1032 and 1033.
#pragma once

#include <tarrow/MediaReadPageController.h>

#include "CMediaReadWizardPages.h"

class MediaReadYSelectPageController : public MediaReadPageController<CMediaReadYSelectPage> {
public:
    MediaReadYSelectPageController(unsigned int productID, Observer* observer);
    MediaReadYSelectPageController(unsigned int productID, Observer* observer, VisitorWnd* page);
    ~MediaReadYSelectPageController() override;

    // Never consumes the message.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;

    virtual bool onSpecCheckChange();
    virtual bool onSaveSetting();
};
