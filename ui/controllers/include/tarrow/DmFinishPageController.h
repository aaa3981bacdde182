// The controller of page 16 (template 222): the box 1084 "作成した情報を中間ファイルに保存する"
// sets the subject's save flag. Hover guidance for 1084.
#pragma once

#include <tarrow/MediaReadPageController.h>

#include "CDmWizardPages.h"

#include <string>

class DmFinishPageController : public MediaReadPageController<CDmFinishPage> {
public:
    DmFinishPageController(unsigned int productID, Observer* observer);
    ~DmFinishPageController() override;

    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;

    virtual bool onSaveCheck();
};
