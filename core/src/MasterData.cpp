#include <brume/BrumeException.h>
#include <brume/IMasterOperator.h>
#include <brume/MasterData.h>
#include <brume/MasterDataEx.h>

#include "MasterRecordWalk.h"

#include <quenta/Xcs270XmlDocument.h>

#include <vector>

using namespace brume_detail;

MasterData::MasterData() : m_bEditable(true), m_pExtension(nullptr) {}

MasterData::MasterData(bool editable, MasterDataEx* extension) : m_bEditable(editable), m_pExtension(extension) {}

MasterData::MasterData(bool editable, const Xcs270XmlNode& element, MasterDataEx* extension)
    : m_bEditable(editable),
      m_element(element),
      m_pExtension(extension) {}

MasterData::MasterData(const MasterData& other) = default;

MasterData& MasterData::operator=(const MasterData& other) = default;

MasterData::~MasterData() = default;

void MasterData::requireEditable() const {
    if (!m_bEditable) throw BrumeException();
}

bool MasterData::isPlain() const { return m_element.isNull() && m_pExtension != nullptr && m_pExtension->m_plain; }

void MasterData::adoptNewExtension(MasterDataEx* extension) {
    auto inserted = std::make_shared<bool>(false);
    m_newExtension = std::shared_ptr<MasterDataEx>(extension, [inserted](MasterDataEx* ex) {
        if (!*inserted) delete ex;
    });
    m_newExtensionInserted = inserted;
    m_pExtension = extension;
}

void MasterData::passOwnershipToMaster() {
    if (m_newExtensionInserted && m_newExtension.get() == m_pExtension) *m_newExtensionInserted = true;
}

MasterItem MasterData::getParam(const std::string& name, std::list<MasterItem>& values) const {
    if (m_pExtension) return m_pExtension->getParam(name, values);
    MasterItem first;
    bool found = false;
    const ParamName wanted(name);
    for (Xcs270XmlNode child = firstParam(m_element); !child.isNull(); child = followingParam(child)) {
        if (!wanted.matches(child)) continue;
        MasterItem value(paramText(child));
        values.push_back(value);
        if (!found) {
            first = value;
            found = true;
        }
    }
    return first;
}

MasterItem MasterData::getParam(const std::string& name) const {
    if (m_pExtension) return m_pExtension->getParam(name);
    const ParamName wanted(name);
    for (Xcs270XmlNode child = firstParam(m_element); !child.isNull(); child = followingParam(child)) {
        if (wanted.matches(child)) return MasterItem(paramText(child));
    }
    return MasterItem();
}

MasterItem MasterData::getParam(const std::string& name, const std::string& attrName, const std::string& attrValue,
                                std::list<MasterItem>& values) const {
    if (isPlain()) return m_pExtension->plainParam(name, attrName, attrValue, values);
    MasterItem first;
    bool found = false;
    const ParamName wanted(name);
    for (Xcs270XmlNode child = firstParam(m_element); !child.isNull(); child = followingParam(child)) {
        if (!wanted.matches(child) || child.getAttribute(attrName) != attrValue) continue;
        MasterItem value(paramText(child));
        values.push_back(value);
        if (!found) {
            first = value;
            found = true;
        }
    }
    return first;
}

bool MasterData::setParam(const std::string& name, MasterItem value) {
    requireEditable();
    if (isPlain()) return m_pExtension->setFirstParam(name, value.text());
    const std::string& text = value.text();
    bool changed = false;
    const ParamName wanted(name);
    for (Xcs270XmlNode child = firstParam(m_element); !child.isNull(); child = followingParam(child)) {
        if (!wanted.matches(child)) continue;
        Xcs270XmlNode first = child.getFirstChild();
        if (first.isNull()) {
            child.appendChild(child.getOwner().createTextNode(text));
        } else {
            first.setValue(text);
        }
        changed = true;
        // The cached list holds the first parameter of a name; keep the element in step with it.
        if (m_pExtension) break;
    }
    if (m_pExtension) return m_pExtension->setFirstParam(name, text);
    return changed;
}

