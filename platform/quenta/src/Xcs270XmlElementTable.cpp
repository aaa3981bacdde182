#include <quenta/Xcs270XmlElementTable.h>

#include "ElementWalk.h"
#include "QuentaPlatform.h"

#include <algorithm>
#include <unordered_map>

using namespace quenta;

namespace {

// The text of the node's first text child, as Xcs270XmlNode reads it; null when it has none.
const XMLCh* firstTextOf(X::DOMNode* element) {
    for (X::DOMNode* child = element->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (child->getNodeType() == X::DOMNode::TEXT_NODE) return child->getNodeValue();
    }
    return nullptr;
}

template <class Visit>
void walkBelow(X::DOMNode* top, Visit visit) {
    walkElementsBelow(top, [&](X::DOMNode* element) {
        visit(element);
        return true;
    });
}

// About the bytes of the text in code page 932, to reserve the table's text at once: one
// byte for ASCII and half-width katakana, two for the rest.
size_t estimatedBytes(const XMLCh* text) {
    size_t bytes = 0;
    for (; *text != 0; ++text) bytes += *text < 0x80 || (*text >= 0xFF61 && *text <= 0xFF9F) ? 1 : 2;
    return bytes;
}

}  // namespace

uint32_t Xcs270XmlElementTable::textEnd(uint32_t row) const {
    return row + 1 < rows_.size() ? rows_[row + 1].text : static_cast<uint32_t>(texts_.size());
}

void Xcs270XmlElementTable::build(const Xcs270XmlNode& from, const std::vector<Xcs270XmlNode>& wanted,
                                  std::vector<uint32_t>& rows) {
    rows_.clear();
    attributes_.clear();
    names_.clear();
    texts_.clear();
    attributeTexts_.clear();
    rows.assign(wanted.size(), npos);
    X::DOMNode* start = from.domNode();
    if (start == nullptr) return;
    const X::DOMNode::NodeType type = start->getNodeType();
    if (type != X::DOMNode::ELEMENT_NODE && type != X::DOMNode::DOCUMENT_NODE) return;
    // the nodes asked for, by address: one pair each, as many as the records of a large file
    std::vector<std::pair<const X::DOMNode*, size_t>> asked;
    asked.reserve(wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i].domNode() == start) {
            rows[i] = top;
        } else if (wanted[i].domNode() != nullptr) {
            asked.emplace_back(wanted[i].domNode(), i);
        }
    }
    std::sort(asked.begin(), asked.end());
    // the document keeps one copy of each name: a name is converted once per copy
    std::unordered_map<const XMLCh*, uint32_t> byPointer;
    std::unordered_map<std::string, uint32_t> byName;
    auto nameOf = [&](const XMLCh* name) {
        auto found = byPointer.find(name);
        if (found != byPointer.end()) return found->second;
        const std::string text = fromXml(name);
        auto named = byName.emplace(text, static_cast<uint32_t>(names_.size()));
        if (named.second) names_.push_back(text);
        byPointer.emplace(name, named.first->second);
        return named.first->second;
    };
    auto addRow = [&](X::DOMNode* element) {
        const uint32_t index = static_cast<uint32_t>(rows_.size());
        Row row{nameOf(element->getNodeName()), 0, static_cast<uint32_t>(texts_.size())};
        if (const XMLCh* text = firstTextOf(element)) texts_ += fromXml(text);
        if (const X::DOMNamedNodeMap* map = element->getAttributes()) {
            for (XMLSize_t a = 0; a < map->getLength(); ++a) {
                const X::DOMNode* attribute = map->item(a);
                const std::string value = fromXml(attribute->getNodeValue());
                attributes_.push_back(Attribute{index, nameOf(attribute->getNodeName()),
                                                static_cast<uint32_t>(attributeTexts_.size()),
                                                static_cast<uint32_t>(value.size())});
                attributeTexts_ += value;
            }
        }
        rows_.push_back(row);
        const X::DOMNode* const node = element;
        for (auto at = std::lower_bound(asked.begin(), asked.end(), std::make_pair(node, size_t(0)));
             at != asked.end() && at->first == node; ++at) {
            rows[at->second] = index;
        }
        return index;
    };
    // the walk of Xcs270XmlNode's searches (into every node that has children), closing the
    // subtree of each element as it is left; counted first, so that the table takes no more
    // memory than it keeps
    size_t elements = 0;
    size_t attributes = 0;
    size_t textBytes = 0;
    walkBelow(start, [&](X::DOMNode* element) {
        ++elements;
        if (const XMLCh* text = firstTextOf(element)) textBytes += estimatedBytes(text);
        if (const X::DOMNamedNodeMap* map = element->getAttributes()) attributes += map->getLength();
    });
    rows_.reserve(elements);
    attributes_.reserve(attributes);
    texts_.reserve(textBytes);
    std::vector<std::pair<X::DOMNode*, uint32_t>> above;
    X::DOMNode* node = start->getFirstChild();
    while (node != nullptr) {
        const uint32_t row = node->getNodeType() == X::DOMNode::ELEMENT_NODE ? addRow(node) : npos;
        if (X::DOMNode* child = node->getFirstChild()) {
            above.emplace_back(node, row);
            node = child;
            continue;
        }
        if (row != npos) rows_[row].end = static_cast<uint32_t>(rows_.size());
        while (node != nullptr && node->getNextSibling() == nullptr) {
            if (above.empty()) {
                node = nullptr;
            } else {
                node = above.back().first;
                if (above.back().second != npos) rows_[above.back().second].end = static_cast<uint32_t>(rows_.size());
                above.pop_back();
            }
        }
        if (node != nullptr) node = node->getNextSibling();
    }
    rows_.shrink_to_fit();
    attributes_.shrink_to_fit();
    names_.shrink_to_fit();
    // a copy to the exact size only where the estimate was well off
    if (texts_.capacity() - texts_.size() > texts_.size() / 8) texts_.shrink_to_fit();
    attributeTexts_.shrink_to_fit();
}

