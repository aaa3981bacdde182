/*
 * Turns a tree of registry keys into a text store and back, and keeps that store in a file that
 * several processes may share. A refresh reads the defaults and the store, parses both and lays
 * the store over the defaults to get the tree. A change goes through lockForUpdate, edits to the
 * tree, store and unlock, in that order; store writes only what differs from the defaults. File
 * stamps spare a reread when nothing changed. Children and values stay sorted by folded name, and
 * lookups depend on that order.
 */
#include "registry_store.h"

#include <win32/debug.h>
#include <win32/fileapi.h>
#include <win32/registry.h>
#include <win32/text.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rz::reg {

// ---- names -------------------------------------------------------------------------------------

std::vector<std::string> splitKeyPath(const std::string& path) {
    // In CP932 the second byte of a two-byte character can be 0x5C, the code of the backslash;
    // 0x95 0x5C is one such character. Stepping by whole characters keeps it from splitting a
    // name. Empty parts are dropped: "\A\\B\" gives "A" and "B", and "\" gives no parts.
    std::vector<std::string> parts;
    std::string cur;
    for (size_t i = 0; i < path.size();) {
        size_t len = rz::mbCharLen(path, i);
        if (len == 1 && path[i] == '\\') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur.append(path, i, len);
        }
        i += len;
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

// ---- tree --------------------------------------------------------------------------------------

namespace {

// Binary search over a vector sorted by folded name. `fold` must be folded already; the result is
// the match or the place to insert at.
template <class T>
auto lowerBound(std::vector<T>& items, const std::string& fold) {
    return std::lower_bound(items.begin(), items.end(), fold,
                            [](const T& item, const std::string& f) { return foldName(item.name) < f; });
}

// The pointer leads into the vector and holds until an element is added or removed there.
template <class T>
T* findIn(std::vector<T>& items, const std::string& name) {
    std::string fold = foldName(name);
    auto it = lowerBound(items, fold);
    return it != items.end() && foldName(it->name) == fold ? &*it : nullptr;
}

template <class T>
bool removeFrom(std::vector<T>& items, const std::string& name) {
    std::string fold = foldName(name);
    auto it = lowerBound(items, fold);
    if (it == items.end() || foldName(it->name) != fold) return false;
    items.erase(it);
    return true;
}

}  // namespace

Key* Key::child(const std::string& n) { return findIn(children, n); }
const Key* Key::child(const std::string& n) const { return findIn(const_cast<std::vector<Key>&>(children), n); }
Value* Key::value(const std::string& n) { return findIn(values, n); }
const Value* Key::value(const std::string& n) const { return findIn(const_cast<std::vector<Value>&>(values), n); }
bool Key::removeChild(const std::string& n) { return removeFrom(children, n); }
bool Key::removeValue(const std::string& n) { return removeFrom(values, n); }

// When the folded names match, the existing child is returned with its first spelling kept. An
// insert moves siblings, so pointers to other children of this key are no longer good afterwards.
Key& Key::addChild(const std::string& n) {
    std::string fold = foldName(n);
    auto it = lowerBound(children, fold);
    if (it != children.end() && foldName(it->name) == fold) return *it;
    Key k;
    k.name = n;
    return *children.insert(it, std::move(k));
}

void Key::setValue(const std::string& n, DWORD type, const std::string& data) {
    std::string fold = foldName(n);
    auto it = lowerBound(values, fold);
    if (it != values.end() && foldName(it->name) == fold) {
        it->type = type;  // the value keeps the spelling it was created with
        it->data = data;
        return;
    }
    values.insert(it, Value{n, type, data});
}

// An empty path finds the key itself.
const Key* Key::find(const std::vector<std::string>& path) const {
    const Key* k = this;
    for (const auto& part : path) {
        k = k->child(part);
        if (!k) return nullptr;
    }
    return k;
}

Key* Key::find(const std::vector<std::string>& path) {
    return const_cast<Key*>(static_cast<const Key*>(this)->find(path));
}

// ---- text form ---------------------------------------------------------------------------------
//
//   ROROZ-REGISTRY 1
//   [SOFTWARE\Orvane\Tamsk\Rillow]
//   4003=sz:Product
//   Count=dword:0000002a
//   [-SOFTWARE\Removed]
//   END
//
// The file is UTF-8. Text that does not survive CP932 -> UTF-8 -> CP932 unchanged, control bytes,
// '%' and the few characters that would change a line's meaning are written as %HH, where HH is
// the CP932 byte; so any bytes round-trip exactly. An empty name before '=' is the key's default
// value; "[]" holds the values of the hive's root. The writer ends every store with the "END"
// line, so a store cut short shows as one; hand-written defaults may leave it out.

namespace {

const char kHeader[] = "ROROZ-REGISTRY 1";
const char kEndMark[] = "END";

enum class Field { Path, Name, Data };

// Asks whether an ASCII byte would be misread or lost if written as it is. In a path a leading '-'
// would mark a removal. In a name '=' would end the name, and a leading '[' or ';' would make the
// line a key or a comment. Data needs no rule of its own, since the line is split at its first
// '='.
bool mustEscape(unsigned char c, bool first, bool last, Field field) {
    if (c < 0x20 || c == 0x7F || c == '%') return true;
    if (c == ' ' && (first || last)) return true;
    switch (field) {
    case Field::Path: return first && c == '-';
    case Field::Name: return c == '=' || (first && (c == '[' || c == ';'));
    case Field::Data: return false;
    }
    return false;
}

void appendEscaped(std::string& out, unsigned char c) {
    static const char hex[] = "0123456789ABCDEF";
    out += '%';
    out += hex[c >> 4];
    out += hex[c & 15];
}

// `utf8` keeps the converted text for the caller. Comparing the way back matters because CP932 has
// some characters under two codes, of which only one returns.
bool convertsBack(const std::string& cp932, std::string& utf8) {
    std::string back;
    return rz::cp932ToUtf8(cp932, utf8) && rz::utf8ToCp932(utf8, back) && back == cp932;
}

std::string encodeText(const std::string& s, Field field) {
    std::string out;
    std::string utf8;
    bool ascii = std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || convertsBack(s, utf8)) {
        const std::string& src = ascii ? s : utf8;
        for (size_t i = 0; i < src.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(src[i]);
            if (c < 0x80 && mustEscape(c, i == 0, i + 1 == src.size(), field))
                appendEscaped(out, c);
            else
                out += src[i];
        }
        return out;
    }
    // Character by character: only what does not convert is written as bytes.
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (mustEscape(c, i == 0, i + 1 == s.size(), field))
                appendEscaped(out, c);
            else
                out += s[i];
            ++i;
            continue;
        }
        size_t len = rz::mbCharLen(s, i);
        std::string ch = s.substr(i, len);
        if (convertsBack(ch, utf8)) {
            out += utf8;
        } else {
            // Escapes each byte of the character, also a second byte in the ASCII range: if 0xFA
            // 0x54 does not convert back, it becomes %FA%54.
            for (char b : ch) appendEscaped(out, static_cast<unsigned char>(b));
        }
        i += len;
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// UTF-8 runs are converted to CP932 as a whole; %HH of 0x80 and above are CP932 bytes as they stand.
bool decodeText(const std::string& text, std::string& out) {
    out.clear();
    std::string run;
    // Converts the UTF-8 gathered so far and appends it. It has to run before a raw byte is added,
    // or the bytes would change places.
    auto flush = [&]() {
        if (run.empty()) return true;
        std::string cp;
        if (!rz::utf8ToCp932(run, cp)) return false;
        out += cp;
        run.clear();
        return true;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            run += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return false;
        int hi = hexDigit(text[i + 1]);
        int lo = hexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        unsigned char b = static_cast<unsigned char>(hi * 16 + lo);
        i += 2;
        // ASCII bytes join the run. In "%FA%54" the 0xFA goes straight to `out` and 0x54 follows
        // with the next flush, so the pair ends up in order.
        if (b < 0x80) {
            run += static_cast<char>(b);
        } else {
            if (!flush()) return false;
            out += static_cast<char>(b);
        }
    }
    return flush();
}

std::string toHex(const std::string& data) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (char ch : data) {
        unsigned char c = static_cast<unsigned char>(ch);
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

bool fromHex(const std::string& text, std::string& out) {
    out.clear();
    if (text.size() % 2) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

const std::string kZero(1, '\0');
const std::string kTwoZeros(2, '\0');

// Typed forms where the data has the usual shape; anything else as "hex(<type>):<bytes>".
std::string formatData(const Value& v) {
    const std::string& d = v.data;
    switch (v.type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
        // Only data with a closing zero fits the short form: the zero is dropped here and
        // parseData puts it back. A REG_SZ without one is written as hex(1): and its bytes, so it
        // comes back without one too.
        if (endsWith(d, kZero))
            return (v.type == REG_SZ ? "sz:" : "expand_sz:") + encodeText(d.substr(0, d.size() - 1), Field::Data);
        break;
    case REG_MULTI_SZ:
        // "A\0B\0\0" becomes multi_sz:A%00B; the inner zero is kept as an escape.
        if (endsWith(d, kTwoZeros)) return "multi_sz:" + encodeText(d.substr(0, d.size() - 2), Field::Data);
        break;
    case REG_DWORD:
        if (d.size() == 4) {
            uint32_t n = 0;
            // The data is little-endian, so the loop starts at the highest byte: 2A 00 00 00 gives
            // 0x2a and is written as 0000002a.
            for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(d[static_cast<size_t>(i)]);
            char buf[16];
            std::snprintf(buf, sizeof(buf), "dword:%08x", n);
            return buf;
        }
        break;
    case REG_BINARY: return "binary:" + toHex(d);
    default: break;
    }
    return "hex(" + std::to_string(v.type) + "):" + toHex(d);
}

bool parseData(const std::string& text, Value& v) {
    size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    std::string kind = text.substr(0, colon);
    std::string body = text.substr(colon + 1);
    if (kind == "sz" || kind == "expand_sz" || kind == "multi_sz") {
        if (!decodeText(body, v.data)) return false;
        v.type = kind == "sz" ? REG_SZ : kind == "expand_sz" ? REG_EXPAND_SZ : REG_MULTI_SZ;
        v.data += v.type == REG_MULTI_SZ ? kTwoZeros : kZero;
        return true;
    }
    if (kind == "dword") {
        std::string bytes;
        if (body.size() != 8 || !fromHex(body, bytes)) return false;
        v.type = REG_DWORD;
        // The text has the highest byte first, so the bytes are turned round: 0000002a becomes 2A
        // 00 00 00.
        v.data.assign(bytes.rbegin(), bytes.rend());
        return true;
    }
    if (kind == "binary") {
        v.type = REG_BINARY;
        return fromHex(body, v.data);
    }
    if (kind.size() > 5 && kind.compare(0, 4, "hex(") == 0 && kind.back() == ')') {
        std::string num = kind.substr(4, kind.size() - 5);
        // At most 10 digits, so std::stoull cannot overflow or throw. The test below then refuses
        // 4294967296, which has 10 digits but exceeds a DWORD.
        if (num.empty() || num.size() > 10 || !std::all_of(num.begin(), num.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
        unsigned long long type = std::stoull(num);
        if (type > 0xFFFFFFFFull) return false;
        v.type = static_cast<DWORD>(type);
        return fromHex(body, v.data);
    }
    return false;
}

std::string joinPath(const std::vector<std::string>& path) {
    std::string out;
    for (const auto& part : path) {
        if (!out.empty()) out += '\\';
        out += part;
    }
    return out;
}

}  // namespace

// Stops at the first line that does not fit and describes it in `error`; `out` may then be partly
// filled and must not be used. `requireEnd` is true for the store this code writes itself and
// false for defaults.
bool parseStore(const std::string& text, StoreText& out, std::string& error, bool requireEnd) {
    out = StoreText();
    size_t pos = 0;
    int lineNo = 0;
    bool ended = false;
    StoreText::Entry* entry = nullptr;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNo == 1) {
            if (line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
            if (line != kHeader) {
                error = "no header line";
                return false;
            }
            continue;
        }
        // These lines are skipped even after the END line, where anything else is an error.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == ';') continue;
        auto fail = [&](const char* what) {
            error = std::string(what) + " on line " + std::to_string(lineNo);
            return false;
        };
        if (ended) return fail("text after the end");
        if (line == kEndMark) {
            ended = true;
            continue;
        }
        if (line[0] == '[') {
            if (line.size() < 2 || line.back() != ']') return fail("unclosed key");
            std::string inner = line.substr(1, line.size() - 2);
            // The '-' is looked for before decoding, so "[%2DName]" is a key called "-Name" and
            // not a removal.
            bool removed = !inner.empty() && inner[0] == '-';
            std::string path;
            if (!decodeText(removed ? inner.substr(1) : inner, path)) return fail("bad text");
            if (removed) {
                std::vector<std::string> parts = splitKeyPath(path);
                // overlay takes the last part off each removed path, so a path without parts must
                // not get through.
                if (parts.empty()) return fail("root removed");
                out.removed.push_back(parts);
                entry = nullptr;
            } else {
                out.keys.push_back({splitKeyPath(path), {}});
                // Points into out.keys, which may move its elements when it grows. Each push_back
                // there is followed by this line, so the pointer leads to the newest entry.
                entry = &out.keys.back();
            }
            continue;
        }
        size_t eq = line.find('=');
        if (!entry) return fail("value outside a key");
        if (eq == std::string::npos) return fail("no '='");
        Value v;
        if (!decodeText(line.substr(0, eq), v.name)) return fail("bad text");
        if (!parseData(line.substr(eq + 1), v)) return fail("bad value");
        entry->values.push_back(std::move(v));
    }
    if (lineNo == 0) {
        error = "no header line";
        return false;
    }
    if (requireEnd && !ended) {
        error = "cut short: no end line";
        return false;
    }
    return true;
}

std::string formatStore(const StoreText& store) {
    std::string out = kHeader;
    out += '\n';
    for (const auto& path : store.removed) out += "[-" + encodeText(joinPath(path), Field::Path) + "]\n";
    for (const auto& entry : store.keys) {
        out += "[" + encodeText(joinPath(entry.path), Field::Path) + "]\n";
        for (const auto& v : entry.values) out += encodeText(v.name, Field::Name) + "=" + formatData(v) + "\n";
    }
    out += kEndMark;
    out += '\n';
    return out;
}

// Removals are applied before any key is added, so a path that is both removed and listed starts
// without the defaults' values and subkeys.
Key overlay(const Key& defaults, const StoreText& store) {
    Key tree = defaults;
    for (const auto& path : store.removed) {
        std::vector<std::string> parentPath(path.begin(), path.end() - 1);
        // A removal whose parent is not there is passed over, as the defaults may have lost that
        // key since.
        if (Key* parent = tree.find(parentPath)) parent->removeChild(path.back());
    }
    // A key's values in the store replace those of the defaults; a key listed twice merges.
    std::set<std::string> seen;
    for (const auto& entry : store.keys) {
        Key* k = &tree;
        for (const auto& part : entry.path) k = &k->addChild(part);
        // With defaults a=1 and b=2 and a store that lists the key with a=3, only a=3 remains.
        // Folding the path makes a second section for the same key merge into the first instead of
        // clearing it.
        if (seen.insert(foldName(joinPath(entry.path))).second) k->values.clear();
        for (const auto& v : entry.values) k->setValue(v.name, v.type, v.data);
    }
    return tree;
}

namespace {

bool sameValues(const std::vector<Value>& a, const std::vector<Value>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].type != b[i].type || a[i].data != b[i].data) return false;
    return true;
}

// `path` is shared by the whole recursion, so each push is matched by a pop. `d` is null below a
// key the defaults do not have, but not for the root. A new key is listed even with no values, or
// it would be lost; the root is listed only when its values differ.
void diffKey(const Key* d, const Key& m, std::vector<std::string>& path, StoreText& out) {
    bool root = path.empty();
    if (root ? !sameValues(d->values, m.values) : !(d && sameValues(d->values, m.values)))
        out.keys.push_back({path, m.values});
    for (const auto& c : m.children) {
        path.push_back(c.name);
        diffKey(d ? d->child(c.name) : nullptr, c, path, out);
        path.pop_back();
    }
    if (!d) return;
    // Only the topmost missing key is recorded, since removing it takes its subkeys along.
    for (const auto& c : d->children) {
        if (m.child(c.name)) continue;
        path.push_back(c.name);
        out.removed.push_back(path);
        path.pop_back();
    }
}

}  // namespace

// The counterpart of overlay: laying the result over the same defaults rebuilds the tree's keys
// and values. Keys that equal the defaults are left out, so later changes in the defaults still
// reach them.
StoreText difference(const Key& defaults, const Key& tree) {
    StoreText out;
    std::vector<std::string> path;
    diffKey(&defaults, tree, path, out);
    return out;
}

// ---- files -------------------------------------------------------------------------------------

bool FileStamp::operator==(const FileStamp& o) const {
    // Two absent files are equal whatever the other fields hold. The change time is compared as
    // well, as it shows an edit that kept the size and set the write time back.
    if (exists != o.exists) return false;
    if (!exists) return true;
    return dev == o.dev && ino == o.ino && size == o.size && mtimeNs == o.mtimeNs && ctimeNs == o.ctimeNs;
}

namespace {

FileStamp stampOf(const struct stat& st) {
    FileStamp s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    s.ctimeNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    return s;
}

// Reads a whole file with the stamp of what was read. ENOENT is not an error: the stamp says absent.
// When `unchanged` is given and the file still has that stamp, nothing is read and `same` is set.
LONG readFile(const std::string& path, std::string& text, FileStamp& stamp, const FileStamp* unchanged,
              bool& same) {
    text.clear();
    stamp = FileStamp();
    same = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            same = unchanged && !unchanged->exists;
            return ERROR_SUCCESS;
        }
        return static_cast<LONG>(RzErrnoToWin32(errno));
    }
    struct stat st;
    // Taken from the open descriptor and not the path, so that the stamp belongs to the file being
    // read even when a rename replaces the path meanwhile.
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return static_cast<LONG>(RzErrnoToWin32(err));
    }
    stamp = stampOf(st);
    if (unchanged && *unchanged == stamp) {
        same = true;
        ::close(fd);
        return ERROR_SUCCESS;
    }
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof(buf));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return static_cast<LONG>(RzErrnoToWin32(err));
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ERROR_SUCCESS;
}

