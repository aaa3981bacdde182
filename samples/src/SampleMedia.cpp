#include <samples/SampleMedia.h>

#include "MediaWriter.h"

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/text.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace roroz_samples {

namespace {

// Splits at `separator`, never at the trail byte of a double-byte character.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (rz::isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
            parts.back() += text.substr(i, 2);
            ++i;
        } else if (text[i] == separator) {
            parts.emplace_back();
        } else {
            parts.back() += text[i];
        }
    }
    return parts;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The element declarations of a DTD: each element's children in content order with their marks
// (empty for text content), the first declared element, and the fixed attributes of each element.
struct Grammar {
    struct Child {
        std::string name;
        char mark;
    };
    std::map<std::string, std::vector<Child>> children;
    std::map<std::string, size_t> declaredAt;  // where the declaration starts in the DTD text
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> fixed;
    std::string root;

    bool declared(const std::string& name) const { return children.count(name) != 0; }
    int position(const std::string& parent, const std::string& child) const {
        const auto found = children.find(parent);
        if (found == children.end()) return -1;
        for (size_t i = 0; i < found->second.size(); ++i) {
            if (found->second[i].name == child) return static_cast<int>(i);
        }
        return -1;
    }
};

// Reads a word from `at` up to a blank or one of `stops`.
std::string word(const std::string& text, size_t& at, const char* stops = "") {
    while (at < text.size() && isBlank(text[at])) ++at;
    const size_t start = at;
    while (at < text.size() && !isBlank(text[at]) && std::string(stops).find(text[at]) == std::string::npos) {
        at += rz::isLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1;
    }
    return text.substr(start, std::min(at, text.size()) - start);
}

Grammar readGrammar(const std::string& dtd) {
    Grammar grammar;
    for (size_t at = dtd.find("<!"); at != std::string::npos; at = dtd.find("<!", at + 2)) {
        const size_t start = at;
        if (dtd.compare(at, 9, "<!ELEMENT") == 0) {
            size_t i = at + 9;
            const std::string name = word(dtd, i, "(");
            while (i < dtd.size() && isBlank(dtd[i])) ++i;
            std::vector<Grammar::Child> kids;
            if (i < dtd.size() && dtd[i] == '(') {
                const size_t close = dtd.find(')', i);
                const std::string content = dtd.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
                if (content != "#PCDATA") {
                    for (std::string part : split(content, ',')) {
                        part.erase(std::remove_if(part.begin(), part.end(), isBlank), part.end());
                        char mark = '\0';
                        if (!part.empty() && (part.back() == '?' || part.back() == '+' || part.back() == '*')) {
                            mark = part.back();
                            part.pop_back();
                        }
                        kids.push_back({part, mark});
                    }
                }
            }
            if (grammar.root.empty()) grammar.root = name;
            grammar.children[name] = kids;
            grammar.declaredAt[name] = start;
        } else if (dtd.compare(at, 9, "<!ATTLIST") == 0) {
            size_t i = at + 9;
            const std::string element = word(dtd, i);
            const std::string attribute = word(dtd, i);
            const size_t end = dtd.find('>', i);
            const std::string rest = dtd.substr(i, end == std::string::npos ? std::string::npos : end - i);
            const size_t fixedAt = rest.find("#FIXED");
            const size_t open = rest.find('"', fixedAt == std::string::npos ? 0 : fixedAt);
            const size_t shut = open == std::string::npos ? open : rest.find('"', open + 1);
            if (fixedAt != std::string::npos && shut != std::string::npos) {
                grammar.fixed[element].emplace_back(attribute, rest.substr(open + 1, shut - open - 1));
            }
        }
    }
    return grammar;
}

std::string escaped(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (rz::isLeadByte(static_cast<unsigned char>(c)) && i + 1 < value.size()) {
            out += value.substr(i, 2);
            ++i;
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else {
            out += c;
        }
    }
    return out;
}

