#include <samples/SampleMedia.h>

#include "MediaWriter.h"

#include <sxf/SxfFixtures.h>
#include <SamplePdf.h>
#include <rzimage/ImageWriter.h>
#include <rzimage/Raster.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/text.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace roroz_samples {

namespace {

// A photograph-like picture: a sky that darkens upwards over a green field, with a grey post.
rz::image::Raster photograph() {
    rz::image::Raster raster;
    raster.width = 640;
    raster.height = 480;
    raster.pixels.resize(size_t(raster.width) * size_t(raster.height) * 3);
    for (int32_t y = 0; y < raster.height; ++y) {
        uint8_t* p = raster.row(y);
        for (int32_t x = 0; x < raster.width; ++x, p += 3) {
            const bool sky = y < raster.height * 3 / 5, post = x >= 300 && x < 340 && y >= 120;
            p[0] = post ? 120 : sky ? uint8_t(90 + y / 4) : uint8_t(60 + (x * 7 + y * 3) % 40);
            p[1] = post ? 120 : sky ? uint8_t(140 + y / 4) : uint8_t(130 + (x * 5 + y) % 50);
            p[2] = post ? 125 : sky ? uint8_t(220) : uint8_t(50);
        }
    }
    return raster;
}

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

// The element declarations of a DTD: each element's child elements in the order its content
// model first names them (none for text content), the first declared element, and the fixed
// attributes of each element.
struct Grammar {
    std::map<std::string, std::vector<std::string>> children;
    std::map<std::string, size_t> declaredAt;  // where the declaration starts in the DTD text
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> fixed;
    std::string root;

