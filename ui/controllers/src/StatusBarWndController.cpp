#include <tarrow/StatusBarWndController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/CommandUtils.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>
#include <garnox/RorozNumbers.h>
#include <moldo/FileConvertManager.h>

#include <memory>

StatusBarWndController::StatusBarWndController(unsigned int productID, Observer* observer)
    : WndController<StatusBarWithProgress>(productID, observer, new VisitorWnd(100)) {}

StatusBarWndController::~StatusBarWndController() = default;

bool StatusBarWndController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CONTEXTMENU) return false;
    CWnd* wnd = CWnd::FromHandlePermanent(reinterpret_cast<HWND>(wParam));
    onContextMenu(wnd, CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
    return true;
}

bool StatusBarWndController::onContextMenu(CWnd* wnd, CPoint point) {
    if (!isPointOnProgress(point) || !isConvertRunning()) return false;
    auto* parameter = new CommandParameter();
    parameter->setParameter("GeneralUint", new TParameter<unsigned int>(9999));
    parameter->setParameter("CWnd", new TParameter<CWnd*>(wnd));
    parameter->setParameter("CPoint", new TParameter<CPoint>(point));
    std::unique_ptr<ICommand> command(createCommandWithParameter(0x7005, parameter));
    if (command == nullptr) {
        delete parameter;
        return false;
    }
    return brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY).inProcessCommand(command.get());
}

bool StatusBarWndController::isPointOnProgress(CPoint point) {
    HWND progress = m_pWnd != nullptr ? m_pWnd->getProgressCtrl()->GetSafeHwnd() : nullptr;
    if (progress == nullptr) return false;
    RECT rect{};
    ::GetWindowRect(progress, &rect);
    return ::PtInRect(&rect, point) != FALSE;
}

bool StatusBarWndController::isConverting() {
    return brume::activeManager<FileConvertManager>(MANAGER_FILE_CONVERT).isActive();
}

bool StatusBarWndController::isConvertRunning() {
    FileConvertManager& converter = brume::activeManager<FileConvertManager>(MANAGER_FILE_CONVERT);
    if (converter.isCompleted()) return false;
    if (!converter.isStop()) return converter.isActive();
    auto* bag = new CommandParameter();
    std::unique_ptr<ICommand> stop(createDefaultCommand(COMMAND_TYPE{brume::activeProductID(), Command::ConvertStop, 0}, bag));
    if (stop == nullptr) {
        delete bag;
        return false;
    }
    brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY).inProcessCommand(stop.get());
    return false;
}
