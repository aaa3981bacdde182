// The viewer page's controller (page 17): "ReadFirst" (1145) starts the outside viewer Glimmet
// on the product's master folder and waits for it with the wizard hidden (exit 0 ends the wizard
// and the application, 20 goes back a page, any other stays); "ReadMulti" (1146) goes on to the
// medium page to read the medium for viewing (design mode 3). Enter on a focused button presses it.
#pragma once

#include <tarrow/MediaReadPageController.h>

#include "CMediaReadWizardPages.h"

#include <string>
#include <vector>

class MediaSelectViewerPageController : public MediaReadPageController<CMediaSelectViewerPage> {
public:
    MediaSelectViewerPageController(unsigned int productID, Observer* observer);
    MediaSelectViewerPageController(unsigned int productID, Observer* observer, VisitorWnd* page);
    ~MediaSelectViewerPageController() override;

    // Never consumes the message.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool PreTranslateMessage(MSG* pMsg) override;

    virtual void readFirst();
    virtual void readMulti();

    // The viewer's argument vector: the program in "Viewer" of the application folder, "-S0",
    // "-C" and "-M" with the master folder.
    static std::vector<std::string> viewerArguments();

private:
    bool runButton(UINT id);
};