bool MasterData::setParam(const std::string& name, MasterItem value, const std::string& attrName,
                          MasterItem attrValue) {
    requireEditable();
    const std::string text = value.toString();
    if (isPlain()) {
        m_pExtension->requireEditable();
        return m_pExtension->plainSetParam(name, text, attrName, attrValue.toString());
    }
    size_t occurrence = 0;
    const ParamName wanted(name);
    for (Xcs270XmlNode child = firstParam(m_element); !child.isNull(); child = followingParam(child)) {
        if (!wanted.matches(child)) continue;
        if (child.getFirstChild().isNull()) {
            child.appendChild(child.getOwner().createTextNode(text));
            child.setAttribute(attrName, attrValue.toString());
            // The cached pair of this very parameter takes the value, so the list reads as the
            // element will after a reload.
            if (m_pExtension) {
                m_pExtension->requireEditable();
                m_pExtension->setNthParam(name, occurrence, text);
            }
            return true;
        }
        if (paramText(child) == text) {
            if (child.hasAttribute(attrName)) child.removeAttribute(attrName);
            child.setAttribute(attrName, attrValue.toString());
            return true;
        }
        ++occurrence;
    }
    appendParam(name, value, attrName, attrValue);
    return false;
}

namespace {
// Where a new parameter of that name goes: after the first run of parameters of that name,
// before the next parameter; the null node (append at the end) when there is none.
Xcs270XmlNode insertionPoint(const Xcs270XmlNode& record, const std::string& name) {
    bool inRun = false;
    const ParamName wanted(name);
    for (Xcs270XmlNode child = firstParam(record); !child.isNull(); child = followingParam(child)) {
        if (wanted.matches(child)) {
            inRun = true;
        } else if (inRun) {
            return child;
        }
    }
    return Xcs270XmlNode();
}

void insertParamElement(Xcs270XmlNode record, const std::string& name, const std::string& text,
                        const std::string* attrName, const std::string& attrValue) {
    if (record.isNull()) return;
    Xcs270XmlDocument owner = record.getOwner();
    Xcs270XmlNode element = owner.createElement(name);
    element.appendChild(owner.createTextNode(text));
    if (attrName) element.setAttribute(*attrName, attrValue);
    Xcs270XmlNode point = insertionPoint(record, name);
    if (point.isNull()) {
        record.appendChild(element);
    } else {
        point.getParentNode().insertBefore(element, point);
    }
}
}  // namespace

MasterItem MasterData::appendParam(const std::string& name, MasterItem value) {
    requireEditable();
    if (isPlain()) return m_pExtension->appendParam(name, value);
    insertParamElement(m_element, name, value.toString(), nullptr, std::string());
    if (m_pExtension) return m_pExtension->appendParam(name, value);
    return value;
}

MasterItem MasterData::appendParam(const std::string& name, MasterItem value, const std::string& attrName,
                                   MasterItem attrValue) {
    requireEditable();
    if (isPlain()) {
        m_pExtension->requireEditable();
        m_pExtension->plainAppendParam(name, value.toString(), attrName, attrValue.toString());
        return value;
    }
    insertParamElement(m_element, name, value.toString(), &attrName, attrValue.toString());
    if (m_pExtension) m_pExtension->appendParam(name, value);
    return value;
}

bool MasterData::removeParam(const std::string& name, MasterItem value) {
    requireEditable();
    if (isPlain()) return m_pExtension->removeParam(name, value);
    const std::string text = value.toString();
    bool removed = false;
    if (!text.empty()) {
        const ParamName wanted(name);
        for (Xcs270XmlNode child = firstParam(m_element); !child.isNull(); child = followingParam(child)) {
            if (wanted.matches(child) && !child.getFirstChild().isNull() && paramText(child) == text) {
                child.getParentNode().removeChild(child);
                removed = true;
                break;
            }
        }
    }
    if (m_pExtension) return m_pExtension->removeParam(name, value);
    return removed;
}

bool MasterData::removeParam(const std::string& name) {
    requireEditable();
    if (isPlain()) return m_pExtension->removeParam(name);
    bool removed = false;
    const ParamName wanted(name);
    Xcs270XmlNode child = firstParam(m_element);
    while (!child.isNull()) {
        Xcs270XmlNode next = followingParam(child);
        if (wanted.matches(child)) {
            child.getParentNode().removeChild(child);
            removed = true;
        }
        child = next;
    }
    if (m_pExtension) return m_pExtension->removeParam(name);
    return removed;
}

