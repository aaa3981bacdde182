#include <tarrow/MainSlideBarWndController.h>

#include <tarrow/WindowRelease.h>

MainSlideBarWndController::MainSlideBarWndController(unsigned int productID, Observer* observer)
    : WndController<MainSlideBar>(productID, observer) {}

MainSlideBarWndController::~MainSlideBarWndController() {
    destroyChildWnd();
    m_children.clear();
}

bool MainSlideBarWndController::setChildWndType(int key, const WindowManager::WindowType& record) {
    m_children[key] = record;
    return true;
}

WindowManager::WindowType MainSlideBarWndController::getChildWndType(int key) {
    auto found = m_children.find(key);
    return found != m_children.end() ? found->second : WindowManager::WindowType{0, nullptr, 0, MVC_Type()};
}

bool MainSlideBarWndController::destroyChildWnd() {
    for (auto& entry : m_children) {
        WindowManager::WindowType& record = entry.second;
        if (!tarrow::releaseWindowObjects(record)) return false;
        record.mvc = MVC_Type();
        try {
            if (record.wnd != nullptr) {
                record.wnd->DestroyWindow();
                delete record.wnd;
                record.wnd = nullptr;
            }
        } catch (...) {
            return false;
        }
    }
    return true;
}
