// Page 7's observer: the radio pairs and the size edit from the PDF-setting master on every
// activation (a switch is on when its value reads as a number other than 0; a missing key is off
// and an empty limit), and Next to the page the subject names.
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

class MediaReadSetPDFPageObserver : public MediaReadPageBaseObserver {
public:
    MediaReadSetPDFPageObserver();
    ~MediaReadSetPDFPageObserver() override;

    bool initUpdate() override;
    bool getNextPageIndex(CommandParameter* parameter) override;
    virtual bool initData();

protected:
    bool onInit(CommandParameter* parameter) override;
};