bool MasterData::isNull() const {
    if (isPlain()) return false;
    return m_element.isNull() || m_element.getParentNode().isNull();
}

bool MasterData::create(IMasterOperator* op) {
    if (!op || !op->isEditable()) return false;
    Xcs270XmlNode element = op->createDataByExample();
    auto* extension = new MasterDataEx();
    try {
        extension->setData(element);
    } catch (...) {
        delete extension;
        throw;
    }
    m_element = element;
    m_bEditable = op->isEditable();
    adoptNewExtension(extension);
    return true;
}

bool MasterData::isEditable() const { return m_bEditable; }

bool MasterData::getAttrParam(const std::string& name, std::list<std::string>& attrNames,
                              std::list<MASTER_INFO>& result) const {
    if (isPlain()) return m_pExtension->plainAttrParam(name, attrNames, result);
    result.clear();
    const ParamName wanted(name);
    for (Xcs270XmlNode child = firstParam(m_element); !child.isNull(); child = followingParam(child)) {
        if (!wanted.matches(child) || child.getFirstChild().isNull()) continue;
        MASTER_INFO info;
        info.value = MasterItem(paramText(child));
        for (const std::string& attrName : attrNames) {
            std::string attrValue = child.getAttribute(attrName);
            if (!attrValue.empty()) info.attributes.emplace_back(attrName, attrValue);
        }
        result.push_back(info);
    }
    return !result.empty();
}

MasterItem MasterData::getParamAttribute(const std::string& name, const std::string& attrName) const {
    if (isPlain()) return m_pExtension->plainParamAttribute(name, attrName, nullptr);
    const ParamName wanted(name);
    for (Xcs270XmlNode child = firstParam(m_element); !child.isNull(); child = followingParam(child)) {
        if (wanted.matches(child)) return MasterItem(child.getAttribute(attrName));
    }
    return MasterItem();
}

MasterItem MasterData::getParamAttribute(const std::string& name, const std::string& attrName,
                                         std::list<MasterItem>& values) const {
    if (isPlain()) return m_pExtension->plainParamAttribute(name, attrName, &values);
    MasterItem first;
    bool found = false;
    const ParamName wanted(name);
    for (Xcs270XmlNode child = firstParam(m_element); !child.isNull(); child = followingParam(child)) {
        if (!wanted.matches(child)) continue;
        MasterItem value(child.getAttribute(attrName));
        values.push_back(value);
        if (!found) {
            first = value;
            found = true;
        }
    }
    return first;
}

bool MasterData::operator==(const MasterData& other) const {
    if (isPlain() || other.isPlain()) {
        // the parameters as each record's list keeps them, else as its element holds them
        MasterDataEx mine, theirs;
        if (m_pExtension == nullptr) mine.setData(m_element);
        if (other.m_pExtension == nullptr) theirs.setData(other.m_element);
        return MasterDataEx::sameParams(m_pExtension != nullptr ? m_pExtension->m_params : mine.m_params,
                                        other.m_pExtension != nullptr ? other.m_pExtension->m_params : theirs.m_params);
    }
    if (m_element.isNull() || other.m_element.isNull()) return m_element.isNull() && other.m_element.isNull();
    return equals(m_element, other.m_element);
}

namespace {
// The children that carry content: the element children when there are any (the text between
// them is layout), otherwise every child (the text of a parameter).
std::vector<Xcs270XmlNode> contentChildren(const Xcs270XmlNode& node) {
    std::vector<Xcs270XmlNode> all;
    std::vector<Xcs270XmlNode> elements;
    for (Xcs270XmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        all.push_back(child);
        if (isElement(child)) elements.push_back(child);
    }
    return elements.empty() ? all : elements;
}
}  // namespace

bool MasterData::equals(const Xcs270XmlNode& a, const Xcs270XmlNode& b) const {
    if (a.getNodeType() != b.getNodeType() || a.getValue() != b.getValue()) return false;
    std::vector<Xcs270XmlNode> left = contentChildren(a);
    std::vector<Xcs270XmlNode> right = contentChildren(b);
    if (left.size() != right.size()) return false;
    for (size_t i = 0; i < left.size(); ++i) {
        if (!equals(left[i], right[i])) return false;
    }
    return true;
}
