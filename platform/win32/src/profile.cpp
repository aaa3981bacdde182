#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/profile.h>

#include "registry_store.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using rz::reg::foldName;

// One file at a time is rewritten in this process, so two threads' changes never cross.
std::mutex g_writeMutex;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// White space is single-byte and never the second byte of a CP932 character, so this is safe.
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

struct Line {
    enum Kind { Other, Section, Entry };
    std::string text;  // as it stands in the file, without its line end
    Kind kind = Other;
    std::string name;   // section name or key, trimmed
    std::string value;  // trimmed, quotes kept
};

Line parseLine(const std::string& text) {
    Line line;
    line.text = text;
    std::string t = trim(text);
    if (t.empty() || t[0] == ';') return line;
    if (t[0] == '[') {
        size_t close = std::string::npos;
        for (size_t i = 1; i < t.size(); i += rz::mbCharLen(t, i))
            if (t[i] == ']') close = i;
        if (close == std::string::npos) return line;
        line.kind = Line::Section;
        line.name = trim(t.substr(1, close - 1));
        return line;
    }
    size_t eq = rz::mbFind(t, '=');
    if (eq != std::string::npos) {
        line.name = trim(t.substr(0, eq));
        line.value = trim(t.substr(eq + 1));
        if (!line.name.empty()) line.kind = Line::Entry;
    }
    return line;
}

struct Document {
    bool exists = false;
    std::vector<Line> lines;

    // The first section of that name: [first, end) covers its header and body.
    bool section(const std::string& name, size_t& first, size_t& end) const {
        std::string fold = foldName(trim(name));
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].kind != Line::Section || foldName(lines[i].name) != fold) continue;
            first = i;
            for (end = i + 1; end < lines.size() && lines[end].kind != Line::Section; ++end) {
            }
            return true;
        }
        return false;
    }

    const Line* entry(const std::string& sectionName, const std::string& key) const {
        size_t first, end;
        if (!section(sectionName, first, end)) return nullptr;
        std::string fold = foldName(trim(key));
        for (size_t i = first + 1; i < end; ++i)
            if (lines[i].kind == Line::Entry && foldName(lines[i].name) == fold) return &lines[i];
        return nullptr;
    }

    std::string text() const {
        std::string out;
        for (const auto& l : lines) out += l.text + "\r\n";
        return out;
    }
};

Document load(const std::string& osFile) {
    Document doc;
    DWORD error = ERROR_SUCCESS;
    int fd = rz::openPlainFile(osFile, error);
    if (fd < 0) return doc;
    doc.exists = true;
    std::string text;
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof(buf));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        doc.lines.push_back(parseLine(line));
        pos = end + 1;
    }
    return doc;
}

// The length of the longest prefix of `s` of at most `limit` bytes that ends on a character boundary.
size_t characterCut(const std::string& s, size_t limit) {
    size_t i = 0;
    while (i < s.size()) {
        size_t len = rz::mbCharLen(s, i);
        if (i + len > limit) break;
        i += len;
    }
    return i;
}

DWORD copyString(const std::string& s, LPSTR out, DWORD size) {
    if (!out || size == 0) return 0;
    size_t n = s.size() < size ? s.size() : characterCut(s, size - 1);
    std::memcpy(out, s.data(), n);
    out[n] = '\0';
    return static_cast<DWORD>(n);
}

// Items each followed by a zero, then a second zero; a list that does not fit keeps what fits of it
// in size - 2 bytes, its last item cut, and ends with two zeros.
DWORD copyList(const std::vector<std::string>& items, LPSTR out, DWORD size) {
    if (!out || size == 0) return 0;
    std::string all;
    for (const auto& item : items) {
        all += item;
        all += '\0';
    }
    if (all.size() + 1 <= size) {
        std::memcpy(out, all.data(), all.size());
        out[all.size()] = '\0';
        if (all.empty() && size > 1) out[1] = '\0';
        return static_cast<DWORD>(all.size());
    }
    if (size < 2) {
        out[0] = '\0';
        return 0;
    }
    size_t n = characterCut(all, size - 2);
    std::memcpy(out, all.data(), n);
    std::memset(out + n, 0, size - n);
    return size - 2;
}

