#include <tarrow/InspectionOutputReceiver.h>
#include <tarrow/Edition.h>
#include <tarrow/InspectionOutputSubject.h>
#include <tarrow/ModalWindow.h>
#include <tarrow/ResourceHandleGuard.h>

#include "CInspectionOutputDlg.h"

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/RorozNumbers.h>

namespace {

const unsigned int kListWindow = 56;
const char* const kAutomatic = "出力";

}  // namespace

InspectionOutputReceiver::InspectionOutputReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

InspectionOutputReceiver::~InspectionOutputReceiver() = default;

bool InspectionOutputReceiver::action() {
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    tarrow::ShownWindow<CInspectionOutputDlg> shown(windows, kListWindow);
    CInspectionOutputDlg* dialog = shown.get();
    if (dialog == nullptr) return false;
    CommandParameter* parameter = m_pParameter;
    if (parameter != nullptr && parameter->isExistParameter("Generalbool")) {
        auto* subject = dynamic_cast<InspectionOutputSubject*>(windows.getWndType(dialog).mvc.subject);
        if (subject != nullptr) subject->setListAdd(getTParameter<bool>(parameter, "Generalbool")->getValue());
    }
    // the client edition has no automatic output
    const bool automatic = !tarrow::kClientEdition && parameter != nullptr && parameter->isExistParameter("GeneralStr") &&
                           getTParameter<std::string>(parameter, "GeneralStr")->getValue() == kAutomatic;
    tarrow::ResourceHandleGuard resources;
    if (automatic) {
        dialog->setAutoOutput(true);
        if (!dialog->Create(static_cast<UINT>(CInspectionOutputDlg::IDD), nullptr)) return true;
        dialog->ShowWindow(SW_HIDE);
        if (dialog->RunModalLoop() == -1) {
            CommonFunction::generalLogging("検査結果リストの自動出力が途中で終了しました。", 400, nullptr);
        }
        dialog->DestroyWindow();
    } else {
        dialog->DoModal();
    }
    return true;
}

ChangeManager* InspectionOutputReceiver::getChangeManager() {
    return &brume::activeManager<ChangeManager>(MANAGER_CHANGE);
}
