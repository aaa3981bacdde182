#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/InspectionMakeReceiver.h>
#include <tarrow/ModalWindow.h>
#include <tarrow/ResourceHandleGuard.h>

#include "CInspectionMakeDlg.h"

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/WindowManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <garnox/RorozNumbers.h>

#include <exception>
#include <memory>

namespace {

const unsigned int kMakeWindow = 53;

}  // namespace

InspectionMakeReceiver::InspectionMakeReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

InspectionMakeReceiver::~InspectionMakeReceiver() = default;

bool InspectionMakeReceiver::action() {
    INT_PTR answer = IDOK;
    {
        WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
        tarrow::ShownWindow<CInspectionMakeDlg> shown(windows, kMakeWindow);
        if (shown.get() == nullptr) return false;
        tarrow::ResourceHandleGuard resources;
        try {
            answer = shown.get()->DoModal();
        } catch (const std::exception& error) {
            CommonFunction::generalLogging(error.what(), PRIORITY_WARNING, nullptr);
            answer = IDABORT;
        }
    }
    if (answer == IDCANCEL) return true;
    auto* parameter = new CommandParameter();
    std::unique_ptr<ICommand> refresh(
        createDefaultCommand(COMMAND_TYPE{brume::activeProductID(), MenuCommand::AllUpdate, 0}, parameter));
    if (refresh == nullptr) {
        delete parameter;
    } else {
        runInProcessCommand(refresh.get());
    }
    return Reciver::action();
}