std::string parentOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Makes missing parents first. The recursion ends at "/" or ".", which are their own parents.
bool makeFolders(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    std::string parent = parentOf(path);
    if (parent != path && !makeFolders(parent)) return false;
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void debugLine(const std::string& utf8) { OutputDebugString(rz::fromUtf8(utf8).c_str()); }

}  // namespace

// Readers see either the old file or the new one in full, as the text goes to a temporary file
// first and a rename swaps it in. When a step up to the rename fails, the old file stays.
LONG replaceFileAtomically(const std::string& path, const std::string& text, mode_t mode) {
    rz::removeStaleSaveTemporaries(path);
    std::string tmp;
    int fd = rz::openSaveTemporary(path, mode, tmp);
    if (fd < 0) return static_cast<LONG>(RzErrnoToWin32(errno));
    // Runs endSaveTemporary on every way out from here, after the rename or the unlink. It holds a
    // reference to `tmp`, which was declared earlier and so outlives it.
    struct Ended {
        const std::string& name;
        ~Ended() { rz::endSaveTemporary(name); }
    } ended{tmp};
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // with missing contents.
    bool ok = writeAll(fd, text) && rz::syncForSave(fd, path);
    int err = errno;
    // close can report a late write error, which counts as failure; an earlier error keeps its own
    // code.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        DWORD code = RzErrnoToWin32(err);
        return static_cast<LONG>(code == ERROR_INVALID_FUNCTION ? ERROR_CANTWRITE : code);
    }
    // The rename itself must survive a crash too.
    int dir = ::open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return ERROR_SUCCESS;
}

