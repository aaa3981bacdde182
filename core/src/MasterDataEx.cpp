#include <brume/BrumeException.h>
#include <brume/MasterDataEx.h>

#include "MasterRecordWalk.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

using namespace brume_detail;

MasterDataEx::Name::Name(const std::string& name) {
    static std::mutex guard;
    static auto* names = new std::unordered_set<std::string>();
    std::lock_guard<std::mutex> lock(guard);
    // a set's elements keep their addresses as it grows
    m_name = &*names->insert(name).first;
}

MasterDataEx::MasterDataEx() : MasterData(true, nullptr) {}

uint64_t MasterDataEx::freshLayout() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

MasterDataEx::MasterDataEx(const MasterDataEx& other)
    : MasterData(other.m_bEditable, other.m_element, nullptr),
      m_params(other.m_params),
      m_plain(other.m_plain),
      m_layout(other.m_layout) {}

MasterDataEx& MasterDataEx::operator=(const MasterDataEx& other) {
    if (this != &other) {
        m_bEditable = other.m_bEditable;
        m_element = other.m_element;
        m_pExtension = nullptr;
        m_params = other.m_params;
        m_plain = other.m_plain;
        m_layout = other.m_layout;
    }
    return *this;
}

bool MasterDataEx::sameParams(const ParamList& a, const ParamList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first || a[i].second != b[i].second) return false;
    }
    return true;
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
    insertParam(name, value.toString());
    return value;
}

MasterDataEx::ParamList::iterator MasterDataEx::insertParam(const std::string& name, const std::string& value) {
    auto it = m_params.begin();
    while (it != m_params.end() && it->first != name) ++it;
    while (it != m_params.end() && it->first == name) ++it;
    m_layout = freshLayout();
    return m_params.emplace(it, name, value);
}

bool MasterDataEx::removeParam(const std::string& name, MasterItem value) {
    if (!m_bEditable) throw BrumeException();
    const std::string text = value.toString();
    // A parameter without text is never removed by value, as in the element.
    if (text.empty()) return false;
    for (auto it = m_params.begin(); it != m_params.end(); ++it) {
        if (it->first == name && it->second == text) {
            m_params.erase(it);
            m_layout = freshLayout();
            return true;
        }
    }
    return false;
}

bool MasterDataEx::removeParam(const std::string& name) {
    if (!m_bEditable) throw BrumeException();
    const size_t before = m_params.size();
    m_params.erase(std::remove_if(m_params.begin(), m_params.end(),
                                  [&name](const Param& param) { return param.first == name; }),
                   m_params.end());
    if (m_params.size() == before) return false;
    m_layout = freshLayout();
    return true;
}

bool MasterDataEx::isNull() const { return m_params.empty(); }

std::string MasterDataEx::attributeOf(const Param& param, const std::string& name) {
    for (const auto& attribute : param.attributes) {
        if (attribute.first == name) return attribute.second;
    }
    return std::string();
}

void MasterDataEx::setAttributeOf(Param& param, const std::string& name, const std::string& value) {
    Attributes& attributes = param.attributes;
    for (auto& attribute : attributes) {
        if (attribute.first == name) {
            attribute.second = value;
            return;
        }
    }
    attributes.emplace_back(name, value);
}

MasterItem MasterDataEx::plainParam(const std::string& name, const std::string& attrName, const std::string& attrValue,
                                    std::list<MasterItem>& values) const {
    MasterItem first;
    bool found = false;
    for (const auto& pair : m_params) {
        if (pair.first != name || attributeOf(pair, attrName) != attrValue) continue;
        values.emplace_back(pair.second);
        if (!found) {
            first = MasterItem(pair.second);
            found = true;
        }
    }
    return first;
}

bool MasterDataEx::plainSetParam(const std::string& name, const std::string& value, const std::string& attrName,
                                 const std::string& attrValue) {
    for (auto& pair : m_params) {
        if (pair.first != name) continue;
        if (pair.second.empty()) {
            pair.second = value;
            setAttributeOf(pair, attrName, attrValue);
            return true;
        }
        if (pair.second == value) {
            setAttributeOf(pair, attrName, attrValue);
            return true;
        }
    }
    plainAppendParam(name, value, attrName, attrValue);
    return false;
}

void MasterDataEx::plainAppendParam(const std::string& name, const std::string& value, const std::string& attrName,
                                    const std::string& attrValue) {
    const auto added = insertParam(name, value);
    setAttributeOf(*added, attrName, attrValue);
}

bool MasterDataEx::plainAttrParam(const std::string& name, std::list<std::string>& attrNames,
                                  std::list<MasterData::MASTER_INFO>& result) const {
    result.clear();
    for (const auto& pair : m_params) {
        if (pair.first != name || pair.second.empty()) continue;
        MASTER_INFO info;
        info.value = MasterItem(pair.second);
        for (const std::string& attrName : attrNames) {
            std::string attrValue = attributeOf(pair, attrName);
            if (!attrValue.empty()) info.attributes.emplace_back(attrName, attrValue);
        }
        result.push_back(info);
    }
    return !result.empty();
}

