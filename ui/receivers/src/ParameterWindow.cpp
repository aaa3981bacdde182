#include <tarrow/ParameterWindow.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <mfc/wnd.h>
#include <win32/window.h>

void tarrow::redrawParameterWindow(CommandParameter* parameter) {
    if (parameter == nullptr || !parameter->isExistParameter("CWnd")) return;
    CWnd* view = nullptr;
    try {
        view = getTParameter<CWnd*>(parameter, "CWnd")->getValue();
    } catch (...) {
        view = nullptr;
    }
    if (view != nullptr && view->GetSafeHwnd() != nullptr)
        ::RedrawWindow(view->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
