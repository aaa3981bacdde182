#include <quenta/StyledCopy.h>

#include "AtomicFile.h"

#include <win32/fileapi.h>
#include <win32/path.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace quenta {

namespace {

bool startsWith(const std::string& text, size_t at, const char* prefix) {
    return text.compare(at, std::strlen(prefix), prefix) == 0;
}

const size_t kBlock = 1u << 16;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The end (one past) of the construct that ends with `close`, searched from `from`; npos when
// it does not end.
size_t endOf(const std::string& text, size_t from, const char* close) {
    const size_t at = text.find(close, from);
    return at == std::string::npos ? at : at + std::strlen(close);
}

// The end of a document type declaration starting at `at`: quoted literals, comments and
// instructions of the internal subset may hold '>' and ']'.
size_t endOfDoctype(const std::string& text, size_t at) {
    bool subset = false;
    for (size_t i = at + 9; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = text.find(c, i + 1);
            if (i == std::string::npos) return i;
        } else if (subset && startsWith(text, i, "<!--")) {
            i = endOf(text, i + 4, "-->");
            if (i == std::string::npos) return i;
            --i;
        } else if (subset && startsWith(text, i, "<?")) {
            i = endOf(text, i + 2, "?>");
            if (i == std::string::npos) return i;
            --i;
        } else if (c == '[') {
            subset = true;
        } else if (c == ']') {
            subset = false;
        } else if (c == '>' && !subset) {
            return i + 1;
        }
    }
    return std::string::npos;
}

// A name that stands in the pseudo-attribute as it is.
bool plainName(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name) {
        if (c < 0x21 || c > 0x7e || c == '"' || c == '&' || c == '<' || c == '>' || c == '\'') return false;
    }
    return true;
}

}  // namespace

bool writeStyledCopy(const std::string& xmlPath, const std::string& xslName, const std::string& resultPath) {
    if (!plainName(xslName)) return false;
    DWORD error = 0;
    const int fd = rz::openPlainFile(rz::osPath(xmlPath), error);
    if (fd < 0) return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Only the prolog is looked at: the file is read a block at a time until the root's start
    // is in what was read, and the rest goes to the copy as it is read, so that a large
    // management file never stands whole in memory.
    std::string bytes;
    bool eof = false;
    std::vector<char> block(kBlock);
    const auto readBlock = [&]() {
        for (;;) {
            const ssize_t got = ::read(fd, block.data(), block.size());
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return false;
            if (got == 0) eof = true;
            bytes.append(block.data(), static_cast<size_t>(got));
            return true;
        }
    };
    if (!readBlock()) return false;
    const std::string instruction = "<?xml-stylesheet type=\"text/xsl\" href=\"" + xslName + "\"?>";
    // where the instruction goes and what it replaces (an instruction of the same target)
    size_t at = 0;
    size_t replacedEnd = std::string::npos;
    for (;;) {
        at = startsWith(bytes, 0, "\xEF\xBB\xBF") ? 3 : 0;
        bool needMore = false;
        while (true) {
            while (at < bytes.size() && isSpace(bytes[at])) ++at;
            // a construct's opening may be cut at the end of what was read
            if (!eof && at + 16 > bytes.size()) {
                needMore = true;
                break;
            }
            if (at >= bytes.size() || bytes[at] != '<') return false;
            size_t end = std::string::npos;
            if (startsWith(bytes, at, "<?")) {
                end = endOf(bytes, at + 2, "?>");
                const size_t target = at + 2 + std::strlen("xml-stylesheet");
                if (end != std::string::npos && startsWith(bytes, at + 2, "xml-stylesheet") &&
                    (isSpace(bytes[target]) || startsWith(bytes, target, "?>"))) {
                    replacedEnd = end;
                    break;
                }
            } else if (startsWith(bytes, at, "<!--")) {
                end = endOf(bytes, at + 4, "-->");
            } else if (startsWith(bytes, at, "<!DOCTYPE")) {
                end = endOfDoctype(bytes, at);
            } else if (at + 1 < bytes.size() && bytes[at + 1] != '!' && bytes[at + 1] != '/') {
                break;
            }
            if (end == std::string::npos) {
                if (eof) return false;
                needMore = true;
                break;
            }
            at = end;
        }
        if (!needMore) break;
        if (!readBlock()) return false;
    }
    ReplacingFile copy;
    if (!copy.open(resultPath)) return false;
    bool ok = copy.write(bytes.data(), at) && copy.write(instruction.data(), instruction.size());
    if (replacedEnd != std::string::npos) {
        ok = ok && copy.write(bytes.data() + replacedEnd, bytes.size() - replacedEnd);
    } else {
        // the line end the file uses, from its first line (read whole before the root starts, or
        // looked for in what is read next)
        size_t newline = bytes.find('\n');
        while (newline == std::string::npos && !eof) {
            if (!readBlock()) return false;
            newline = bytes.find('\n');
        }
        const char* lineEnd = newline != std::string::npos && newline > 0 && bytes[newline - 1] == '\r' ? "\r\n" : "\n";
        ok = ok && copy.write(lineEnd, std::strlen(lineEnd)) && copy.write(bytes.data() + at, bytes.size() - at);
    }
    // the rest as it is read
    while (ok && !eof) {
        bytes.clear();
        ok = readBlock() && copy.write(bytes.data(), bytes.size());
    }
    return ok && copy.commit();
}

}  // namespace quenta
