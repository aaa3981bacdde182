#include <fennix/CommandParameter.h>
#include <fennix/FennixException.h>
#include <fennix/ICommand.h>
#include <fennix/MacroMement.h>
#include <fennix/Reciver.h>

ICommand::ICommand(COMMAND_TYPE type)
    : m_type(type),
      m_pReceiver(nullptr),
      m_pMement(new MacroMement),
      m_pParameter(nullptr),
      m_registStack(false) {}

ICommand::~ICommand() {
    delete m_pReceiver;
    delete m_pMement;
    delete m_pParameter;
}

bool ICommand::execute() {
    Reciver* receiver = createReceiver();
    if (receiver == nullptr) {
        throw FennixException();
    }
    delete m_pReceiver;  // left over from a receiver that threw
    m_pReceiver = receiver;
    const bool result = m_pReceiver->action();
    deleteReceiver();
    return result;
}

bool ICommand::unexecute() {
    if (m_pMement == nullptr || !m_pMement->action()) {
        throw FennixException();
    }
    return true;
}

std::string& ICommand::getName() {
    return m_name;
}

void ICommand::setName(const std::string& name) {
    m_name = name;
}

CommandParameter* ICommand::getParameter() {
    return m_pParameter;
}

void ICommand::setParameter(CommandParameter* parameter) {
    if (parameter == m_pParameter) {
        return;
    }
    delete m_pParameter;
    m_pParameter = parameter;
    if (parameter != nullptr) {
        parameter->m_type = m_type;
        parameter->m_pCommand = this;
    }
}

MacroMement* ICommand::getMement() {
    return m_pMement;
}

MacroMement* ICommand::setMement(MacroMement* mement) {
    if (mement == nullptr) {
        return nullptr;
    }
    MacroMement* previous = m_pMement;
    m_pMement = mement;
    return previous;
}

void ICommand::registStack(bool regist) {
    m_registStack = regist;
}

bool ICommand::isRegistStack() {
    return m_registStack;
}

bool ICommand::releaseMement(ICommand& other) {
    try {
        if (m_pMement == nullptr || other.getMement() == nullptr) {
            return false;
        }
        return other.getMement()->transmit(*m_pMement);
    } catch (...) {
        return false;
    }
}

COMMAND_TYPE ICommand::getType() const {
    return m_type;
}

Reciver* ICommand::createReceiver() {
    return nullptr;
}

bool ICommand::deleteReceiver() {
    delete m_pReceiver;
    m_pReceiver = nullptr;
    return true;
}
