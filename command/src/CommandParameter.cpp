#include <fennix/CommandParameter.h>

CommandParameter::CommandParameter() : m_type{0, 0, 0}, m_pCommand(nullptr), m_pSnapshot(nullptr) {}

CommandParameter::CommandParameter(COMMAND_TYPE type) : m_type(type), m_pCommand(nullptr), m_pSnapshot(nullptr) {}

CommandParameter::~CommandParameter() {
    deleteData();
    m_parameters.clear();
}

void CommandParameter::deleteValues(PARAMETER_LIST& list) {
    for (Parameter* value : list) {
        delete value;
    }
    list.clear();
}

CommandParameter::PARAMETER_LIST* CommandParameter::find(const std::string& key) {
    for (Slot& slot : m_slots) {
        if (slot.used && slot.key == key) return &slot.values;
    }
    if (m_parameters.empty()) return nullptr;
    auto found = m_parameters.find(key);
    return found == m_parameters.end() ? nullptr : &found->second;
}

std::vector<std::string> CommandParameter::keys() const {
    std::vector<std::string> all;
    for (const Slot& slot : m_slots) {
        if (slot.used) all.push_back(slot.key);
    }
    for (const auto& entry : m_parameters) {
        all.push_back(entry.first);
    }
    return all;
}

void CommandParameter::setParameter(std::string key, Parameter* value) {
    try {
        if (PARAMETER_LIST* known = find(key)) {
            known->push_back(value);
            return;
        }
        for (Slot& slot : m_slots) {
            if (slot.used) continue;
            slot.values.push_back(value);
            slot.key = std::move(key);
            slot.used = true;
            return;
        }
    } catch (...) {
        delete value;
        throw;
    }
    auto added = m_parameters.end();
    try {
        added = m_parameters.emplace(std::move(key), PARAMETER_LIST()).first;
        added->second.push_back(value);
    } catch (...) {
        // a key made without its value goes again: no failure leaves a key without values
        if (added != m_parameters.end() && added->second.empty()) m_parameters.erase(added);
        delete value;
        throw;
    }
}

CommandParameter::PARAMETER_LIST* CommandParameter::getParameter(std::string key) {
    return find(key);
}

bool CommandParameter::isExistParameter(std::string key) const {
    return const_cast<CommandParameter*>(this)->find(key) != nullptr;
}

void CommandParameter::deleteParameter(std::string key) {
    PARAMETER_LIST gone;
    bool found = false;
    for (Slot& slot : m_slots) {
        if (!slot.used || slot.key != key) continue;
        gone.swap(slot.values);
        slot.used = false;
        slot.key.clear();
        found = true;
        break;
    }
    if (!found) {
        auto entry = m_parameters.find(key);
        if (entry == m_parameters.end()) {
            return;
        }
        gone.swap(entry->second);
        m_parameters.erase(entry);
    }
    deleteValues(gone);
}

COMMAND_TYPE CommandParameter::getType() const {
    return m_type;
}

ICommand* CommandParameter::getCommand() const {
    return m_pCommand;
}

void CommandParameter::transaction() {
    delete m_pSnapshot;
    m_pSnapshot = nullptr;
    auto* snapshot = new std::map<std::string, unsigned int>;
    try {
        for (const Slot& slot : m_slots) {
            if (slot.used) (*snapshot)[slot.key] = static_cast<unsigned int>(slot.values.size());
        }
        for (const auto& entry : m_parameters) {
            (*snapshot)[entry.first] = static_cast<unsigned int>(entry.second.size());
        }
    } catch (...) {
        delete snapshot;
        throw;
    }
    m_pSnapshot = snapshot;
}

void CommandParameter::rollback() {
    if (m_pSnapshot == nullptr) {
        return;
    }
    for (const std::string& key : keys()) {
        try {
            unsigned int& recorded = (*m_pSnapshot)[key];  // a key set later counts as 0
            PARAMETER_LIST* list = find(key);
            // Values are never put back: a key holding no more than it did is left alone.
            if (list == nullptr || list->size() <= recorded) {
                continue;
            }
            if (recorded == 0) {
                deleteParameter(key);
                continue;
            }
            auto keep = list->begin();
            std::advance(keep, recorded);
            // Values taken out are no longer referred to by anything: the bag deletes them.
            while (keep != list->end()) {
                delete *keep;
                keep = list->erase(keep);
            }
        } catch (...) {
            deleteParameter(key);
        }
    }
}

bool CommandParameter::deleteData() {
    for (Slot& slot : m_slots) {
        deleteValues(slot.values);
        slot.used = false;
        slot.key.clear();
    }
    for (auto& entry : m_parameters) {
        deleteValues(entry.second);
    }
    m_parameters.clear();
    delete m_pSnapshot;
    m_pSnapshot = nullptr;
    return true;
}
