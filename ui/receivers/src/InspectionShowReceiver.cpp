#include <tarrow/InspectionShowReceiver.h>

#include <brume/ManagerAccess.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchyManager.h>

#include <exception>

InspectionShowReceiver::InspectionShowReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

InspectionShowReceiver::~InspectionShowReceiver() = default;

bool InspectionShowReceiver::action() {
    try {
        const int view = getTParameter<int>(m_pParameter, "GeneralInt")->getValue();
        ViewHierarchyManager& views = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY);
        views.setActiveView(static_cast<ViewHierarchy::VIEW_TYPE>(view));
        Reciver::action();
    } catch (const std::exception& error) {
        CommonFunction::generalLogging(error.what(), PRIORITY_WARNING, nullptr);
    } catch (...) {}
    return true;
}
