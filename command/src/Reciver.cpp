#include <fennix/ChangeManager.h>
#include <fennix/CommandParameter.h>
#include <fennix/FennixException.h>
#include <fennix/Reciver.h>

#include <garnox/RorozNumbers.h>

#include <brume/ManagerAccess.h>

Reciver::Reciver(MacroMement* mement, CommandParameter* parameter) : m_pMement(mement), m_pParameter(parameter) {
    if (mement == nullptr) {
        throw FennixException();
    }
}

Reciver::~Reciver() = default;

bool Reciver::action() {
    return brume::activeManager<ChangeManager>(MANAGER_CHANGE).change(m_pParameter);
}

unsigned int Reciver::getProductID() {
    if (m_pParameter == nullptr) {
        throw FennixException();
    }
    return m_pParameter->getType().productID;
}
