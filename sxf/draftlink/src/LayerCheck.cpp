#include "LayerCheck.h"

#include "CSxfReader.h"

#include <win32/mbstring.h>

#include <algorithm>
#include <cstdlib>

namespace draftlink {

namespace {

// A number the way the C library's atoi reads it, cut to 32 bits.
int32_t value(const std::string& text) { return static_cast<int32_t>(std::strtoll(text.c_str(), nullptr, 10)); }

bool numeric(const std::string& text) { return value(text) != 0 || text == "0"; }

// The first character of a text as a signed byte (the text's end for an empty one).
int firstCharacter(const std::string& text) { return static_cast<signed char>(text.empty() ? '\0' : text[0]); }

// Whether the last character is the single byte `c` (not the second byte of a double-byte one).
bool endsWithSingleByte(const std::string& text, char c) {
    size_t last = std::string::npos;
    for (size_t i = 0; i < text.size(); i += rz::mbCharLen(text, i)) last = i;
    return last != std::string::npos && last + 1 == text.size() && text[last] == c;
}

void append(std::vector<std::string>& names, std::vector<std::string>& comments, std::string name,
            const std::string& comment) {
    // As "%s%c" writes it: a character 0 ends the name.
    size_t zero = name.find('\0');
    if (zero != std::string::npos) name.resize(zero);
    names.push_back(std::move(name));
    comments.push_back(comment);
}

}  // namespace

size_t ExpandTemplateEntry(const LayerTemplateEntry& entry, std::vector<std::string>& names,
                           std::vector<std::string>& comments) {
    const size_t before = names.size();
    if (!endsWithSingleByte(entry.name, 'n')) {
        append(names, comments, entry.name, entry.comment);
        return 1;
    }
    const std::string prefix = entry.name.substr(0, entry.name.size() - 1);
    // A start of "-1" is the template's "from the first" and starts the run at 1.
    const std::string start = entry.start == "-1" ? "1" : entry.start;
    const bool startNumeric = numeric(start);
    const bool endNumeric = numeric(entry.end);
    if (startNumeric && endNumeric) {
        const int32_t last = std::min<int32_t>(value(entry.end), 9);
        for (int64_t k = value(start); k <= last; ++k) append(names, comments, prefix + std::to_string(k), entry.comment);
    } else if (startNumeric || endNumeric) {
        for (int64_t k = startNumeric ? value(start) : 0; k <= 9; ++k)
            append(names, comments, prefix + std::to_string(k), entry.comment);
        for (int c = 'A'; c <= firstCharacter(entry.end); ++c)
            append(names, comments, prefix + static_cast<char>(c), entry.comment);
    } else {
        for (int c = firstCharacter(start); c <= firstCharacter(entry.end); ++c)
            append(names, comments, prefix + static_cast<char>(c), entry.comment);
    }
    return names.size() - before;
}

std::string LayerKey(const std::string& name, int32_t mode) {
    if (mode != 1 || std::count(name.begin(), name.end(), '-') != 3) return name;
    const size_t dash = name.rfind('-');
    return name.size() - dash > 1 ? name.substr(0, dash) : name;
}

bool MatchesTemplate(const std::string& key, const std::string& templateName) {
    if (templateName.empty() || templateName[0] != '$') return key == templateName;
    const std::string rest = templateName.substr(1);
    for (const char* cycle : {"M", "C", "D", "S"})
        if (key == cycle + rest) return true;
    return false;
}

int CollectLayerNames(const CSxfReader& reader, int32_t* count, std::vector<std::string>* names) {
    try {
        const std::vector<std::string>& layers = reader.Info().m_layerNames;
        if (count) *count = static_cast<int32_t>(layers.size());
        if (names) *names = layers;
        return 0;
    } catch (...) {
        return 6;
    }
}

int32_t MatchLayers(const std::vector<std::string>& layers, const std::vector<std::string>& allowed,
                    const std::vector<std::string>& allowedComments, int32_t mode, std::vector<std::string>& comments,
                    std::vector<bool>& flags) {
    int32_t unmatched = 0;
    for (const std::string& layer : layers) {
        const std::string key = LayerKey(layer, mode);
        bool matched = false;
        std::string comment;
        for (size_t i = 0; i < allowed.size(); ++i)
            if (MatchesTemplate(key, allowed[i])) {
                matched = true;
                comment = i < allowedComments.size() ? allowedComments[i] : std::string();
                break;
            }
        if (!matched) ++unmatched;
        flags.push_back(matched);
        comments.push_back(comment);
    }
    return unmatched;
}

}  // namespace draftlink
