// The start page's controller: its four buttons (click, or Enter on the focused one) jump to the
// design page (page 2, design mode 1), the viewer selection (17), the media list (9) or the
// ordering documents (10), and tell the new page where it was entered from (Command::PageActivated). Message
// 0x815 from the sheet opens the media list.
#pragma once

#include <tarrow/MediaReadPageController.h>

#include "CMediaReadStartPage.h"

class MediaReadStartPageController : public MediaReadPageController<CMediaReadStartPage> {
public:
    MediaReadStartPageController(unsigned int productID, Observer* observer);
    MediaReadStartPageController(unsigned int productID, Observer* observer, VisitorWnd* page);
    ~MediaReadStartPageController() override;

    // Never consumes the message.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool PreTranslateMessage(MSG* pMsg) override;

    virtual void OnMediaCheck();
    virtual void OnMediaRead();
    virtual void OnMediaControlList();
    virtual void OnDrawMaking();
    // Activates page `target` (numbered from 1) and sends it Command::PageActivated from page `source`; false
    // outside the wizard sheet.
    virtual bool inProcessSetActivePageCommand(unsigned int target, unsigned int source);

private:
    bool runButton(UINT id);
};
