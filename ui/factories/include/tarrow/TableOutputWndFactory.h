// Window type 55: the catalogue dialog with its observer, subject and controller, and inside it
// the management-file check list (1037) with its own observer, subject and controller. The list's
// group is in no manager and not in the answered record: the dialog's controller keeps it as
// child window 1 and releases it. Whatever fails once the dialog exists is torn down again.
#pragma once

#include <tarrow/ExtWndFactory.h>

class TableOutputWndFactory : public ExtWndFactory {
public:
    TableOutputWndFactory();
    ~TableOutputWndFactory() override;

    // BrumeException without the controller or change manager; nothing stays made then.
    WindowManager::WindowType createWindow(unsigned int key) override;
    // The controller and subject out of their managers, the controller (which releases the list's
    // group), its subject and the dialog deleted; false when a deletion fails.
    bool destroyWindow(WindowManager::WindowType record) override;
};
