// The observer of page 16: the summary (1079 the destination, 1080 the guideline as "date ministry
// name", 1081 the medium size with "　MB", 1082 the number of media of the Dm work area with
// "　枚", from the pages' data, Command::DmCollectPageData) and "完了": the intermediate work file
// saved when asked (Command::DmTnxCreate; a failure keeps the page), the decision whether the Dm
// work folder survives (asked "現在作業中の一時データを破棄しますか？" when the work came from an
// intermediate work file and no save was asked for), the work closed (Command::DmClose), the pages
// reset (Command::DmPagesReset), then the sheet ends with OK after a medium reading or page 1 follows.
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

#include <string>

class CDmFinishPage;

class DmFinishPageObserver : public MediaReadPageBaseObserver {
public:
    DmFinishPageObserver();
    ~DmFinishPageObserver() override;

    // False when the pages' data cannot be collected (the texts stay).
    bool initUpdate() override;
    bool getNextPageIndex(CommandParameter* parameter) override;

    std::string getSpecName();
    // The work area (manager 7) holds a completed reading; false when asking it throws.
    bool isMediaRead();

protected:
    // The summary on the page's own activation; the pages' reset clears the save box.
    bool onInit(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;

private:
    CDmFinishPage* page();
};