    bool declared(const std::string& name) const { return children.count(name) != 0; }
    int position(const std::string& parent, const std::string& child) const {
        const auto found = children.find(parent);
        if (found == children.end()) return -1;
        const auto at = std::find(found->second.begin(), found->second.end(), child);
        return at == found->second.end() ? -1 : static_cast<int>(at - found->second.begin());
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

// The element names of a content model from its '(' at `at` to the matching ')', groups and
// choices included, each once in the order first named.
std::vector<std::string> contentNames(const std::string& dtd, size_t at) {
    std::vector<std::string> names;
    int depth = 0;
    while (at < dtd.size()) {
        const char c = dtd[at];
        if (c == '(' || c == ')') {
            depth += c == '(' ? 1 : -1;
            ++at;
            if (depth == 0) break;
        } else if (isBlank(c) || c == ',' || c == '|' || c == '?' || c == '*' || c == '+') {
            ++at;
        } else {
            const std::string name = word(dtd, at, "(),|?*+");
            if (name != "#PCDATA" && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    return names;
}

Grammar readGrammar(const std::string& dtd) {
    Grammar grammar;
    for (size_t at = dtd.find("<!"); at != std::string::npos; at = dtd.find("<!", at + 2)) {
        const size_t start = at;
        if (dtd.compare(at, 4, "<!--") == 0) {
            at = dtd.find("-->", at);
            if (at == std::string::npos) break;
        } else if (dtd.compare(at, 9, "<!ELEMENT") == 0) {
            size_t i = at + 9;
            const std::string name = word(dtd, i, "(");
            while (i < dtd.size() && isBlank(dtd[i])) ++i;
            if (grammar.root.empty()) grammar.root = name;
            grammar.children[name] = i < dtd.size() && dtd[i] == '(' ? contentNames(dtd, i) : std::vector<std::string>();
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

// The outward form of a management file: ours, or the one contractors' tools write.
struct Form {
    bool published = false;
    const char* encoding() const { return published ? "shift_jis" : "Shift_JIS"; }
};

void serialise(const Grammar& grammar, Node& node, const std::string& indent, const Form& form, std::string& out) {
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
        if (node.value.empty() && !form.published) {
            out += "/>\n";
        } else {
            out += ">" + escaped(node.value) + "</" + node.name + ">\n";
        }
        return;
    }
    out += ">\n";
    for (auto& child : node.children) serialise(grammar, *child, indent + "  ", form, out);
    out += indent + "</" + node.name + ">\n";
}

// The path relative to its root with '/' separators; empty, with `why` set, for an empty or
// absolute path or one with a ".." component.
std::string relativePath(const std::string& path, const char* root, std::string& why) {
    const std::string relative = rz::normaliseSeparators(path);
    const std::string shown = rz::toUtf8(path);
    if (relative.empty()) {
        why = "empty path";
    } else if (relative[0] == '/' || (relative.size() >= 2 && relative[1] == ':')) {
        why = "absolute path: " + shown;
    } else {
        for (const std::string& step : split(relative, '/')) {
            if (step == "..") why = std::string("path leaves the ") + root + ": " + shown;
        }
        if (why.empty()) return relative;
    }
    return std::string();
}

// The text of a file of the master; false when it cannot be read.
bool readMaster(const std::string& masterFolder, const std::string& relative, std::string& text) {
    const std::string full = rz::join(masterFolder, relative);
    return rz::fileExists(full) && rz::readWholeFile(full, text);
}

bool isNumber(const std::string& text, size_t digits) {
    return !text.empty() && text.size() <= digits && text.find_first_not_of("0123456789") == std::string::npos;
}

const char kIndexFile[] = "INDEX_D.XML";
// the index of a construction medium, and of the ordering documents made from one
const char kConstructionIndexFile[] = "INDEX_C.XML";

}  // namespace

bool Finding::message(const std::string& masterText, std::string& out) const {
    out.clear();
    size_t next = 0;
    for (size_t i = 0; i < masterText.size(); ++i) {
        const char c = masterText[i];
        if (rz::isLeadByte(static_cast<unsigned char>(c)) && i + 1 < masterText.size()) {
            out += masterText.substr(i++, 2);
            continue;
        }
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 1 < masterText.size() && masterText[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // flags, width, precision and length as the checks' formatting takes them; the argument
        // stands for the whole conversion as the check wrote it
        size_t j = i + 1;
        while (j < masterText.size() && std::string("-+ #0123456789.hlLqjzt").find(masterText[j]) != std::string::npos) ++j;
        if (j >= masterText.size() || std::string("sdiuxXoc").find(masterText[j]) == std::string::npos) return false;
        if (next == arguments.size()) return false;
        out += arguments[next++];
        i = j;
    }
    return next == arguments.size();
}

bool SampleMedia::fail(unsigned int line, const std::string& message) {
    m_error = line == 0 ? message : "line " + std::to_string(line) + ": " + message;
    return false;
}

bool SampleMedia::readTable(const std::string& utf8) {
    m_edition.clear();
    m_editionDtd.clear();
    m_editionLine = 0;
    m_construction = false;
    m_disks = false;
    m_media.assign(1, Medium());
    m_media[0].files.emplace_back();
    m_media[0].files[0].path = kIndexFile;
    m_media[0].claimed[kIndexFile] = 0;
    m_medium = 0;
    m_file = 0;
    m_findings.clear();
    m_dtdName.clear();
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
        m_error.clear();
        if (!readRow(number, split(line, '\t'))) {
            return m_error.empty() ? fail(number, "a row that cannot be read: " + rz::toUtf8(line)) : false;
        }
    }
    if (m_edition.empty()) return fail(0, "no edition row");
    return true;
}

bool SampleMedia::alterDtd(std::string& dtd, const Row& alteration) {
    size_t at = 0;
    const std::string& declaration = alteration.value;
    if (declaration.compare(0, 9, "<!ELEMENT") != 0) return fail(alteration.line, "not an element declaration");
    at = 9;
    const std::string name = word(declaration, at, "(");
    const Grammar grammar = readGrammar(dtd);
    const auto found = grammar.declaredAt.find(name);
    if (found == grammar.declaredAt.end()) return fail(alteration.line, "no such element: " + rz::toUtf8(name));
    const size_t end = dtd.find('>', found->second);
    dtd.replace(found->second, end + 1 - found->second, declaration);
    return true;
}

bool SampleMedia::buildFile(const std::string& dtd, const ManagedFile& file, const std::string& dtdName, std::string& xml) {
    const Grammar grammar = readGrammar(dtd);
    if (grammar.root.empty()) return fail(file.line == 0 ? m_editionLine : file.line, rz::toUtf8(dtdName) + " declares no element");
    Node root;
    root.name = grammar.root;
    for (const Row& row : file.elements) {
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
                if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos ||
                    std::stoul(digits) == 0) {
                    return fail(row.line, "bad repeat number: " + rz::toUtf8(step));
                }
                index = static_cast<unsigned int>(std::stoul(digits));
                name = step.substr(0, open);
            }
            if (!grammar.declared(name) || grammar.position(node->name, name) < 0) {
                return fail(row.line, "unknown element " + rz::toUtf8(name) + " under " + rz::toUtf8(node->name));
            }
            // rows come record by record: the child a row names is found from the latest one back
            Node* next = nullptr;
            for (auto child = node->children.rbegin(); next == nullptr && child != node->children.rend(); ++child) {
                if ((*child)->name == name && (*child)->index == index) next = child->get();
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
    Form form;
    form.published = file.published;
    xml = std::string("<?xml version=\"1.0\" encoding=\"") + form.encoding() + "\"?>\n";
    if (!file.stylesheet.value.empty()) xml += "<?xml-stylesheet type=\"text/xsl\" href=\"" + file.stylesheet.value + "\"?>\n";
    xml += "<!DOCTYPE " + grammar.root + " SYSTEM \"" + dtdName + "\">\n";
    serialise(grammar, root, "", form, xml);
    return true;
}

bool SampleMedia::claim(unsigned int line, const std::string& path) {
    std::string key = rz::upperPath(path);
    while (!key.empty() && key.back() == '/') key.pop_back();
    const auto placed = m_media[m_medium].claimed.emplace(key, line);
    if (placed.second) return true;
    const unsigned int earlier = placed.first->second;
    return fail(line, rz::toUtf8(path) + " is placed already by " +
                          (earlier == 0 ? std::string("the index file") : "line " + std::to_string(earlier)));
}

// False with m_error empty for a row of a shape no kind takes: the caller names the row.
bool SampleMedia::readRow(unsigned int line, const std::vector<std::string>& fields) {
    const std::string& kind = fields[0];
    const size_t count = fields.size();
    ManagedFile& file = m_media[m_medium].files[m_file];
    std::string why;
    std::string path;
    std::string other;
    if (kind == "edition" && (count == 2 || count == 3) && rz::isPlainFileName(fields[1]) &&
        (count == 2 || rz::isPlainFileName(fields[2]))) {
        if (!m_edition.empty()) return fail(line, "a second edition row");
        m_edition = fields[1];
        m_editionDtd = count == 3 ? fields[2] : std::string();
        m_editionLine = line;
    } else if (kind == "index" && count == 2 && fields[1] == "construction") {
        // the index file is renamed before anything names it: rows of medium 1 only, no finding yet
        if (m_construction) return fail(line, "a second index row");
        if (m_disks || !m_findings.empty()) return fail(line, "the index row comes before medium and finding rows");
        Medium& first = m_media[0];
        first.claimed.erase(kIndexFile);
        if (!claim(line, kConstructionIndexFile)) return false;
        first.claimed[kConstructionIndexFile] = 0;
        first.files[0].path = kConstructionIndexFile;
        m_construction = true;
    } else if (kind == "manage" && (count == 3 || count == 4) && (count == 3 || rz::isPlainFileName(fields[3]))) {
        path = relativePath(fields[1], "medium", why);
        if (!path.empty()) other = relativePath(fields[2], "master", why);
        if (other.empty()) return fail(line, why);
        if (!claim(line, path)) return false;
        ManagedFile managed;
        managed.line = line;
        managed.path = path;
        managed.folder = other;
        managed.dtdName = count == 4 ? fields[3] : std::string();
        m_media[m_medium].files.push_back(managed);
        m_file = m_media[m_medium].files.size() - 1;
    } else if (kind == "element" && (count == 2 || count == 3) && !fields[1].empty()) {
        file.elements.push_back(Row{line, fields[1], count == 3 ? fields[2] : std::string()});
    } else if (kind == "dtd" && count == 2 && fields[1] == "published") {
        file.altered = false;
    } else if (kind == "dtd" && count == 3 && fields[1] == "altered") {
        file.altered = true;
        file.alteration = Row{line, "", fields[2]};
    } else if (kind == "form" && count == 2 && fields[1] == "published") {
        file.published = true;
    } else if (kind == "stylesheet" && count == 2 && rz::isPlainFileName(fields[1])) {
        file.stylesheet = Row{line, "", fields[1]};
    } else if ((kind == "file" && count == 3 && isNumber(fields[2], 18)) || (kind == "text" && (count == 2 || count == 3)) ||
               (kind == "folder" && count == 2) || (kind == "copy" && count == 3) ||
               (kind == "pdf" && count == 3 && isNumber(fields[2], 2) && std::stoul(fields[2]) > 0) ||
               (kind == "jpeg" && count == 2)) {
        Entry entry;
        entry.line = line;
        entry.path = path = relativePath(fields[1], "medium", why);
        if (kind == "copy" && !path.empty()) entry.value = other = relativePath(fields[2], "master", why);
        if (path.empty() || (kind == "copy" && other.empty())) return fail(line, why);
        if (!claim(line, path)) return false;
        if (kind == "file" || kind == "pdf") {
            entry.kind = kind == "file" ? Entry::Sized : Entry::Pdf;
            entry.size = std::stoull(fields[2]);
        } else if (kind == "jpeg") {
            entry.kind = Entry::Jpeg;
        } else if (kind == "text") {
            entry.kind = Entry::Text;
            entry.value = count == 3 ? fields[2] : std::string();
        } else {
            entry.kind = kind == "folder" ? Entry::Folder : Entry::Copy;
        }
        m_media[m_medium].entries.push_back(entry);
    } else if (kind == "sxf" && count >= 3) {
        return readDrawing(line, fields);
    } else if (kind == "medium" && count == 2 && isNumber(fields[1], 2)) {
        const unsigned int n = static_cast<unsigned int>(std::stoul(fields[1]));
        if (n == 0 || n > m_media.size() + 1) {
            return fail(line, "medium " + fields[1] + " does not follow medium " + std::to_string(m_media.size()));
        }
        if (n == m_media.size() + 1) {
            // a further medium carries the index file of the first as it stands
            m_media.emplace_back();
            m_media.back().files.push_back(m_media[0].files[0]);
            m_media.back().claimed[rz::upperPath(m_media[0].files[0].path)] = 0;
        }
        m_disks = true;
        m_medium = n - 1;
        m_file = 0;
    } else if (kind == "finding" && (count == 7 || count == 8)) {
        Finding finding{count == 8 ? fields[7] : rz::fileName(file.path), fields[1], fields[2], {}, fields[4],
                        fields[5], fields[6]};
        if (!fields[3].empty()) finding.arguments = split(fields[3], '|');
        if (finding.literal() && !finding.arguments.empty()) return fail(line, "a literal message takes no arguments");
        m_findings.push_back(finding);
    } else {
        return false;
    }
    return true;
}

bool SampleMedia::readDrawing(unsigned int line, const std::vector<std::string>& fields) {
    std::string why;
    const std::string path = relativePath(fields[1], "medium", why);
    if (path.empty()) return fail(line, why);
    const std::string extension = rz::mbUpper(rz::extension(path));
    const std::string& version = fields[2];
    if (extension != "P21" && extension != "SFC") return fail(line, "an SXF drawing is a .P21 or .SFC file");
    if (version != "2.0" && version != "3.0" && version != "3.1") return fail(line, "SXF version 2.0, 3.0 or 3.1");
    bool attributes = false;
    std::vector<std::string> rasters;
    std::vector<std::string> layers;
    for (size_t i = 3; i < fields.size(); ++i) {
        if (fields[i] == "SAF") {
            attributes = true;
        } else if ((fields[i] == "raster" || fields[i] == "layer") && i + 1 < fields.size() && !fields[i + 1].empty()) {
            (fields[i] == "raster" ? rasters : layers).push_back(fields[i + 1]);
            ++i;
        } else {
            return fail(line, "after the version: SAF, raster <name> or layer <name>");
        }
    }
    const std::string preprocessor = "SCADEC_API_Ver3.30$$" + version;
    std::string text;
    if (extension == "P21") {
        fixture::P21 drawing;
        drawing.version = preprocessor;
        for (const std::string& layer : layers) drawing.layer(layer, {drawing.line()});
        for (const std::string& raster : rasters) drawing.figure("$$RASTER$$" + raster, {drawing.line()});
        if (attributes) drawing.figure("$$ATRF$$1", {drawing.line()});
        // an A1 sheet with its frame and a cross, so that the drawing converts to a page with lines
        drawing.sheet("A1_horizontal", rz::fileStem(path), 841, 594,
                      {drawing.polyline({{20, 10}, {831, 10}, {831, 584}, {20, 584}, {20, 10}}),
                       drawing.polyline({{20, 10}, {831, 584}}), drawing.polyline({{20, 584}, {831, 10}})});
        text = drawing.str();
    } else {
        fixture::Sfc drawing;
        drawing.version = preprocessor;
        for (const std::string& layer : layers) drawing.layer(layer).line();
        for (const std::string& raster : rasters) drawing.line().figure("$$RASTER$$" + raster);
        if (attributes) drawing.line().figure("$$ATRF$$1");
        // an A1 sheet, so that the drawing converts to a page
        drawing.sheet(rz::fileStem(path), 1, 1, 0, 0);
        text = drawing.str();
    }
    std::vector<std::pair<std::string, std::string>> written = {{path, text}};
    if (attributes) {
        const std::string folder = rz::parentPath(path);
        written.push_back({rz::join(folder, rz::fileStem(path) + ".SAF"),
                           fixture::saf("3.0", {"1"}, rasters.empty() ? std::string() : rasters.front(), "43.0", "141.3")});
    }
    for (const auto& file : written) {
        if (!claim(line, file.first)) return false;
        Entry entry;
        entry.line = line;
        entry.kind = Entry::Text;
        entry.path = file.first;
        entry.value = file.second;
        m_media[m_medium].entries.push_back(entry);
    }
    return true;
}

std::vector<std::string> SampleMedia::mediumFolders(const std::string& folder) const {
    if (!m_disks) return {folder};
    std::vector<std::string> folders;
    for (size_t n = 1; n <= m_media.size(); ++n) folders.push_back(rz::join(folder, "DISK" + std::to_string(n)));
    return folders;
}

bool SampleMedia::putBeside(const Medium& medium, unsigned int line, const std::string& path, const std::string& content,
                            moldo_test::MediaWriter& writer, Beside& beside) {
    const std::string key = rz::upperPath(path);
    const auto claimed = medium.claimed.find(key);
    if (claimed != medium.claimed.end()) {
        return fail(line, rz::toUtf8(path) + " beside it is placed by " +
                              (claimed->second == 0 ? std::string("the index file") : "line " + std::to_string(claimed->second)));
    }
    const auto written = beside.find(key);
    if (written == beside.end()) {
        beside[key] = {content, line};
        return writer.bytes(path, content) || fail(line, writer.error());
    }
    if (written->second.first == content) return true;
    return fail(line, rz::toUtf8(path) + " beside it differs from the one written for line " +
                          std::to_string(written->second.second));
}

bool SampleMedia::writeManaged(const std::string& masterFolder, const Medium& medium, const ManagedFile& file,
                               moldo_test::MediaWriter& writer, Beside& beside) {
    const bool isIndex = file.line == 0;
    const unsigned int line = isIndex ? m_editionLine : file.line;
    const std::string folder = isIndex ? (m_construction ? "DOBOKU/KOUJI/" : "DOBOKU/INDEX/") + m_edition : file.folder;
    const std::string fullFolder = rz::join(masterFolder, folder);
    std::string dtdName = isIndex ? m_editionDtd : file.dtdName;
    if (dtdName.empty()) {
        std::vector<rz::FolderEntry> entries;
        rz::listFolder(fullFolder, entries);
        for (const rz::FolderEntry& entry : entries) {
            if (entry.folder || rz::upperPath(rz::extension(entry.name)) != "DTD") continue;
            if (!dtdName.empty()) return fail(line, "several DTDs in " + rz::toUtf8(folder) + ": name one");
            dtdName = entry.name;
        }
        if (dtdName.empty()) return fail(line, "no DTD in " + rz::toUtf8(folder));
    }
    std::string dtd;
    if (!readMaster(fullFolder, dtdName, dtd)) return fail(line, "cannot read " + rz::toUtf8(rz::join(folder, dtdName)));
    std::string xsl;
    if (!file.stylesheet.value.empty() && !readMaster(fullFolder, file.stylesheet.value, xsl)) {
        return fail(file.stylesheet.line, "cannot read " + rz::toUtf8(rz::join(folder, file.stylesheet.value)));
    }
    // the file follows the master's DTD; only the DTD written beside it differs when altered
    std::string xml;
    if (!buildFile(dtd, file, dtdName, xml)) return false;
    if (file.altered && !alterDtd(dtd, file.alteration)) return false;
    if (isIndex && &medium == &m_media[0]) m_dtdName = dtdName;
    if (!writer.text(file.path, xml)) return fail(line, writer.error());
    const std::string parent = rz::parentPath(file.path);
    if (!putBeside(medium, line, rz::join(parent, dtdName), moldo_test::MediaWriter::withCrlf(dtd), writer, beside)) return false;
    return xsl.empty() || putBeside(medium, file.stylesheet.line, rz::join(parent, file.stylesheet.value), xsl, writer, beside);
}

bool SampleMedia::write(const std::string& masterFolder, const std::string& folder) {
    m_dtdName.clear();
    const std::vector<std::string> folders = mediumFolders(folder);
    for (size_t n = 0; n < m_media.size(); ++n) {
        const Medium& medium = m_media[n];
        moldo_test::MediaWriter writer(folders[n]);
        Beside beside;
        for (const ManagedFile& file : medium.files) {
            if (!writeManaged(masterFolder, medium, file, writer, beside)) return false;
        }
        for (const Entry& entry : medium.entries) {
            bool written = false;
            switch (entry.kind) {
            case Entry::Sized: written = writer.sized(entry.path, entry.size); break;
            case Entry::Text: written = writer.bytes(entry.path, entry.value); break;
            case Entry::Folder: written = writer.folder(entry.path); break;
            case Entry::Pdf:
            case Entry::Jpeg: {
                // made aside, then written through the writer like every other file
                const std::string made = rz::join(rz::makePrivateFolder("sample"), rz::fileName(entry.path));
                const bool ok = entry.kind == Entry::Pdf
                                    ? brennick_samples::writePdf(made, static_cast<int>(entry.size), rz::fileName(entry.path))
                                    : rz::image::writeJpeg(made, photograph(), 85, 96.0);
                std::string content;
                written = ok && rz::readWholeFile(made, content) && writer.bytes(entry.path, content);
                rz::removeTree(rz::parentPath(made), rz::tempFolder());
                if (!ok) return fail(entry.line, "cannot make " + rz::toUtf8(entry.path));
                break;
            }
            case Entry::Copy: {
                std::string content;
                if (!readMaster(masterFolder, entry.value, content)) return fail(entry.line, "cannot read " + rz::toUtf8(entry.value));
                written = writer.bytes(entry.path, content);
                break;
            }
            }
            if (!written) return fail(entry.line, writer.error());
        }
    }
    return true;
}

}  // namespace roroz_samples