// An empty `file` makes a hive with no store: current hands out an empty key and lockForUpdate
// fails with ERROR_ACCESS_DENIED.
Hive::Hive(std::string file, std::string defaultsFile)
    : file_(std::move(file)), defaultsFile_(std::move(defaultsFile)) {}

const Key* Hive::current(LONG& error) {
    static const Key empty;
    error = ERROR_SUCCESS;
    if (file_.empty()) return &empty;
    error = refresh(false);
    return error == ERROR_SUCCESS ? &tree_ : nullptr;
}

LONG Hive::loadDefaults() {
    if (defaultsFile_.empty()) {
        defaultsLoaded_ = true;
        return ERROR_SUCCESS;
    }
    std::string text;
    FileStamp stamp;
    bool same = false;
    LONG rc = readFile(defaultsFile_, text, stamp, defaultsLoaded_ ? &defaultsStamp_ : nullptr, same);
    if (rc != ERROR_SUCCESS) return rc;
    if (same) return ERROR_SUCCESS;
    StoreText store;
    std::string why;
    // An absent or empty defaults file means no defaults. One that does not parse is reported and
    // left where it is, while a store in that state is moved aside.
    if (stamp.exists && stamp.size > 0 && !parseStore(text, store, why, false)) {
        defaultsLoaded_ = false;
        debugLine("registry: " + defaultsFile_ + " does not parse (" + why + ")");
        return ERROR_REGISTRY_CORRUPT;
    }
    defaults_ = overlay(Key(), store);
    defaultsStamp_ = stamp;
    defaultsLoaded_ = true;
    loaded_ = false;  // the tree is seen through the defaults: build it again
    return ERROR_SUCCESS;
}

