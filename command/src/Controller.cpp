#include <fennix/Controller.h>
#include <fennix/MidWndController.h>

Controller::Controller(unsigned int productID) : m_productID(productID) {}

Controller::~Controller() = default;

MidWndController::MidWndController(unsigned int productID) : Controller(productID) {}

MidWndController::~MidWndController() = default;

int MidWndController::OnCommand(unsigned int, void*) {
    return 0;
}

int MidWndController::OnUpdateCmdUI(CCmdUI*) {
    return 0;
}
