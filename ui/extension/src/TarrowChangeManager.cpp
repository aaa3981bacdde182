#include <tarrow/TarrowChangeManager.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/Subject.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>
#include <garnox/RorozNumbers.h>

TarrowChangeManager::TarrowChangeManager(MANAGER_TYPE type) : ChangeManager(type) {}

TarrowChangeManager::~TarrowChangeManager() = default;

bool TarrowChangeManager::change(CommandParameter* parameter) {
    if (parameter == nullptr || !parameter->isExistParameter("WndType") || !parameter->isExistParameter("WndKey")) {
        return ChangeManager::change(parameter);
    }
    const unsigned int type = getTParameter<unsigned int>(parameter, "WndType")->getValue();
    const unsigned int key = getTParameter<unsigned int>(parameter, "WndKey")->getValue();
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    Subject* subject = windows.getWndType(type, key).mvc.subject;
    if (subject == nullptr) return false;
    return subject->update(parameter);
}
