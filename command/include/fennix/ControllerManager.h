// Manager 104: the product's command target. At start-up it creates a hidden child window of the
// main window and registers it with the core; the shell and the user interface hand every
// command (code 0x111) and update request (code -1) to its OnCmdMsg, which offers them to the
// window controllers whose window lies in the active frame, then to the default controllers
// (in both lists the one appended last is asked first). A last controller, when set, sees every
// update request after the default controllers, so it can override them.
//
// Controllers may append or remove controllers while they handle a command (a command that opens
// or closes a window does): the offer walks a copy of each list and skips controllers that left
// it meanwhile, and stops asking a controller once it is gone.
#pragma once

#include <brume/RorozManager.h>
#include <mfc/wnd.h>

#include <list>

class Controller;
class MidWndController;

class ControllerManager : public RorozManager, public CWnd {
    DECLARE_DYNAMIC(ControllerManager)
public:
    typedef std::list<MidWndController*> WNDCONTROLLER_LIST;
    typedef std::list<Controller*> CONTROLLER_LIST;

    explicit ControllerManager(MANAGER_TYPE type);
    ~ControllerManager() override;

    // True and nothing else.
    virtual bool create();
    // False when the controller is listed already (or null); otherwise it goes to the front of
    // the list. Default controllers then belong to the manager, window controllers do not.
    virtual bool appendDefaultController(Controller* controller);
    virtual bool appendWndController(MidWndController* controller);
    // The controller taken out of its list (a default controller now belongs to the caller), or
    // null when it is not listed.
    virtual Controller* removeDefaultController(Controller* controller);
    virtual MidWndController* removeWndController(MidWndController* controller);

    // The window that has the keyboard focus, or null.
    HWND getActiveHwnd();

    // Code 0x111: carry out command nID with pExtra as its data; code -1: update request with
    // pExtra as the CCmdUI. Any other code answers 0 at once. 1 when a controller took it.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    ControllerManager(const ControllerManager&) = delete;
    ControllerManager& operator=(const ControllerManager&) = delete;

protected:
    // Becomes the command target of the product when the process has a main window; throws
    // BrumeException when the hidden window cannot be made.
    void initialize() override;
    // Deletes the default controllers and empties both lists; window controllers stay alive.
    virtual bool deleteData();
    // Replaces (and deletes) the last controller.
    virtual bool setLastController(Controller* controller);
    virtual bool deleteLastController();

    DECLARE_MESSAGE_MAP()

private:
    int routeCommand(UINT nID, void* data);
    int routeUpdate(CCmdUI* cmdUI);
    // Asks the window controllers whose window (or an ancestor of it) lies in the active frame.
    template <class Ask>
    int askWindowControllers(HWND frame, Ask ask);
    bool isWndController(MidWndController* controller) const;
    bool isDefaultController(Controller* controller) const;

    WNDCONTROLLER_LIST m_wndControllers;
    CONTROLLER_LIST m_defaultControllers;
    Controller* m_pLastController;
};
