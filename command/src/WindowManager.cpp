#include <fennix/WindowManager.h>
#include <fennix/WndFactory.h>

#include <brume/BrumeException.h>

#include <mfc/wnd.h>

namespace {
bool sameRecord(const WindowManager::WindowType& a, const WindowManager::WindowType& b) {
    return a.type == b.type && a.key == b.key && a.wnd == b.wnd;
}
}  // namespace

WndFactory::WndFactory() = default;
WndFactory::~WndFactory() = default;

WindowManager::WindowType WndFactory::showWindow(unsigned int) {
    throw BrumeException();
}

WindowManager::WindowManager(MANAGER_TYPE type) : RorozManager(type) {}

WindowManager::~WindowManager() {
    deleteListData();
    m_wndFactories.clear();
    m_extendWndFactories.clear();
    m_wndList.clear();
}

const WindowManager::WindowType* WindowManager::findWnd(unsigned int type, unsigned int key) const {
    for (const WindowType& record : m_wndList) {
        if (record.type == type && record.key == key) return &record;
    }
    return nullptr;
}

CWnd* WindowManager::showWnd(unsigned int type, unsigned int key) {
    WndFactory* factory = getWndFactory(type);
    if (factory == nullptr) return nullptr;
    if (const WindowType* listed = findWnd(type, key)) return listed->wnd;
    const WindowType made = factory->showWindow(key);
    // A record without a window would stand for (type, key) for good and nothing could make it.
    if (made.wnd == nullptr) return nullptr;
    m_wndList.push_back(made);
    return made.wnd;
}

CWnd* WindowManager::createWindow(unsigned int type, unsigned int key) {
    WndFactory* factory = getWndFactory(type);
    if (factory == nullptr) return nullptr;
    if (findWnd(type, key) != nullptr) throw BrumeException();
    const WindowType made = factory->createWindow(key);
    if (made.wnd == nullptr) return nullptr;
    m_wndList.push_back(made);
    return made.wnd;
}

// The factory may close other windows (or this one again) while it destroys: the record is
// looked for anew afterwards rather than held by position.
bool WindowManager::destroyListed(const WindowType& record) {
    try {
        WndFactory* factory = getWndFactory(record.type);
        if (factory == nullptr) return false;
        factory->destroyWindow(record);
        for (auto it = m_wndList.begin(); it != m_wndList.end(); ++it) {
            if (sameRecord(*it, record)) {
                m_wndList.erase(it);
                break;
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool WindowManager::destroyWnd(unsigned int type, unsigned int key) {
    const WindowType* listed = findWnd(type, key);
    if (listed == nullptr) return false;
    const WindowType record = *listed;
    return destroyListed(record);
}

bool WindowManager::destroyWnd(CWnd* wnd) {
    if (wnd == nullptr) return false;
    for (const WindowType& listed : m_wndList) {
        if (listed.wnd == wnd) {
            const WindowType record = listed;
            return destroyListed(record);
        }
    }
    return false;
}

CWnd* WindowManager::getWnd(unsigned int type, unsigned int key) {
    const WindowType* listed = findWnd(type, key);
    return listed != nullptr ? listed->wnd : nullptr;
}

CWnd* WindowManager::getWnd(WindowType windowType) {
    return getWnd(windowType.type, windowType.key);
}

WindowManager::WindowType WindowManager::getWndType(unsigned int type, unsigned int key) {
    const WindowType* listed = findWnd(type, key);
    return listed != nullptr ? *listed : WindowType{0, nullptr, 0, MVC_Type()};
}

WindowManager::WindowType WindowManager::getWndType(HWND hWnd) {
    for (const WindowType& record : m_wndList) {
        const HWND listed = record.wnd != nullptr ? record.wnd->m_hWnd : nullptr;
        if (listed == hWnd) return record;
    }
    return WindowType{0, nullptr, 0, MVC_Type()};
}

WindowManager::WindowType WindowManager::getWndType(CWnd* wnd) {
    for (const WindowType& record : m_wndList) {
        if (record.wnd == wnd) return record;
    }
    return WindowType{0, nullptr, 0, MVC_Type()};
}

WindowManager::WINDOW_LIST& WindowManager::getWndList() {
    return m_wndList;
}

void WindowManager::setExtendWndFactory(unsigned int type, WndFactory* factory) {
    m_extendWndFactories[type] = factory;
}

WndFactory* WindowManager::removeExtendWndFactory(unsigned int type) {
    auto found = m_extendWndFactories.find(type);
    if (found == m_extendWndFactories.end()) return nullptr;
    WndFactory* factory = found->second;
    m_extendWndFactories.erase(found);
    return factory;
}

bool WindowManager::isCreateWindow(WindowType windowType) {
    return findWnd(windowType.type, windowType.key) != nullptr;
}

WndFactory* WindowManager::getExtendWndFactory(unsigned int type) {
    auto found = m_extendWndFactories.find(type);
    return found != m_extendWndFactories.end() ? found->second : nullptr;
}

WndFactory* WindowManager::getWndFactory(unsigned int type) {
    if (WndFactory* extension = getExtendWndFactory(type)) return extension;
    auto found = m_wndFactories.find(type);
    return found != m_wndFactories.end() ? found->second : nullptr;
}

bool WindowManager::deleteListData() {
    try {
        const WINDOW_LIST records = m_wndList;
        for (const WindowType& record : records) {
            WndFactory* factory = getWndFactory(record.type);
            if (factory == nullptr || !factory->destroyWindow(record)) return false;
        }
        m_wndList.clear();
        return true;
    } catch (...) {
        return false;
    }
}

bool WindowManager::isWnd(WindowType windowType) {
    return isCreateWindow(windowType);
}

bool WindowManager::isWnd(CWnd* wnd) {
    if (wnd == nullptr) return false;
    for (const WindowType& record : m_wndList) {
        if (record.wnd == wnd) return true;
    }
    return false;
}
