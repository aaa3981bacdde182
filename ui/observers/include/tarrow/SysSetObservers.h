// The observers of the environment settings: the page's, which fills the check list from its
// subject and, after a toggle, ticks every item again and marks the page changed; and the
// sheet's, which titles the sheet "環境設定".
#pragma once

#include <fennix/Observer.h>

#include <string>

class SysSetDetailObserver : public Observer {
public:
    SysSetDetailObserver();
    ~SysSetDetailObserver() override;

    // The page's own caption, "詳細設定".
    static std::string pageCaption();

    // One item per setting of the subject, ticked by its value; false without the page or
    // the subject.
    bool initUpdate() override;
    // Command::SettingToggled: onCheckItem; other requests and a null bag: false.
    bool update(CommandParameter* parameter) override;

    virtual int getType() { return 0; }
    // Deletes the page object.
    virtual void destroyWindow();
    virtual bool onCheckItem();
};

class SysSetSheetObserver : public Observer {
public:
    SysSetSheetObserver();
    ~SysSetSheetObserver() override;

    // Any bag retitles the sheet "環境設定"; always false.
    bool update(CommandParameter* parameter) override;

    virtual int getType() { return 0; }
    virtual void destroyWindow();
};
