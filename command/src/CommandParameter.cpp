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

void CommandParameter::setParameter(std::string key, Parameter* value) {
    // one search finds the key or the place of a new one
    auto found = m_parameters.lower_bound(key);
    if (found != m_parameters.end() && found->first == key) {
        try {
            found->second.push_back(value);
        } catch (...) {
            delete value;
            throw;
        }
        return;
    }
    auto added = m_parameters.end();
    try {
        added = m_parameters.emplace_hint(found, std::move(key), PARAMETER_LIST());
        added->second.push_back(value);
    } catch (...) {
        // a key made without its value goes again: no failure leaves a key without values
        if (added != m_parameters.end() && added->second.empty()) m_parameters.erase(added);
        delete value;
        throw;
    }
}

CommandParameter::PARAMETER_LIST* CommandParameter::getParameter(std::string key) {
    auto found = m_parameters.find(key);
    return found == m_parameters.end() ? nullptr : &found->second;
}

bool CommandParameter::isExistParameter(std::string key) const {
    return m_parameters.find(key) != m_parameters.end();
}

void CommandParameter::deleteParameter(std::string key) {
    auto found = m_parameters.find(key);
    if (found == m_parameters.end()) {
        return;
    }
    PARAMETER_LIST list;
    list.swap(found->second);
    m_parameters.erase(found);
    deleteValues(list);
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
    for (const auto& entry : m_parameters) {
        (*snapshot)[entry.first] = static_cast<unsigned int>(entry.second.size());
    }
    m_pSnapshot = snapshot;
}

void CommandParameter::rollback() {
    if (m_pSnapshot == nullptr) {
        return;
    }
    auto it = m_parameters.begin();
    while (it != m_parameters.end()) {
        const std::string key = it->first;
        try {
            unsigned int& recorded = (*m_pSnapshot)[key];  // a key set later counts as 0
            PARAMETER_LIST& list = it->second;
            // Values are never put back: a key holding no more than it did is left alone.
            if (list.size() <= recorded) {
                ++it;
                continue;
            }
            if (recorded == 0) {
                PARAMETER_LIST gone;
                gone.swap(list);
                m_parameters.erase(it);
                deleteValues(gone);
                it = m_parameters.begin();
                continue;
            }
            auto keep = list.begin();
            std::advance(keep, recorded);
            // Values taken out are no longer referred to by anything: the bag deletes them.
            while (keep != list.end()) {
                delete *keep;
                keep = list.erase(keep);
            }
            ++it;
        } catch (...) {
            auto failed = m_parameters.find(key);
            if (failed != m_parameters.end()) {
                PARAMETER_LIST gone;
                gone.swap(failed->second);
                m_parameters.erase(failed);
                deleteValues(gone);
            }
            it = m_parameters.begin();
        }
    }
}

bool CommandParameter::deleteData() {
    for (auto& entry : m_parameters) {
        deleteValues(entry.second);
    }
    m_parameters.clear();
    delete m_pSnapshot;
    m_pSnapshot = nullptr;
    return true;
}
