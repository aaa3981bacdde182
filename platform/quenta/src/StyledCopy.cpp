#include <quenta/StyledCopy.h>

#include "AtomicFile.h"

#include <win32/fileapi.h>

#include <cstring>

namespace quenta {

namespace {

bool startsWith(const std::string& text, size_t at, const char* prefix) {
    return text.compare(at, std::strlen(prefix), prefix) == 0;
}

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
    std::string bytes;
    if (!rz::readWholeFile(xmlPath, bytes)) return false;
    const std::string instruction = "<?xml-stylesheet type=\"text/xsl\" href=\"" + xslName + "\"?>";
    size_t at = startsWith(bytes, 0, "\xEF\xBB\xBF") ? 3 : 0;
    while (true) {
        while (at < bytes.size() && isSpace(bytes[at])) ++at;
        if (at >= bytes.size() || bytes[at] != '<') return false;
        size_t end = std::string::npos;
        if (startsWith(bytes, at, "<?")) {
            end = endOf(bytes, at + 2, "?>");
            const size_t target = at + 2 + std::strlen("xml-stylesheet");
            if (end != std::string::npos && startsWith(bytes, at + 2, "xml-stylesheet") &&
                (isSpace(bytes[target]) || startsWith(bytes, target, "?>"))) {
                return replaceFile(resultPath, {Piece{bytes.data(), at}, Piece{instruction.data(), instruction.size()},
                                                Piece{bytes.data() + end, bytes.size() - end}});
            }
        } else if (startsWith(bytes, at, "<!--")) {
            end = endOf(bytes, at + 4, "-->");
        } else if (startsWith(bytes, at, "<!DOCTYPE")) {
            end = endOfDoctype(bytes, at);
        } else if (at + 1 < bytes.size() && bytes[at + 1] != '!' && bytes[at + 1] != '/') {
            break;
        }
        if (end == std::string::npos) return false;
        at = end;
    }
    const size_t newline = bytes.find('\n');
    const char* lineEnd = newline != std::string::npos && newline > 0 && bytes[newline - 1] == '\r' ? "\r\n" : "\n";
    // written in pieces: the copy never stands in memory beside the original
    return replaceFile(resultPath, {Piece{bytes.data(), at}, Piece{instruction.data(), instruction.size()},
                                    Piece{lineEnd, std::strlen(lineEnd)}, Piece{bytes.data() + at, bytes.size() - at}});
}

}  // namespace quenta