LONG Hive::refresh(bool underLock) {
    // Has to come first: new defaults clear loaded_, and with it the stamp comparison below, so
    // the tree is rebuilt even if the store file is the same.
    LONG rc = loadDefaults();
    if (rc != ERROR_SUCCESS) return rc;
    std::string text;
    FileStamp stamp;
    bool same = false;
    // Under the lock the file is read again whatever its stamp says: a stamp can repeat.
    rc = readFile(file_, text, stamp, loaded_ && !underLock ? &fileStamp_ : nullptr, same);
    if (rc != ERROR_SUCCESS) return rc;
    if (same) return ERROR_SUCCESS;
    StoreText store;
    std::string why;
    // Our writer never leaves a store empty: an empty one was cut short too.
    if (stamp.exists && !parseStore(text, store, why, true)) {
        if (!underLock) {
            // Look again under the lock: another process may be setting it aside or replacing it.
            LockedTree t = lockForUpdate();
            // lockForUpdate ran refresh(true), so tree_ is already up to date on success. That
            // call has underLock set and does not come back here, which limits the recursion to
            // one level.
            rc = t.error;
            unlock(t);
            return rc;
        }
        rc = setAsideCorrupt(why);
        if (rc != ERROR_SUCCESS) return rc;
        store = StoreText();
        stamp = FileStamp();
    }
    tree_ = overlay(defaults_, store);
    fileStamp_ = stamp;
    loaded_ = true;
    return ERROR_SUCCESS;
}

