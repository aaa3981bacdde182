// The reading page's controller: the messages the reading worker posts to the page. 1125 finds
// the next medium's index file (from the wizard's "%n" pattern, else by asking with
// ImageReadSelectDlg) and releases the worker through the event "MediaChange"; 1128 and 1129
// lock and unlock the sheet's Cancel; 1130 ends a stopped reading; 1132 asks the reader's
// question and releases the worker through "MediaReadCancelNotify". When the page goes, both
// events are set so that a waiting worker is never left waiting.
#pragma once

#include <tarrow/MediaReadPageController.h>

#include "CMediaReadMidstPage.h"

class MediaReadPageBaseSubject;
struct MediaInfo;

class MediaReadMidstPageController : public MediaReadPageController<CMediaReadMidstPage> {
public:
    static const UINT kMediaChange = WM_USER + 101;
    static const UINT kCancelOff = WM_USER + 104;
    static const UINT kCancelOn = WM_USER + 105;
    static const UINT kReadStopped = WM_USER + 106;
    static const UINT kReadStoppedToo = WM_USER + 107;
    static const UINT kQuestion = WM_USER + 108;

    MediaReadMidstPageController(unsigned int productID, Observer* observer);
    MediaReadMidstPageController(unsigned int productID, Observer* observer, VisitorWnd* page);
    ~MediaReadMidstPageController() override;

    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // No hover text on this page.
    bool showGuidance(UINT controlID, std::string& text) override;
    // Asks for the next medium's index file; writes the answer (1 OK, 2 Cancel) and, on OK, the
    // file into the request; sets "MediaChange". True.
    virtual bool mediaChange(int* answer, void* request);

private:
    bool nextMedium(int* answer, void* request);
    // The next medium's index file found without asking: the general edition's wizard pattern
    // with "%n" names it for the medium's number and the file is there (then put into the
    // request); the client edition always asks. False when it was not found.
    bool findNumberedMedium(MediaReadPageBaseSubject* subject, MediaInfo& info);
    bool question(int* answer, void* request);
};