std::pair<uint32_t, uint32_t> Xcs270XmlElementTable::below(uint32_t row) const {
    if (row == top) return {0, static_cast<uint32_t>(rows_.size())};
    if (row >= rows_.size()) return {0, 0};
    return {row + 1, rows_[row].end};
}

uint32_t Xcs270XmlElementTable::nameId(const std::string& name) const {
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<uint32_t>(i);
    }
    return npos;
}

uint32_t Xcs270XmlElementTable::firstNamed(uint32_t row, const std::string& name) const {
    const uint32_t id = nameId(name);
    if (id == npos) return npos;
    const std::pair<uint32_t, uint32_t> range = below(row);
    for (uint32_t r = range.first; r < range.second; ++r) {
        if (rows_[r].name == id) return r;
    }
    return npos;
}

std::vector<uint32_t> Xcs270XmlElementTable::allNamed(uint32_t row, const std::string& name) const {
    std::vector<uint32_t> found;
    const uint32_t id = nameId(name);
    if (id == npos) return found;
    const std::pair<uint32_t, uint32_t> range = below(row);
    for (uint32_t r = range.first; r < range.second; ++r) {
        if (rows_[r].name == id) found.push_back(r);
    }
    return found;
}

std::string Xcs270XmlElementTable::firstText(uint32_t row) const {
    if (row >= rows_.size()) return std::string();
    return texts_.substr(rows_[row].text, textEnd(row) - rows_[row].text);
}

bool Xcs270XmlElementTable::attribute(uint32_t row, const std::string& name, std::string& value) const {
    if (row >= rows_.size()) return false;
    const uint32_t id = nameId(name);
    if (id == npos) return false;
    auto at = std::lower_bound(attributes_.begin(), attributes_.end(), row,
                               [](const Attribute& a, uint32_t r) { return a.row < r; });
    for (; at != attributes_.end() && at->row == row; ++at) {
        if (at->name != id) continue;
        value = attributeTexts_.substr(at->value, at->valueLength);
        return true;
    }
    return false;
}

size_t Xcs270XmlElementTable::bytes() const {
    size_t total = rows_.capacity() * sizeof(Row) + attributes_.capacity() * sizeof(Attribute) + texts_.capacity() +
                   attributeTexts_.capacity();
    for (const std::string& name : names_) total += sizeof(std::string) + name.capacity();
    return total;
}
