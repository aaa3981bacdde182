// Builds the folder bar's folders and items from its subject and follows the subject's changes:
// folders inserted, enabled flags, the open folder.
#pragma once

#include <fennix/Observer.h>

#include <string>

class CGfxOutBarCtrl;

class OutBarObserver : public Observer {
public:
    OutBarObserver();
    ~OutBarObserver() override;

    // The bar rebuilt from the subject, folder 0 open, the bar's fixed size; always true.
    bool initUpdate() override;
    // MenuCommand::FileClose: reset; MenuCommand::InspectionMake and Command::MediaReadComplete: mediaReadComplete; Command::InsertOutBarFolder: insertOutBarFolder;
    // Command::OpenOutBarFolder: the folder named "Title" opened. False for anything else.
    bool update(CommandParameter* parameter) override;

    // The folder of the bag inserted at "Index" (past the end: appended) with its enabled flag;
    // false when a key is missing.
    virtual bool insertOutBarFolder(CommandParameter* parameter);
    // Every folder enabled, the folder "検査" opened.
    virtual bool mediaReadComplete(CommandParameter* parameter);
    virtual bool setSelFolder(int index);
    // The first folder of the subject of that exact name; false when there is none.
    virtual bool setSelFolder(const std::string& name);
    virtual bool setSelFolder(CommandParameter* parameter);
    // Every folder's enabled flag from the subject, folder 0 opened.
    virtual bool reset();

private:
    CGfxOutBarCtrl* bar();
};
