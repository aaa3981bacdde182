// Base of the factories of MDI child windows: the frame (Tarrow's CMDIChildWndEx, maximised,
// from resource 120) with its controller, a composite subject and a default observer; the
// concrete factory adds the inner windows to the controller's records. Closing the frame runs
// AppCommand::ViewClose, whose window-manager call lands in destroyWindow here.
#pragma once

#include <tarrow/ExtWndFactory.h>
#include <tarrow/FrameWndController.h>

#include "CMDIChildWndEx.h"

class Observer;
class Subject;

class ChildFrameWndFactory : public ExtWndFactory {
public:
    typedef FrameWndController<CMDIChildWndEx> FrameController;

    ~ChildFrameWndFactory() override;

    // Tears down every inner window (an inner window that fails is logged and passed over), then
    // the frame's subject and controller. The frame window itself is left to MFC. False when the
    // last step fails.
    bool destroyWindow(WindowManager::WindowType windowType) override;

    virtual unsigned int getWndType() = 0;
    // A new frame and its controller; null without an MDI main frame or when the frame cannot be made.
    virtual FrameController* createFrameWndController(unsigned int key);
    // The frame's record; all zero when the frame, its subject or its observer cannot be made
    // (nothing is left behind).
    virtual WindowManager::WindowType createFrameWndType(unsigned int key);
    virtual Subject* createFrameSubject();
    virtual Observer* createFrameObserver();
    // Deletes the inner window's object where isDeleteWnd allows it; the record forgets it in any case.
    virtual void deleteWnd(WindowManager::WindowType& windowType);
    virtual bool isDeleteWnd(unsigned int key);

protected:
    ChildFrameWndFactory();

    // Gives the frame its rebar holding tool bar `toolBar` (fed by `subject`) on a row of its
    // own, then draws the frame and its menu. False, with no rebar left behind, when the rebar
    // cannot be made.
    static bool addToolBar(FrameController::VisitorWnd* frame, unsigned int toolBar, Subject* subject);
};
