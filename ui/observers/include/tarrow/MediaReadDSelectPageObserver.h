// Page 8's observer: on every activation the work-kind tree from the CAD-definition master (major
// classes, their middle classes with their kinds, then the kinds directly under the major class)
// and the responsible parties and chosen kinds from the setting master; on "select all" the chosen
// kinds checked again; and Next to page 3 only with a work kind chosen (warning otherwise) and,
// without a responsible party, the user's Yes.
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

class MediaReadDSelectPageObserver : public MediaReadPageBaseObserver {
public:
    MediaReadDSelectPageObserver();
    ~MediaReadDSelectPageObserver() override;

    bool getNextPageIndex(CommandParameter* parameter) override;
    virtual bool checkSelectedKinds(CommandParameter* parameter);
    virtual bool initData();
    virtual bool checkSelection();

protected:
    bool onInit(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;
};
