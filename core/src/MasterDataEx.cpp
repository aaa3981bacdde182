#include <brume/BrumeException.h>
#include <brume/MasterDataEx.h>

#include "MasterRecordWalk.h"

using namespace brume_detail;

MasterDataEx::MasterDataEx() : MasterData(true, nullptr) {}

MasterDataEx::MasterDataEx(const MasterDataEx& other)
    : MasterData(other.m_bEditable, other.m_element, nullptr), m_params(other.m_params), m_map(other.m_map) {}

MasterDataEx& MasterDataEx::operator=(const MasterDataEx& other) {
    if (this != &other) {
        m_bEditable = other.m_bEditable;
        m_element = other.m_element;
        m_pExtension = nullptr;
        m_params = other.m_params;
        m_map = other.m_map;
    }
    return *this;
}

MasterDataEx::~MasterDataEx() = default;

MasterItem MasterDataEx::getParam(const std::string& name, std::list<MasterItem>& values) const {
    MasterItem first;
    bool found = false;
    for (const auto& pair : m_params) {
        if (pair.first != name) continue;
        values.emplace_back(pair.second);
        if (!found) {
            first = MasterItem(pair.second);
            found = true;
        }
    }
    return first;
}

MasterItem MasterDataEx::getParam(const std::string& name) const {
    for (const auto& pair : m_params) {
        if (pair.first == name) return MasterItem(pair.second);
    }
    return MasterItem();
}

MasterItem MasterDataEx::appendParam(const std::string& name, MasterItem value) {
    if (!m_bEditable) throw BrumeException();
    auto it = m_params.begin();
    while (it != m_params.end() && it->first != name) ++it;
    while (it != m_params.end() && it->first == name) ++it;
    m_params.insert(it, std::make_pair(name, value.toString()));
    return value;
}

bool MasterDataEx::removeParam(const std::string& name, MasterItem value) {
    if (!m_bEditable) throw BrumeException();
    const std::string text = value.toString();
    // A parameter without text is never removed by value, as in the element.
    if (text.empty()) return false;
    for (auto it = m_params.begin(); it != m_params.end(); ++it) {
        if (it->first == name && it->second == text) {
            m_params.erase(it);
            return true;
        }
    }
    return false;
}

bool MasterDataEx::removeParam(const std::string& name) {
    if (!m_bEditable) throw BrumeException();
    const size_t before = m_params.size();
    m_params.remove_if([&name](const std::pair<std::string, std::string>& pair) { return pair.first == name; });
    return m_params.size() != before;
}

bool MasterDataEx::isNull() const { return m_params.empty(); }

bool MasterDataEx::create(IMasterOperator* op) {
    MasterData made;
    if (!made.create(op)) return false;
    setData(made.m_element);
    return true;
}

bool MasterDataEx::setParam(std::string name, MasterItem value) {
    if (!m_bEditable) throw BrumeException();
    for (auto& pair : m_params) {
        if (pair.first == name) {
            pair.second = value.toString();
            return true;
        }
    }
    return false;
}

bool MasterDataEx::setData(Xcs270XmlNode element) {
    for (Xcs270XmlNode child = firstParam(element); !child.isNull(); child = followingParam(child)) {
        if (!m_bEditable) throw BrumeException();
        // placed as appendParam places it, the name and text taken over rather than copied
        std::string name = child.getValue();
        auto it = m_params.begin();
        while (it != m_params.end() && it->first != name) ++it;
        while (it != m_params.end() && it->first == name) ++it;
        m_params.emplace(it, std::move(name), paramText(child));
    }
    m_element = element;
    return true;
}

bool MasterDataEx::operator==(const MasterDataEx& other) const {
    return m_params == other.m_params && m_map == other.m_map;
}

void MasterDataEx::setNthParam(const std::string& name, size_t n, const std::string& value) {
    for (auto& pair : m_params) {
        if (pair.first != name) continue;
        if (n == 0) {
            pair.second = value;
            return;
        }
        --n;
    }
    appendParam(name, MasterItem(value));
}
