// Base of the controllers bound to one window (dialogs, views, frames, bars). The controller
// manager asks them first, for as long as their window lies inside the active frame.
#pragma once

#include <fennix/Controller.h>

class CWnd;

class MidWndController : public Controller {
public:
    explicit MidWndController(unsigned int productID);
    ~MidWndController() override;

    // Both take nothing here.
    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // The controller's window, or null while it has none.
    virtual CWnd* getControlWindow() = 0;
    // The window forgets its controller; the framework never calls it.
    virtual void detachWindow() = 0;
};
