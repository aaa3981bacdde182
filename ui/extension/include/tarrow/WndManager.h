// Manager 105 of the user interface: the window types of the extension with their factories,
// and the rules by which opening a window closes others (a preview closes the other previews;
// a file list or search view closes the file lists and search views of other keys). It owns its
// factories and closes every window before it deletes them. User-interface thread only.
#pragma once

#include <fennix/WindowManager.h>
#include <tarrow/WndType.h>

#include <vector>

class WndManager : public WindowManager {
public:
    // One row of the factory table: a window type and how its factory is made.
    struct FactoryRow {
        unsigned int type;
        WndFactory* (*make)();
    };

    explicit WndManager(MANAGER_TYPE type);
    ~WndManager() override;

    // The window of (type, key), the listed one or a new one; null without a factory.
    CWnd* showWnd(unsigned int type, unsigned int key) override;
    CWnd* showWnd(WndType::Id type, unsigned int key) { return showWnd(static_cast<unsigned int>(type), key); }
    // Destroys every listed window through its factory; false (logged) when one could not be
    // destroyed, which then stays listed.
    bool destroyAllWnd() override;
    // The main window of the current thread's application object; null without one.
    CFrameWnd* getMainFrame() override;

    // The factory rows in registration order: only types whose factory exists have one.
    static const std::vector<FactoryRow>& factoryTable();

    WndManager(const WndManager&) = delete;
    WndManager& operator=(const WndManager&) = delete;

protected:
    void initialize() override;
    virtual void createWndFactory();
    virtual void destroyWndFactory();
};
