#include <fennix/MacroCommand.h>
#include <fennix/MacroMement.h>

MacroCommand::MacroCommand(COMMAND_TYPE type) : ICommand(type) {}

MacroCommand::~MacroCommand() {
    for (ICommand* command : m_commands) {
        delete command;
    }
    m_commands.clear();
}

bool MacroCommand::execute() {
    try {
        // by position: a command appended while the macro runs runs too, and moves nothing
        for (size_t i = 0; i < m_commands.size(); ++i) {
            if (!m_commands[i]->execute()) {
                return false;
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool MacroCommand::unexecute() {
    for (size_t i = m_commands.size(); i > 0; --i) {
        if (!m_commands[i - 1]->unexecute()) {
            return false;
        }
    }
    return true;
}

std::string& MacroCommand::getName() {
    if (m_name.empty() && !m_commands.empty()) {
        return m_commands.front()->getName();
    }
    return m_name;
}

void MacroCommand::registStack(bool regist) {
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it) {
        (*it)->registStack(regist);
    }
    ICommand::registStack(regist);
}

bool MacroCommand::releaseMement(ICommand& other) {
    try {
        MacroMement* target = other.getMement();
        if (target == nullptr) {
            return false;
        }
        for (ICommand* command : m_commands) {
            MacroMement* source = command->getMement();
            if (source != nullptr && !target->transmit(*source)) {
                return false;
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

ICommand* MacroCommand::appendCommand(ICommand* command) {
    if (command == nullptr) {
        return nullptr;
    }
    m_commands.push_back(command);
    return command;
}

void MacroCommand::getCommandList(std::list<ICommand*>& list) {
    list.insert(list.end(), m_commands.rbegin(), m_commands.rend());
}

unsigned int MacroCommand::getCount() const {
    return static_cast<unsigned int>(m_commands.size());
}
