// The start page's observer: writes the titles and descriptions of the four choices once, when
// the page is made; Next always leads to page 2.
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

class MediaReadStartPageObserver : public MediaReadPageBaseObserver {
public:
    MediaReadStartPageObserver();
    ~MediaReadStartPageObserver() override;

    // False when the target window is not the start page.
    bool initUpdate() override;
    bool update(CommandParameter* parameter) override;
    bool getNextPageIndex(CommandParameter* parameter) override;
};
