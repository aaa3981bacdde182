// A command: the request's parameter bag, its undo records and, while it runs, the receiver
// that does the work. The command owns all three.
#pragma once

#include <fennix/COMMAND_TYPE.h>

#include <string>

class CommandParameter;
class MacroMement;
class Reciver;

class ICommand {
public:
    virtual ~ICommand();

    // Creates the receiver and runs it; FennixException when no receiver is made. An exception
    // from the receiver passes to the caller.
    virtual bool execute();
    // Replays the undo records; FennixException when that fails.
    virtual bool unexecute();
    virtual std::string& getName();
    virtual void setName(const std::string& name);
    virtual CommandParameter* getParameter();
    // Takes the bag over (deleting the one held so far) and writes this command's identity
    // into it.
    virtual void setParameter(CommandParameter* parameter);
    virtual MacroMement* getMement();
    // Installs a new record list and hands back the previous one, now owned by the caller.
    // A null list is refused: nothing changes and null comes back.
    virtual MacroMement* setMement(MacroMement* mement);
    virtual void registStack(bool regist);
    virtual bool isRegistStack();
    // Moves this command's undo records in front of `other`'s.
    virtual bool releaseMement(ICommand& other);

    COMMAND_TYPE getType() const;

    ICommand(const ICommand&) = delete;
    ICommand& operator=(const ICommand&) = delete;

protected:
    explicit ICommand(COMMAND_TYPE type);
    // A new receiver owned by the command; the base makes none.
    virtual Reciver* createReceiver();
    virtual bool deleteReceiver();

    COMMAND_TYPE m_type;
    std::string m_name;
    Reciver* m_pReceiver;
    MacroMement* m_pMement;
    CommandParameter* m_pParameter;
    bool m_registStack;
};
