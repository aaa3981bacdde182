// Window type 54: the file search dialog with its observer, subject and controller, and inside
// it the folder check list (1037) with its own observer, subject and controller, kept by the
// dialog's controller as child window 1. Both controllers take window commands and default
// commands; both subjects hear the change manager. Whatever fails once the dialog exists is
// torn down again.
#pragma once

#include <tarrow/ExtWndFactory.h>

class ReferenceWndFactory : public ExtWndFactory {
public:
    ReferenceWndFactory();
    ~ReferenceWndFactory() override;

    // BrumeException without the controller or change manager; nothing stays made then.
    WindowManager::WindowType createWindow(unsigned int key) override;
    // The controllers out of their managers, the dialog's controller (which ends a search still
    // running and releases the folder list), its subject and the dialog deleted; false when a
    // deletion fails.
    bool destroyWindow(WindowManager::WindowType record) override;
};
