// The viewer page's observer (page 17): writes the two choices' titles and descriptions; Next is
// not offered on this page, Back returns to the page it was entered from.
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

class MediaSelectViewerPageObserver : public MediaReadPageBaseObserver {
public:
    MediaSelectViewerPageObserver();
    ~MediaSelectViewerPageObserver() override;

    bool initUpdate() override;

protected:
    // True; the page chooses nothing.
    bool getNextPageIndex(CommandParameter* parameter) override;
    virtual bool initData();

protected:
    bool onInit(CommandParameter* parameter) override;
};
