// Window type 57: the tag dialog with its observer, subject and controller; the subject is
// started and hears the change manager.
#pragma once

#include <tarrow/ExtWndFactory.h>

class TagSettingWndFactory : public ExtWndFactory {
public:
    TagSettingWndFactory();
    ~TagSettingWndFactory() override;

    // BrumeException without the controller or change manager; nothing stays made then.
    WindowManager::WindowType createWindow(unsigned int key) override;
    bool destroyWindow(WindowManager::WindowType record) override;
};
