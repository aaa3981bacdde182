// Bounded undo and redo lists of commands, oldest at the front. The stack owns every command
// on either list; a full undo list drops (deletes) its oldest command.
#pragma once

#include <fennix/Stack.h>

#include <cstdint>
#include <deque>

class ICommand;

class CommandStack {
public:
    typedef Stack<ICommand*>::ReadEmptyStack ReadEmptyStack;

    // No practical limit.
    CommandStack();
    explicit CommandStack(uint32_t bound);
    virtual ~CommandStack();

    // Appends the command to the undo list (taking it over) and clears the redo list.
    // ReadEmptyStack with the bound 0: the command is then not taken.
    void push(ICommand* command);
    // The newest done command, moved to the redo list; null when there is none.
    ICommand* undo();
    // The command undone last, moved back to the undo list; null when there is none.
    ICommand* redo();
    bool clear();
    bool empty() const;
    bool redoempty() const;
    // The bound, not the number of commands.
    uint32_t getStackSize() const;

    CommandStack(const CommandStack&) = delete;
    CommandStack& operator=(const CommandStack&) = delete;

protected:
    ICommand* pop();
    void clearRedoStack();

private:
    friend class CommandManager;

    std::deque<ICommand*> m_undo;
    std::deque<ICommand*> m_redo;
    uint32_t m_bound;
};