std::string unquote(const std::string& v) {
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) return v.substr(1, v.size() - 2);
    return v;
}

// Windows drops the trailing spaces of a default.
std::string defaultText(LPCSTR def) {
    std::string s = def ? def : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

bool addUnique(std::vector<std::string>& names, std::vector<std::string>& folds, const std::string& name) {
    std::string fold = foldName(name);
    for (const auto& f : folds)
        if (f == fold) return false;
    folds.push_back(fold);
    names.push_back(name);
    return true;
}

std::vector<std::string> sectionNames(const Document& doc) {
    std::vector<std::string> names, folds;
    for (const auto& l : doc.lines)
        if (l.kind == Line::Section) addUnique(names, folds, l.name);
    return names;
}

// The section's entries: key names only, or "key=value" pairs. False when there is no such section.
bool sectionEntries(const Document& doc, const std::string& section, bool pairs, std::vector<std::string>& out) {
    size_t first, end;
    if (!doc.section(section, first, end)) return false;
    std::vector<std::string> folds;
    for (size_t i = first + 1; i < end; ++i) {
        const Line& l = doc.lines[i];
        if (l.kind != Line::Entry) continue;
        if (pairs)
            out.push_back(l.name + "=" + l.value);
        else
            addUnique(out, folds, l.name);
    }
    return true;
}

bool hasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

bool validSection(LPCSTR section) { return section && !hasLineBreak(section); }

bool validKey(const std::string& key) {
    return !key.empty() && !hasLineBreak(key) && key.find('=') == std::string::npos && key[0] != '[' &&
           key[0] != ';';
}

BOOL fail(DWORD code) {
    SetLastError(code);
    return FALSE;
}

// Rewrites the file with the document's lines; a symbolic link is followed, the file's mode kept.
BOOL save(const std::string& osFile, const Document& doc) {
    std::string target = osFile;
    mode_t mode = 0666;
    struct stat st;
    if (::lstat(osFile.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char* real = ::realpath(osFile.c_str(), nullptr);
        if (real) {
            target = real;
            std::free(real);
        }
    }
    if (::stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;
    LONG rc = rz::reg::replaceFileAtomically(target, doc.text(), mode);
    if (rc != ERROR_SUCCESS) return fail(static_cast<DWORD>(rc == ERROR_FILE_NOT_FOUND ? ERROR_PATH_NOT_FOUND : rc));
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

}  // namespace

DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR out, DWORD size,
                              LPCSTR file) {
    if (!file) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return copyString(defaultText(defaultValue), out, size);
    }
    Document doc = load(rz::osPath(file));
    SetLastError(doc.exists ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
    if (!section) return copyList(sectionNames(doc), out, size);
    if (!key) {
        std::vector<std::string> keys;
        if (sectionEntries(doc, section, false, keys) && !keys.empty()) return copyList(keys, out, size);
        // Windows answers the default here as a single text; the second zero keeps list readers safe.
        DWORD n = copyString(defaultText(defaultValue), out, size);
        if (out && n + 1 < size) out[n + 1] = '\0';
        return n;
    }
    const Line* line = *key ? doc.entry(section, key) : nullptr;
    if (!line) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return copyString(defaultText(defaultValue), out, size);
    }
    return copyString(unquote(line->value), out, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR file) {
    if (!file || !section || !key) return static_cast<UINT>(defaultValue);
    Document doc = load(rz::osPath(file));
    const Line* line = doc.entry(section, key);
    std::string v = line ? trim(unquote(line->value)) : std::string();
    if (v.empty()) return static_cast<UINT>(defaultValue);
    size_t i = 0;
    bool negative = false;
    if (v[i] == '-' || v[i] == '+') negative = v[i++] == '-';
    uint32_t n = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) n = n * 10u + static_cast<uint32_t>(v[i] - '0');
    return negative ? 0u - n : n;
}

DWORD GetPrivateProfileSection(LPCSTR section, LPSTR out, DWORD size, LPCSTR file) {
    std::vector<std::string> pairs;
    if (section && file) sectionEntries(load(rz::osPath(file)), section, true, pairs);
    return copyList(pairs, out, size);
}

DWORD GetPrivateProfileSectionNames(LPSTR out, DWORD size, LPCSTR file) {
    return GetPrivateProfileString(nullptr, nullptr, nullptr, out, size, file);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    if (!section && !key && !value) return TRUE;  // Windows' "flush the cache": nothing is cached
    if (!file || !validSection(section)) return fail(ERROR_INVALID_PARAMETER);
    std::string name = trim(section);
    std::string k = key ? trim(key) : std::string();
    if ((key && !validKey(k)) || (value && hasLineBreak(value))) return fail(ERROR_INVALID_PARAMETER);

    std::lock_guard<std::mutex> lock(g_writeMutex);
    std::string osFile = rz::osPath(file);
    Document doc = load(osFile);
    std::string before = doc.text();
    size_t first, end;
    bool found = doc.section(name, first, end);
    if (!key) {
        // Every section of that name goes, with its comments and other lines.
        while (found) {
            doc.lines.erase(doc.lines.begin() + static_cast<long>(first), doc.lines.begin() + static_cast<long>(end));
            found = doc.section(name, first, end);
        }
    } else if (!value) {
        if (found) {
            std::string fold = foldName(k);
            for (size_t i = end; i-- > first + 1;) {
                if (doc.lines[i].kind == Line::Entry && foldName(doc.lines[i].name) == fold)
                    doc.lines.erase(doc.lines.begin() + static_cast<long>(i));
            }
        }
    } else if (!found) {
        doc.lines.push_back(parseLine("[" + name + "]"));
        doc.lines.push_back(parseLine(k + "=" + value));
    } else {
        std::string fold = foldName(k);
        size_t lastEntry = first;
        bool replaced = false;
        for (size_t i = first + 1; i < end && !replaced; ++i) {
            Line& l = doc.lines[i];
            if (l.kind != Line::Entry) continue;
            lastEntry = i;
            if (foldName(l.name) == fold) {
                l = parseLine(l.name + "=" + value);  // the key keeps its spelling
                replaced = true;
            }
        }
        if (!replaced)
            doc.lines.insert(doc.lines.begin() + static_cast<long>(lastEntry + 1), parseLine(k + "=" + value));
    }
    if (doc.text() == before) return TRUE;  // nothing to change (a deletion from a missing file too)
    return save(osFile, doc);
}

BOOL WritePrivateProfileSection(LPCSTR section, LPCSTR entries, LPCSTR file) {
    if (!entries) return WritePrivateProfileString(section, nullptr, nullptr, file);
    if (!file || !validSection(section)) return fail(ERROR_INVALID_PARAMETER);
    std::vector<Line> body;
    for (const char* p = entries; *p; p += std::strlen(p) + 1) {
        if (hasLineBreak(p)) return fail(ERROR_INVALID_PARAMETER);
        body.push_back(parseLine(p));
    }
    std::string name = trim(section);

    std::lock_guard<std::mutex> lock(g_writeMutex);
    std::string osFile = rz::osPath(file);
    Document doc = load(osFile);
    size_t first, end;
    if (doc.section(name, first, end)) {
        // Blank lines that end the section stay, to keep it apart from the next one.
        size_t keep = end;
        while (keep > first + 1 && trim(doc.lines[keep - 1].text).empty()) --keep;
        doc.lines.erase(doc.lines.begin() + static_cast<long>(first + 1), doc.lines.begin() + static_cast<long>(keep));
        doc.lines.insert(doc.lines.begin() + static_cast<long>(first + 1), body.begin(), body.end());
    } else {
        doc.lines.push_back(parseLine("[" + name + "]"));
        doc.lines.insert(doc.lines.end(), body.begin(), body.end());
    }
    return save(osFile, doc);
}
