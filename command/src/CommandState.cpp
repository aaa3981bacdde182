#include <fennix/CommandState.h>

CommandState* CommandState::m_pInstance = nullptr;
std::mutex CommandState::m_instanceLock;

CommandState::CommandState() : m_state(COMMAND_NONE), m_pCommand(nullptr) {}

CommandState::~CommandState() = default;

CommandState* CommandState::getInstance() {
    std::lock_guard<std::mutex> guard(m_instanceLock);
    if (m_pInstance == nullptr) {
        m_pInstance = new CommandState;
    }
    return m_pInstance;
}

void CommandState::deleteInstance() {
    std::lock_guard<std::mutex> guard(m_instanceLock);
    delete m_pInstance;
    m_pInstance = nullptr;
}

COMMAND_STATE CommandState::getState() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_state;
}

bool CommandState::setState(COMMAND_STATE state, ICommand* command) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_pCommand != nullptr && m_pCommand != command) {
        return false;
    }
    m_state = state;
    if (state == COMMAND_BEGIN) {
        m_pCommand = command;
        return true;
    }
    if (state == COMMAND_END && m_pCommand != nullptr) {
        m_pCommand = nullptr;
        invokeCommandEnd(command);
        m_state = COMMAND_NONE;
    }
    return true;
}

bool CommandState::begin(ICommand* command) {
    return setState(COMMAND_BEGIN, command);
}

bool CommandState::end(ICommand* command) {
    return setState(COMMAND_END, command);
}

CommandUtils* CommandState::getCommandUtils() {
    return nullptr;
}

bool CommandState::invokeCommandEnd(ICommand* command) {
    getCommandUtils();
    return true;
}