struct Node {
    std::string name;
    unsigned int index = 1;
    std::string value;
    std::vector<std::unique_ptr<Node>> children;
};

void serialise(const Grammar& grammar, Node& node, const std::string& indent, std::string& out) {
    std::stable_sort(node.children.begin(), node.children.end(), [&](const auto& a, const auto& b) {
        const int pa = grammar.position(node.name, a->name), pb = grammar.position(node.name, b->name);
        return pa != pb ? pa < pb : a->index < b->index;
    });
    out += indent + "<" + node.name;
    const auto attributes = grammar.fixed.find(node.name);
    if (attributes != grammar.fixed.end()) {
        for (const auto& attribute : attributes->second) out += " " + attribute.first + "=\"" + attribute.second + "\"";
    }
    if (node.children.empty()) {
        out += node.value.empty() ? "/>\n" : ">" + escaped(node.value) + "</" + node.name + ">\n";
        return;
    }
    out += ">\n";
    for (auto& child : node.children) serialise(grammar, *child, indent + "  ", out);
    out += indent + "</" + node.name + ">\n";
}

}  // namespace

bool SampleMedia::fail(unsigned int line, const std::string& message) {
    m_error = line == 0 ? message : "line " + std::to_string(line) + ": " + message;
    return false;
}

bool SampleMedia::readTable(const std::string& utf8) {
    m_edition.clear();
    m_altered = false;
    m_elements.clear();
    m_files.clear();
    m_findings.clear();
    std::string text;
    if (!rz::utf8ToCp932(utf8, text)) {
        // find the line that does not convert, to name it
        // UTF-8 has no byte that could be taken for a line feed: cut at every one
        unsigned int number = 1;
        for (size_t start = 0; start <= utf8.size(); ++number) {
            size_t end = utf8.find('\n', start);
            if (end == std::string::npos) end = utf8.size();
            std::string ignored;
            if (!rz::utf8ToCp932(utf8.substr(start, end - start), ignored)) return fail(number, "text that Shift_JIS cannot hold");
            start = end + 1;
        }
        return fail(0, "text that Shift_JIS cannot hold");
    }
    unsigned int number = 0;
    for (std::string line : split(text, '\n')) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = split(line, '\t');
        const std::string& kind = fields[0];
        const std::string shown = rz::toUtf8(line);
        if (kind == "edition" && fields.size() == 2 && rz::isPlainFileName(fields[1])) {
            m_edition = fields[1];
        } else if (kind == "dtd" && fields.size() >= 2 && fields[1] == "published") {
            m_altered = false;
        } else if (kind == "dtd" && fields.size() == 3 && fields[1] == "altered") {
            m_altered = true;
            m_alteration = Row{number, "", fields[2], 0};
        } else if (kind == "element" && (fields.size() == 2 || fields.size() == 3) && !fields[1].empty()) {
            m_elements.push_back(Row{number, fields[1], fields.size() == 3 ? fields[2] : std::string(), 0});
        } else if (kind == "file" && fields.size() == 3 && !fields[2].empty() &&
                   fields[2].find_first_not_of("0123456789") == std::string::npos && fields[2].size() < 19) {
            m_files.push_back(Row{number, fields[1], "", std::stoull(fields[2])});
        } else if (kind == "finding" && fields.size() == 7) {
            m_findings.push_back(Finding{fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]});
        } else {
            return fail(number, "a row that cannot be read: " + shown);
        }
    }
    if (m_edition.empty()) return fail(0, "no edition row");
    return true;
}

bool SampleMedia::alterDtd(std::string& dtd) {
    size_t at = 0;
    const std::string& declaration = m_alteration.value;
    if (declaration.compare(0, 9, "<!ELEMENT") != 0) return fail(m_alteration.line, "not an element declaration");
    at = 9;
    const std::string name = word(declaration, at, "(");
    const Grammar grammar = readGrammar(dtd);
    const auto found = grammar.declaredAt.find(name);
    if (found == grammar.declaredAt.end()) return fail(m_alteration.line, "no such element: " + rz::toUtf8(name));
    const size_t end = dtd.find('>', found->second);
    dtd.replace(found->second, end + 1 - found->second, declaration);
    return true;
}

