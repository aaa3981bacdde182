// The medium page's observer: fills the page when the wizard shows it (a wizard started from a
// file presses Next by itself; the map choice from the common master), shows the typed or
// browsed file name, and on Next decides the page that follows: the reading page for a folder
// outside every guideline (after the delivery confirmation sheet where the application type asks
// for it), else by the guideline candidates of the medium's management file: 18 for one, 6 for
// several; a management file that cannot be read, lacks its medium numbers or fits no guideline
// keeps the page with a message.
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

#include <string>

class MediaReadDesignPageSubject;
class CMediaReadDesignPage;

class MediaReadDesignPageObserver : public MediaReadPageBaseObserver {
public:
    MediaReadDesignPageObserver();
    ~MediaReadDesignPageObserver() override;

    bool initUpdate() override;

protected:
    bool getNextPageIndex(CommandParameter* parameter) override;
    // True when the estimate is below the free space, or the user goes on anyway.
    virtual bool checkDiskSize();
    virtual bool updateEditDesFile();
    virtual bool SetColumnData();
    // The delivery confirmation sheet: 1 (IDOK) reading may go on, 2 (IDCANCEL) the user went
    // back, 1161 the step could not run.
    virtual int dispMap();

private:
    // False, with the stop message, for a management file in UTF-16 or one without its medium
    // number or count of media.
    bool readableManagementFile(const std::string& checkFile);
    MediaReadDesignPageSubject* design();
    CMediaReadDesignPage* page();

protected:
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;
};
