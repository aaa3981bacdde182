// The guideline choice's observer (page 6): lists the candidates with their marks on every
// activation; Next goes on to the document selection (page 18, with the design mode) once a
// candidate is marked, straight on for design mode 2, and stays while none is.
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

class MediaReadYSelectPageObserver : public MediaReadPageBaseObserver {
public:
    MediaReadYSelectPageObserver();
    ~MediaReadYSelectPageObserver() override;

    bool initUpdate() override;

protected:
    bool getNextPageIndex(CommandParameter* parameter) override;
    virtual bool initData();
    // Whether a candidate is marked; the active guideline becomes the last marked one.
    bool isSomethingChecked();

protected:
    bool onInit(CommandParameter* parameter) override;
};
