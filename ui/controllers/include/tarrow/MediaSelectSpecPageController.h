// The document selection's controller (page 18): "すべて選択" (1074) ticks every line; hovering
// any control clears the guidance text.
#pragma once

#include <tarrow/MediaReadPageController.h>

#include "CMediaReadWizardPages.h"

class MediaSelectSpecPageController : public MediaReadPageController<CMediaSelectSpecPage> {
public:
    MediaSelectSpecPageController(unsigned int productID, Observer* observer);
    MediaSelectSpecPageController(unsigned int productID, Observer* observer, VisitorWnd* page);
    ~MediaSelectSpecPageController() override;

    // Never consumes the message.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Leaves the text empty; true.
    bool showGuidance(UINT controlID, std::string& text) override;
    virtual bool onSelectAll();
};
