#include <fennix/CommandManager.h>
#include <fennix/CommandStack.h>
#include <fennix/ICommand.h>

CommandManager::CommandManager(MANAGER_TYPE type) : RorozManager(type), m_pDefaultStack(nullptr), m_pActiveStack(nullptr) {
    m_pDefaultStack = new CommandStack(UNDO_BOUND);
    m_pActiveStack = m_pDefaultStack;
}

CommandManager::~CommandManager() {
    deleteData();
}

bool CommandManager::clear() {
    deleteData();
    m_pDefaultStack = new CommandStack(UNDO_BOUND);
    m_pActiveStack = m_pDefaultStack;
    return true;
}

bool CommandManager::undo() {
    try {
        if (m_pActiveStack == nullptr) {
            return false;
        }
        ICommand* command = m_pActiveStack->undo();
        if (command == nullptr) {
            return false;
        }
        const bool result = command->unexecute();
        command->registStack(false);
        return result;
    } catch (...) {
        return false;
    }
}

bool CommandManager::redo() {
    try {
        if (m_pActiveStack == nullptr) {
            return false;
        }
        ICommand* command = m_pActiveStack->redo();
        if (command == nullptr) {
            return false;
        }
        const bool result = command->execute();
        command->registStack(true);
        return result;
    } catch (...) {
        return false;
    }
}

bool CommandManager::registerCommand(ICommand* command) {
    if (command == nullptr || m_pActiveStack == nullptr) {
        return false;
    }
    try {
        m_pActiveStack->push(command);
        return true;
    } catch (...) {
        return false;
    }
}

CommandStack* CommandManager::setActiveStack(CommandStack* stack) {
    CommandStack* previous = m_pActiveStack;
    m_pActiveStack = stack;
    return previous;
}

unsigned int CommandManager::getUndoList(std::list<std::string>& names) {
    names.clear();
    if (m_pActiveStack != nullptr) {
        for (ICommand* command : m_pActiveStack->m_undo) {
            names.push_back(command->getName());
        }
    }
    return static_cast<unsigned int>(names.size());
}

unsigned int CommandManager::getRedoList(std::list<std::string>& names) {
    names.clear();
    if (m_pActiveStack != nullptr) {
        for (ICommand* command : m_pActiveStack->m_redo) {
            names.push_back(command->getName());
        }
    }
    return static_cast<unsigned int>(names.size());
}

unsigned int CommandManager::getUndoListCount() {
    return m_pActiveStack == nullptr ? 0 : static_cast<unsigned int>(m_pActiveStack->m_undo.size());
}

unsigned int CommandManager::getRedoListCount() {
    return m_pActiveStack == nullptr ? 0 : static_cast<unsigned int>(m_pActiveStack->m_redo.size());
}

bool CommandManager::deleteData() {
    if (m_pDefaultStack != nullptr) {
        while (ICommand* command = m_pDefaultStack->pop()) {
            delete command;
        }
        if (m_pActiveStack == m_pDefaultStack) {
            m_pActiveStack = nullptr;
        }
        delete m_pDefaultStack;
        m_pDefaultStack = nullptr;
    }
    return true;
}