MasterItem MasterDataEx::plainParamAttribute(const std::string& name, const std::string& attrName,
                                             std::list<MasterItem>* values) const {
    MasterItem first;
    bool found = false;
    for (const auto& pair : m_params) {
        if (pair.first != name) continue;
        MasterItem value(attributeOf(pair, attrName));
        if (values == nullptr) return value;
        values->push_back(value);
        if (!found) {
            first = value;
            found = true;
        }
    }
    return first;
}

bool MasterDataEx::create(IMasterOperator* op) {
    MasterData made;
    if (!made.create(op)) return false;
    setData(made.m_element);
    return true;
}

bool MasterDataEx::setParam(std::string name, MasterItem value) { return setFirstParam(name, value.text()); }

bool MasterDataEx::setFirstParam(const std::string& name, const std::string& text) {
    if (!m_bEditable) throw BrumeException();
    for (auto& pair : m_params) {
        if (pair.first == name) {
            pair.second = text;
            return true;
        }
    }
    return false;
}

size_t MasterDataEx::positionOf(const MasterParamPlace& place) const {
    const size_t count = m_params.size();
    const uint64_t positionMask = (uint64_t{1} << MasterParamPlace::kPositionBits) - 1;
    const uint64_t stamped = place.m_stamped.load(std::memory_order_relaxed);
    // the same layout: the same names in the same places, so the position found for it holds
    if ((stamped >> MasterParamPlace::kPositionBits) == m_layout) return static_cast<size_t>(stamped & positionMask);
    const size_t at = place.m_position.load(std::memory_order_relaxed);
    // Names are interned: each comparison below is of two pointers. The place holds when no
    // earlier pair has the name (a record may hold a name's pairs apart).
    size_t i = 0;
    size_t found = count;
    if (at < count && m_params[at].first == place.m_name) {
        while (i < at && m_params[i].first != place.m_name) ++i;
        if (i == at) found = at;
    }
    if (found == count) {
        for (i = 0; i < count; ++i) {
            if (m_params[i].first == place.m_name) {
                place.m_position.store(i, std::memory_order_relaxed);
                found = i;
                break;
            }
        }
    }
    // a stamp too large for the word, or a position, is not kept: such records are only looked up
    if (found <= positionMask && m_layout <= (~uint64_t{0} >> MasterParamPlace::kPositionBits)) {
        place.m_stamped.store((m_layout << MasterParamPlace::kPositionBits) | found, std::memory_order_relaxed);
    }
    return found;
}

MasterItem MasterDataEx::paramAt(const MasterData& record, const MasterParamPlace& place) {
    const MasterDataEx* list = record.m_pExtension;
    if (list == nullptr) return record.getParam(place.name());
    const size_t at = list->positionOf(place);
    return at < list->m_params.size() ? MasterItem(list->m_params[at].second) : MasterItem();
}

unsigned int MasterDataEx::uintAt(const MasterData& record, const MasterParamPlace& place) {
    const MasterDataEx* list = record.m_pExtension;
    if (list == nullptr) return record.getParam(place.name()).toUInt();
    const size_t at = list->positionOf(place);
    return at < list->m_params.size() ? MasterItem::uintOf(list->m_params[at].second) : 0;
}

MasterItem MasterDataEx::paramsAt(const MasterData& record, const MasterParamPlace& place,
                                  std::list<MasterItem>& values) {
    const MasterDataEx* list = record.m_pExtension;
    if (list == nullptr) return record.getParam(place.name(), values);
    const size_t count = list->m_params.size();
    size_t at = list->positionOf(place);
    if (at >= count) return MasterItem();
    MasterItem first(list->m_params[at].second);
    // every pair of the name, as getParam(name, values) gives them
    for (; at < count; ++at) {
        if (list->m_params[at].first == place.m_name) values.emplace_back(list->m_params[at].second);
    }
    return first;
}

bool MasterDataEx::setParamAt(MasterData& record, const MasterParamPlace& place, const std::string& text) {
    if (!record.isPlain()) return record.setParam(place.name(), MasterItem(text));
    record.requireEditable();
    MasterDataEx* list = record.m_pExtension;
    if (!list->m_bEditable) throw BrumeException();
    const size_t at = list->positionOf(place);
    if (at >= list->m_params.size()) return false;
    list->m_params[at].second = text;
    return true;
}

bool MasterDataEx::setData(Xcs270XmlNode element) {
    for (Xcs270XmlNode child = firstParam(element); !child.isNull(); child = followingParam(child)) {
        if (!m_bEditable) throw BrumeException();
        // placed as appendParam places it, the name and text taken over rather than copied
        std::string name = child.getValue();
        auto it = m_params.begin();
        while (it != m_params.end() && it->first != name) ++it;
        while (it != m_params.end() && it->first == name) ++it;
        m_params.emplace(it, name, paramText(child));
        m_layout = freshLayout();
    }
    m_element = element;
    return true;
}

bool MasterDataEx::operator==(const MasterDataEx& other) const {
    return sameParams(m_params, other.m_params);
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
