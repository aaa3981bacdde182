// Window type 50: the environment sheet "環境設定" with its page "詳細設定". The sheet's factory
// builds the sheet's objects, then has its own page factory (not one of the window manager's)
// build the page; the two controllers know each other. The page's record carries the sheet's
// type and key 2. Tearing down takes the page first, then the sheet.
#pragma once

#include <tarrow/ExtWndFactory.h>

class SysSetSheetWndController;

class SysSetDetailWndFactory : public ExtWndFactory {
public:
    SysSetDetailWndFactory();
    ~SysSetDetailWndFactory() override;

    // The page for the parent sheet controller; BrumeException without a controller manager.
    WindowManager::WindowType createWindow(unsigned int key) override;
    bool destroyWindow(WindowManager::WindowType record) override;

    void setParentController(SysSetSheetWndController* parent) { m_pParent = parent; }

private:
    SysSetSheetWndController* m_pParent = nullptr;
};

class SysSetSheetWndFactory : public ExtWndFactory {
public:
    SysSetSheetWndFactory();
    ~SysSetSheetWndFactory() override;

    // BrumeException without a controller manager or when the page cannot be built; nothing
    // stays made then.
    WindowManager::WindowType createWindow(unsigned int key) override;
    bool destroyWindow(WindowManager::WindowType record) override;

    // The page of the sheet built last (all zero before and after).
    const WindowManager::WindowType& getPageRecord() const { return m_page; }

private:
    SysSetDetailWndFactory m_pageFactory;
    SysSetSheetWndController* m_pController = nullptr;
    WindowManager::WindowType m_page{0, nullptr, 0, MVC_Type()};
};
