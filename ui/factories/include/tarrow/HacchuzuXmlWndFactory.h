// Window type 59: the order-drawing register editor (CHacchuzuXmlViewDlgEx) with its observer,
// subject and controller. The controller is a window controller and a default controller, so
// that the modal dialog's tool-bar commands reach it; destroying the window takes it out of both.
// The client edition makes its own observer and controller.
#pragma once

#include <tarrow/DialogWndFactory.h>
#include <tarrow/Edition.h>
#include <tarrow/HacchuzuXmlObserver.h>
#include <tarrow/HacchuzuXmlSubject.h>
#include <tarrow/HacchuzuXmlWndController.h>
#include <tarrow/WndType.h>

#if TARROW_CLIENT_EDITION
#include <tarrow/HacchuzuXmlObserverClient.h>
#include <tarrow/HacchuzuXmlWndControllerClient.h>
using HacchuzuXmlEditionObserver = HacchuzuXmlObserverClient;
using HacchuzuXmlEditionController = HacchuzuXmlWndControllerClient;
#else
using HacchuzuXmlEditionObserver = HacchuzuXmlObserver;
using HacchuzuXmlEditionController = HacchuzuXmlWndController;
#endif

class HacchuzuXmlWndFactory : public tarrow::DialogWndFactory<WndType::HacchuzuXml, HacchuzuXmlEditionObserver,
                                                              HacchuzuXmlSubject, HacchuzuXmlEditionController> {
public:
    WindowManager::WindowType createWindow(unsigned int key) override;
    bool destroyWindow(WindowManager::WindowType record) override;
};
