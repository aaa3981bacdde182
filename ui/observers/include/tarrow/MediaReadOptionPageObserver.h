// The reading options page's observer: the boxes from the subject, the figures (needed and free
// space in whole MB, the drive) on every activation and option change, and, before reading, two
// questions: an index file directly in a fixed root larger than 1 GB while copying, and too
// little free space. A failing drive query is logged and counts as an unknown size: the
// question is asked.
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

#include <string>

class MediaReadOptionPageObserver : public MediaReadPageBaseObserver {
public:
    MediaReadOptionPageObserver();
    ~MediaReadOptionPageObserver() override;

    bool initUpdate() override;
    bool getNextPageIndex(CommandParameter* parameter) override;

    virtual bool initData();
    virtual bool checkDiskSize();
    virtual bool checkCopyHDD();
    virtual bool checkFileLocation(const std::string& path);
    virtual bool checkDirectUnderDrive(const std::string& path) const;
    virtual bool updateEditSaveDir();
    virtual bool updateDiskInfo();

protected:
    bool onInit(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;
};