// Must run under the file lock. Moves the store to a name with the local time, which clears the
// way for a new one. Further backups in the same second get -2, -3 and so on up to -999. On
// failure the returned error makes refresh stop before it builds a tree.
LONG Hive::setAsideCorrupt(const std::string& why) {
    std::time_t now = std::time(nullptr);
    struct tm tmv;
    ::localtime_r(&now, &tmv);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &tmv);
    std::string base = file_ + ".corrupt-" + stamp;
    // link + unlink never replaces an earlier backup.
    for (int n = 1; n < 1000; ++n) {
        std::string backup = n == 1 ? base : base + "-" + std::to_string(n);
        if (::link(file_.c_str(), backup.c_str()) != 0) {
            if (errno == EEXIST) continue;
            break;
        }
        if (::unlink(file_.c_str()) != 0) {
            ::unlink(backup.c_str());
            break;
        }
        debugLine("registry: " + file_ + " does not parse (" + why + "); kept as " + backup);
        return ERROR_SUCCESS;
    }
    debugLine("registry: " + file_ + " does not parse (" + why + ") and cannot be kept aside");
    return ERROR_REGISTRY_CORRUPT;
}

// On success the caller holds the lock and must end with unlock; on an error the lock is already
// released and `tree` is not set here.
Hive::LockedTree Hive::lockForUpdate() {
    LockedTree t;
    if (file_.empty()) {
        t.error = ERROR_ACCESS_DENIED;
        return t;
    }
    if (!makeFolders(parentOf(file_))) {
        t.error = static_cast<LONG>(RzErrnoToWin32(errno));
        return t;
    }
    // The lock has its own file because an update replaces the store by a rename: a flock on the
    // store would stay with the old inode and not keep out a process that opens the new one.
    t.lockFd = ::open((file_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (t.lockFd < 0) {
        t.error = static_cast<LONG>(RzErrnoToWin32(errno));
        return t;
    }
    while (::flock(t.lockFd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        t.error = static_cast<LONG>(RzErrnoToWin32(errno));
        unlock(t);
        return t;
    }
    // Another process may have written since the last read, so edits start from the file as it is
    // now, under the lock.
    t.error = refresh(true);
    if (t.error != ERROR_SUCCESS) {
        unlock(t);
        return t;
    }
    t.tree = &tree_;
    return t;
}

// To be called between lockForUpdate and unlock. The new stamp is taken while the lock still keeps
// other writers out, so the next read can find the file unchanged and skip parsing.
LONG Hive::store(LockedTree& t) {
    LONG rc = replaceFileAtomically(file_, formatStore(difference(defaults_, tree_)), 0600);
    struct stat st;
    if (rc == ERROR_SUCCESS && ::stat(file_.c_str(), &st) == 0) {
        fileStamp_ = stampOf(st);
    } else {
        loaded_ = false;  // the tree in memory may be ahead of the file: read it again next time
    }
    return rc;
}

// Closing the descriptor drops the flock. Setting it to -1 makes a second unlock do nothing, which
// happens in refresh after lockForUpdate has failed.
void Hive::unlock(LockedTree& t) {
    if (t.lockFd >= 0) ::close(t.lockFd);
    t.lockFd = -1;
}

}  // namespace rz::reg
