// The observer of a wizard page without logic of its own (see MediaReadPlainPageSubject): Back
// returns to the page it was entered from; Next leaves the page where it is.
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

class MediaReadPlainPageObserver : public MediaReadPageBaseObserver {
public:
    MediaReadPlainPageObserver();
    ~MediaReadPlainPageObserver() override;

    // The record's next page stays 0: the sheet stays on the page.
    bool getNextPageIndex(CommandParameter* parameter) override;

protected:
    bool onInit(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;
};
