// Base of the command factory (manager 101): turns a command number into a command and runs
// it. Every failure of a running command becomes a log record "コマンドの実行に失敗しました。"
// (with "CmdID,x" and "Func") and a false result, after an attempt to undo it. The base knows
// only the commands that extension libraries make through their "createExtentionCommand" export.
#pragma once

#include <fennix/ExtensionCommandType.h>

#include <brume/RorozManager.h>

#include <atomic>
#include <list>
#include <mutex>
#include <string>

class ICommand;
class MacroCommand;

class CommandUtils : public RorozManager {
public:
    typedef std::list<ExtensionCommandType> EXTENSION_COMMAND_LIST;

    explicit CommandUtils(MANAGER_TYPE type);
    ~CommandUtils() override;

    // Runs the command and deletes it. FennixException "コマンドの実行に失敗しました。" for a null
    // command or one without a parameter bag; the caller then keeps it.
    virtual bool processCommand(ICommand* command);
    // Runs the command; the caller keeps it. Caller errors as processCommand.
    virtual bool inProcessCommand(ICommand* command);
    // A new command for the number, owned by the caller, or null.
    virtual ICommand* createCommand(unsigned int commandID);
    // A new, empty macro of this manager's product.
    virtual MacroCommand* createMacroCommand(unsigned int commandID, bool flag);
    // A later registration of the same number wins.
    virtual bool setExtensionCommand(ExtensionCommandType entry);
    virtual void modified(bool value);
    virtual bool modified();

    CommandUtils(const CommandUtils&) = delete;
    CommandUtils& operator=(const CommandUtils&) = delete;

protected:
    virtual ICommand* getExtensionCommand(unsigned int commandID);
    virtual ICommand* createExtensionCommand(ExtensionCommandType entry);
    virtual void errorLog(ICommand* command, const std::string& function);

private:
    bool runCommand(ICommand* command, const char* function);

    // Read by workers running posted commands while the user-interface thread registers.
    EXTENSION_COMMAND_LIST m_extensionCommands;
    std::mutex m_extensionLock;
    std::atomic<bool> m_modified;
};