bool SampleMedia::buildIndex(const std::string& dtd, std::string& xml) {
    const Grammar grammar = readGrammar(dtd);
    if (grammar.root.empty()) return fail(0, "the edition's DTD declares no element");
    Node root;
    root.name = grammar.root;
    for (const Row& row : m_elements) {
        Node* node = &root;
        const std::vector<std::string> steps = split(rz::normaliseSeparators(row.path), '/');
        for (const std::string& step : steps) {
            std::string name = step;
            unsigned int index = 1;
            // the last '[' that is a character of its own (a trail byte may be 0x5B as well)
            size_t open = std::string::npos;
            for (size_t i = 0; i < step.size(); i += rz::isLeadByte(static_cast<unsigned char>(step[i])) ? 2 : 1) {
                if (step[i] == '[') open = i;
            }
            if (step.size() > 2 && step.back() == ']' && open != std::string::npos && open > 0) {
                const std::string digits = step.substr(open + 1, step.size() - open - 2);
                if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos ||
                    std::stoul(digits) == 0) {
                    return fail(row.line, "bad repeat number: " + rz::toUtf8(step));
                }
                index = static_cast<unsigned int>(std::stoul(digits));
                name = step.substr(0, open);
            }
            if (!grammar.declared(name) || grammar.position(node->name, name) < 0) {
                return fail(row.line, "unknown element " + rz::toUtf8(name) + " under " + rz::toUtf8(node->name));
            }
            Node* next = nullptr;
            for (auto& child : node->children) {
                if (child->name == name && child->index == index) next = child.get();
            }
            if (next == nullptr) {
                node->children.push_back(std::make_unique<Node>());
                next = node->children.back().get();
                next->name = name;
                next->index = index;
            }
            node = next;
        }
        if (!grammar.children.at(node->name).empty()) {
            if (!row.value.empty()) return fail(row.line, "element " + rz::toUtf8(node->name) + " holds elements, not text");
        } else {
            node->value = row.value;
        }
    }
    xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE " + grammar.root + " SYSTEM \"" + m_dtdName + "\">\n";
    serialise(grammar, root, "", xml);
    return true;
}

bool SampleMedia::write(const std::string& masterFolder, const std::string& medium) {
    const std::string folder = rz::join(masterFolder, "DOBOKU/INDEX/" + m_edition);
    std::vector<rz::FolderEntry> entries;
    m_dtdName.clear();
    if (rz::listFolder(folder, entries)) {
        for (const rz::FolderEntry& entry : entries) {
            if (!entry.folder && rz::upperPath(rz::extension(entry.name)) == "DTD") m_dtdName = entry.name;
        }
    }
    if (m_dtdName.empty()) return fail(0, "no DTD for edition " + rz::toUtf8(m_edition) + " in " + rz::toUtf8(folder));
    std::string dtd;
    if (!rz::readWholeFile(rz::join(folder, m_dtdName), dtd)) return fail(0, "cannot read " + rz::toUtf8(m_dtdName));
    // the index file follows the edition; only the DTD written beside it differs when altered
    std::string xml;
    if (!buildIndex(dtd, xml)) return false;
    if (m_altered && !alterDtd(dtd)) return false;
    moldo_test::MediaWriter writer(medium);
    if (!writer.text("INDEX_D.XML", xml)) return fail(0, writer.error());
    if (!writer.text(m_dtdName, dtd)) return fail(0, writer.error());
    for (const Row& row : m_files) {
        if (!writer.sized(row.path, row.size)) return fail(row.line, writer.error());
    }
    return true;
}

}  // namespace roroz_samples
