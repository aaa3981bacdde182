#include <garnox/Properties.h>

#include <utility>

// std::map<std::string, ...> orders keys with char_traits<char>::compare, which compares bytes
// as unsigned values: CP932 lead bytes sort after ASCII, and a prefix sorts first.

namespace {
// The map's order of keys, decided by the first byte where that differs (most keys differ there).
bool lessKey(const std::string& a, const std::string& b) {
    if (!a.empty() && !b.empty() && a[0] != b[0]) {
        return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
    }
    return a < b;
}
}  // namespace

Properties::Properties() = default;

Properties::Properties(const std::string& name) : m_name(name) {}

Properties::Properties(const Properties& other) = default;

Properties& Properties::operator=(const Properties& other) = default;

Properties::~Properties() = default;

MasterItem& Properties::getProperty(const std::string& key) { return m_properties[key]; }

bool Properties::getBoolProperty(const std::string& key) { return getProperty(key).toBool(); }

void Properties::setProperty(const std::string& key, MasterItem value) {
    // Records are mostly filled in key order: a key after the last one goes to the end at one
    // comparison (and the one the hint costs), any other is looked up once.
    if (m_properties.empty() || lessKey(m_properties.rbegin()->first, key)) {
        m_properties.emplace_hint(m_properties.end(), key, std::move(value));
        return;
    }
    const auto place = m_properties.lower_bound(key);
    if (place != m_properties.end() && place->first == key) {
        place->second = std::move(value);
        return;
    }
    m_properties.emplace_hint(place, key, std::move(value));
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
