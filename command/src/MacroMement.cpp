#include <fennix/MacroMement.h>

#include <new>

Mement::~Mement() = default;

MacroMement::~MacroMement() {
    deleteData();
}

bool MacroMement::action() {
    bool ok = true;
    try {
        for (Mement* mement : m_mements) {
            if (mement == nullptr || !mement->action()) {
                ok = false;
                break;
            }
        }
    } catch (...) {
        ok = false;
    }
    deleteData();
    return ok;
}

bool MacroMement::appendMement(Mement* mement) {
    try {
        m_mements.push_front(mement);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool MacroMement::transmit(MacroMement& other) {
    if (&other == this) {
        return true;
    }
    // splice moves the nodes themselves: nothing is copied or deleted.
    m_mements.splice(m_mements.begin(), other.m_mements);
    return true;
}

Mement* MacroMement::pop() {
    if (m_mements.empty()) {
        return nullptr;
    }
    Mement* front = m_mements.front();
    m_mements.pop_front();
    return front;
}

bool MacroMement::deleteData() {
    bool ok = true;
    while (!m_mements.empty()) {
        Mement* mement = m_mements.front();
        m_mements.pop_front();
        try {
            delete mement;
        } catch (...) {
            ok = false;
        }
    }
    return ok;
}

unsigned int MacroMement::getCount() const {
    return static_cast<unsigned int>(m_mements.size());
}
