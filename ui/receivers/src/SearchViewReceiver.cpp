#include <tarrow/SearchViewReceiver.h>
#include <tarrow/WndType.h>

#include "CMDIChildWndEx.h"

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <garnox/RorozNumbers.h>

#include <win32/window.h>

SearchViewReceiver::SearchViewReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

SearchViewReceiver::~SearchViewReceiver() = default;

unsigned int SearchViewReceiver::createKey() { return 0; }

bool SearchViewReceiver::action() {
    // without the window manager nothing is shown, and nothing else is done
    auto* manager = brume::findActiveManager<WindowManager>(MANAGER_WINDOW);
    if (manager == nullptr) return false;
    WindowManager& windows = *manager;
    const unsigned int key = createKey();
    try {
        WindowManager::WindowType open = windows.getWndType(WndType::SearchView, key);
        if (open.wnd != nullptr && windows.isCreateWindow(open)) {
            auto* child = dynamic_cast<CMDIChildWndEx*>(open.wnd);
            CWnd* client = child != nullptr ? child->GetParent() : nullptr;
            if (client != nullptr) {
                ::SendMessage(client->GetSafeHwnd(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->GetSafeHwnd()), 0);
            } else {
                CommonFunction::generalLogging("ウィンドウの制御に失敗しました。", PRIORITY_WARNING, nullptr);
            }
        }
        if (windows.showWnd(WndType::SearchView, key) == nullptr) return false;
        m_pParameter->setParameter("WndType", new TParameter<unsigned int>(WndType::SearchView));
        m_pParameter->setParameter("WndKey", new TParameter<unsigned int>(key));
    } catch (...) {
        return false;
    }
    return Reciver::action();
}
