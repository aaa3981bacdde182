#include <fennix/CommandStack.h>
#include <fennix/ICommand.h>

#include <algorithm>

CommandStack::CommandStack() : m_bound(0xFFFFFFFFu) {}

CommandStack::CommandStack(uint32_t bound) : m_bound(bound) {}

CommandStack::~CommandStack() {
    clear();
}

void CommandStack::push(ICommand* command) {
    // A command pushed again must not be deleted with the redo history or listed twice.
    m_redo.erase(std::remove(m_redo.begin(), m_redo.end(), command), m_redo.end());
    m_undo.erase(std::remove(m_undo.begin(), m_undo.end(), command), m_undo.end());
    if (m_undo.size() >= m_bound) {
        if (m_undo.empty()) {
            throw ReadEmptyStack();
        }
        ICommand* oldest = m_undo.front();
        m_undo.pop_front();
        delete oldest;
    }
    m_undo.push_back(command);
    clearRedoStack();
}

ICommand* CommandStack::pop() {
    if (m_undo.empty()) {
        return nullptr;
    }
    ICommand* newest = m_undo.back();
    m_undo.pop_back();
    return newest;
}

ICommand* CommandStack::undo() {
    if (m_undo.empty()) {
        return nullptr;
    }
    m_redo.push_back(m_undo.back());
    m_undo.pop_back();
    return m_redo.back();
}

ICommand* CommandStack::redo() {
    if (m_redo.empty()) {
        return nullptr;
    }
    m_undo.push_back(m_redo.back());
    m_redo.pop_back();
    return m_undo.back();
}

bool CommandStack::clear() {
    bool ok = true;
    while (!m_undo.empty()) {
        ICommand* command = m_undo.back();
        m_undo.pop_back();
        try {
            delete command;
        } catch (...) {
            ok = false;
        }
    }
    try {
        clearRedoStack();
    } catch (...) {
        ok = false;
    }
    return ok;
}

void CommandStack::clearRedoStack() {
    while (!m_redo.empty()) {
        ICommand* command = m_redo.back();
        m_redo.pop_back();
        delete command;
    }
}

bool CommandStack::empty() const {
    return m_undo.empty();
}

bool CommandStack::redoempty() const {
    return m_redo.empty();
}

uint32_t CommandStack::getStackSize() const {
    return m_bound;
}
