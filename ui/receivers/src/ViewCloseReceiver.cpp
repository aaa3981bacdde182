#include <tarrow/ViewCloseReceiver.h>

#include <brume/ManagerAccess.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>
#include <garnox/RorozNumbers.h>

ViewCloseReceiver::ViewCloseReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

ViewCloseReceiver::~ViewCloseReceiver() = default;

bool ViewCloseReceiver::action() {
    try {
        const unsigned int type = getTParameter<unsigned int>(m_pParameter, "WndType")->getValue();
        const unsigned int key = getTParameter<unsigned int>(m_pParameter, "WndKey")->getValue();
        return brume::activeManager<WindowManager>(MANAGER_WINDOW).destroyWnd(type, key);
    } catch (...) {
        return false;
    }
}
