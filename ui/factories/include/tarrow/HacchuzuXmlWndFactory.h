// Window type 59: the order-drawing register editor (CHacchuzuXmlViewDlgEx) with its observer,
// subject and controller. The controller is a window controller and a default controller, so
// that the modal dialog's tool-bar commands reach it; destroying the window takes it out of both.
#pragma once

#include <tarrow/DialogWndFactory.h>
#include <tarrow/HacchuzuXmlObserver.h>
#include <tarrow/HacchuzuXmlSubject.h>
#include <tarrow/HacchuzuXmlWndController.h>
#include <tarrow/WndType.h>

class HacchuzuXmlWndFactory : public tarrow::DialogWndFactory<WndType::HacchuzuXml, HacchuzuXmlObserver,
                                                              HacchuzuXmlSubject, HacchuzuXmlWndController> {
public:
    WindowManager::WindowType createWindow(unsigned int key) override;
    bool destroyWindow(WindowManager::WindowType record) override;
};
