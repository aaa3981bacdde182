// Whether a command is running in the process, and which one: the outermost command of a run.
// A command started from inside another's execute leaves the state alone. One instance per
// process, made on first use; commands may run on the user-interface thread and on a worker at
// once, so every access is locked.
#pragma once

#include <mutex>

class CommandUtils;
class ICommand;

enum COMMAND_STATE {
    COMMAND_NONE = 0,
    COMMAND_BEGIN = 1,
    COMMAND_END = 2,
};

class CommandState {
public:
    static CommandState* getInstance();
    static void deleteInstance();

    virtual ~CommandState();

    COMMAND_STATE getState();
    // False, changing nothing, when another command is the current one.
    bool setState(COMMAND_STATE state, ICommand* command);
    bool begin(ICommand* command);
    bool end(ICommand* command);

    CommandState(const CommandState&) = delete;
    CommandState& operator=(const CommandState&) = delete;

protected:
    virtual CommandUtils* getCommandUtils();
    // Nothing is attached to the end of a command.
    bool invokeCommandEnd(ICommand* command);

private:
    CommandState();

    COMMAND_STATE m_state;
    ICommand* m_pCommand;
    std::recursive_mutex m_lock;

    static CommandState* m_pInstance;
    static std::mutex m_instanceLock;
};
