#include <garnox/Properties.h>

#include <utility>

// std::map<std::string, ...> orders keys with char_traits<char>::compare, which compares bytes
// as unsigned values: CP932 lead bytes sort after ASCII, and a prefix sorts first.

Properties::Properties() = default;

Properties::Properties(const std::string& name) : m_name(name) {}

Properties::Properties(const Properties& other) = default;

Properties& Properties::operator=(const Properties& other) = default;

Properties::~Properties() = default;

MasterItem& Properties::getProperty(const std::string& key) { return m_properties[key]; }

bool Properties::getBoolProperty(const std::string& key) { return getProperty(key).toBool(); }

void Properties::setProperty(const std::string& key, MasterItem value) {
    // Records are mostly filled in key order: the end is then the right place at one comparison,
    // and any other key finds its place as without the hint.
    m_properties.insert_or_assign(m_properties.end(), key, std::move(value));
}

void Properties::removeProperty(const std::string& key) { m_properties.erase(key); }

Properties::iterator Properties::begin() { return m_properties.begin(); }

Properties::iterator Properties::end() { return m_properties.end(); }

MasterItem& Properties::operator[](const std::string& key) { return getProperty(key); }

bool Properties::isExistPropety(const std::string& key) const { return m_properties.count(key) != 0; }

const MasterItem* Properties::findProperty(const std::string& key) const {
    const auto found = m_properties.find(key);
    return found == m_properties.end() ? nullptr : &found->second;
}
