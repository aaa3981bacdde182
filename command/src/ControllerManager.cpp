#include <fennix/Controller.h>
#include <fennix/ControllerManager.h>
#include <fennix/MidWndController.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>

#include <mfc/cmdui.h>
#include <mfc/frame.h>
#include <mfc/winapp.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(ControllerManager, CWnd)

BEGIN_MESSAGE_MAP(ControllerManager, CWnd)
END_MESSAGE_MAP()

namespace {
const int CODE_COMMAND = 0x111;  // WM_COMMAND: carry the command out
const int CODE_UPDATE = -1;      // CN_UPDATE_COMMAND_UI: state of its item or button

// The frame whose windows take commands first: the main window's active frame.
HWND activeFrame() {
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || main->m_hWnd == nullptr || !main->IsFrameWnd()) return nullptr;
    CFrameWnd* frame = static_cast<CFrameWnd*>(main)->GetActiveFrame();
    return frame != nullptr ? frame->m_hWnd : nullptr;
}
}  // namespace

ControllerManager::ControllerManager(MANAGER_TYPE type) : RorozManager(type), m_pLastController(nullptr) {}

ControllerManager::~ControllerManager() {
    if (m_hWnd != nullptr) DestroyWindow();
    deleteData();
    deleteLastController();
}

void ControllerManager::initialize() {
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || main->m_hWnd == nullptr) return;  // no main window: no command target
    const RECT empty = {0, 0, 0, 0};
    if (!Create(nullptr, nullptr, WS_CHILD, empty, main, 0, nullptr)) throw BrumeException();
    CoreMain::getInstance()->appendCommandTarget(getType().productID, m_hWnd);
}

bool ControllerManager::create() {
    return true;
}

bool ControllerManager::appendDefaultController(Controller* controller) {
    if (controller == nullptr || isDefaultController(controller)) return false;
    m_defaultControllers.push_front(controller);
    return true;
}

bool ControllerManager::appendWndController(MidWndController* controller) {
    if (controller == nullptr || isWndController(controller)) return false;
    m_wndControllers.push_front(controller);
    return true;
}

Controller* ControllerManager::removeDefaultController(Controller* controller) {
    auto found = std::find(m_defaultControllers.begin(), m_defaultControllers.end(), controller);
    if (found == m_defaultControllers.end()) return nullptr;
    m_defaultControllers.erase(found);
    return controller;
}

MidWndController* ControllerManager::removeWndController(MidWndController* controller) {
    auto found = std::find(m_wndControllers.begin(), m_wndControllers.end(), controller);
    if (found == m_wndControllers.end()) return nullptr;
    m_wndControllers.erase(found);
    return controller;
}

bool ControllerManager::deleteData() {
    CONTROLLER_LIST owned;
    owned.swap(m_defaultControllers);
    m_wndControllers.clear();
    try {
        for (Controller* controller : owned) delete controller;
    } catch (...) {
        return false;
    }
    return true;
}

bool ControllerManager::setLastController(Controller* controller) {
    deleteLastController();
    m_pLastController = controller;
    return true;
}

bool ControllerManager::deleteLastController() {
    Controller* last = m_pLastController;
    m_pLastController = nullptr;
    delete last;
    return true;
}

HWND ControllerManager::getActiveHwnd() {
    return ::GetFocus();
}

BOOL ControllerManager::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO*) {
    if (nCode == CODE_COMMAND) return routeCommand(nID, pExtra);
    if (nCode == CODE_UPDATE) return routeUpdate(static_cast<CCmdUI*>(pExtra));
    return 0;
}

bool ControllerManager::isWndController(MidWndController* controller) const {
    return std::find(m_wndControllers.begin(), m_wndControllers.end(), controller) != m_wndControllers.end();
}

bool ControllerManager::isDefaultController(Controller* controller) const {
    return std::find(m_defaultControllers.begin(), m_defaultControllers.end(), controller) !=
           m_defaultControllers.end();
}

template <class Ask>
int ControllerManager::askWindowControllers(HWND frame, Ask ask) {
    const WNDCONTROLLER_LIST controllers = m_wndControllers;
    for (MidWndController* controller : controllers) {
        if (!isWndController(controller)) continue;  // removed by an earlier controller
        CWnd* window = controller->getControlWindow();
        if (window == nullptr || window->m_hWnd == nullptr) continue;
        // Asked once for each level of its window's ancestry that still lies in the frame.
        for (HWND level = window->m_hWnd; level != nullptr; level = ::GetParent(level)) {
            if (!::IsChild(frame, level)) continue;
            if (ask(controller)) return 1;
            if (!isWndController(controller)) break;  // it went away while it was asked
        }
    }
    return 0;
}

int ControllerManager::routeCommand(UINT nID, void* data) {
    if (HWND frame = activeFrame()) {
        if (askWindowControllers(frame, [&](MidWndController* c) { return c->OnCommand(nID, data) != 0; })) return 1;
    }
    const CONTROLLER_LIST controllers = m_defaultControllers;
    for (Controller* controller : controllers) {
        if (!isDefaultController(controller)) continue;
        if (controller->OnCommand(nID, data) != 0) return 1;
    }
    return 0;
}

int ControllerManager::routeUpdate(CCmdUI* cmdUI) {
    if (cmdUI == nullptr) return 0;
    if (HWND frame = activeFrame()) {
        // Only a command shown by a bar or control inside the frame goes to window controllers;
        // a menu item has none.
        CWnd* other = cmdUI->m_pOther;
        if (other != nullptr && other->m_hWnd != nullptr && ::IsChild(frame, other->m_hWnd)) {
            if (askWindowControllers(frame, [&](MidWndController* c) { return c->OnUpdateCmdUI(cmdUI) != 0; }))
                return 1;
        }
    }
    bool handled = false;
    const CONTROLLER_LIST controllers = m_defaultControllers;
    for (Controller* controller : controllers) {
        if (!isDefaultController(controller)) continue;
        if (controller->OnUpdateCmdUI(cmdUI) != 0) {
            handled = true;
            break;
        }
    }
    // The last controller is asked in any case, so it can override the default controllers.
    if (m_pLastController != nullptr && m_pLastController->OnUpdateCmdUI(cmdUI) != 0) handled = true;
    return handled ? 1 : 0;
}
