#include <moldo/SchemaChecker.h>

#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/SchemaMasterOperator.h>

#include <win32/filereader.h>
#include <win32/text.h>

#include <cstdint>
#include <vector>

namespace {

const int64_t kLargestDtd = 16 * 1024 * 1024;
const size_t kBlock = 64 * 1024;

std::string trimmed(const std::string& text) { return trimLeft(trimRight(text)); }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The whole file, when it can be read and is no larger than a DTD may be.
bool readDtd(const std::string& path, std::string& bytes) {
    rz::FileReader file;
    int64_t size = 0;
    if (file.open(path) != 0 || !file.size(size) || size < 2 || size > kLargestDtd) return false;
    bytes.clear();
    bytes.reserve(static_cast<size_t>(size));
    std::vector<char> block(kBlock);
    for (;;) {
        size_t got = 0;
        if (file.read(block.data(), block.size(), got) != 0) return false;
        if (got == 0) break;
        // A file that grows while it is read is refused like an oversize one.
        if (bytes.size() + got > static_cast<size_t>(kLargestDtd)) return false;
        bytes.append(block.data(), got);
    }
    return bytes.size() >= 2;
}

// The UTF-16 little-endian text after the byte-order mark, up to its first zero character, in CP932.
std::string decodeUtf16(const std::string& bytes) {
    std::u16string text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const char16_t c = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                 (static_cast<unsigned char>(bytes[i + 1]) << 8));
        if (c == 0) break;
        text.push_back(c);
    }
    return rz::fromUtf16(text);
}

// The lines joined, each trimmed; the continuation lines of a multi-line attribute list are
// marked with "&&". Text after the last line break is left out.
std::string normalise(const std::string& text) {
    std::string out;
    std::string line;
    bool inAttributeList = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (!inAttributeList && contains(line, "!ATTLIST") && !contains(line, ">")) inAttributeList = true;
        if (inAttributeList) {
            out += "&&";
            if (contains(line, ">")) inAttributeList = false;
        }
        out += trimmed(line);
        line.clear();
    }
    return out;
}

bool known(SchemaMasterOperator& schema, const std::string& name) { return !schema.getElement(name).isNull(); }

// An element declaration: its name and every element its content names must be known.
bool elementDeclarationFits(SchemaMasterOperator& schema, const std::string& declaration) {
    const size_t firstBlank = declaration.find(' ');
    const size_t nameStart = firstBlank == std::string::npos ? declaration.size() : firstBlank + 1;
    const size_t nameEnd = declaration.find(' ', nameStart);
    if (!known(schema, declaration.substr(nameStart, nameEnd == std::string::npos ? std::string::npos : nameEnd - nameStart))) {
        return false;
    }
    std::string content = declaration;
    const size_t open = declaration.find('(');
    if (open != std::string::npos) {
        const size_t close = declaration.find(')', open);
        content = declaration.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
    std::vector<std::string> parts;
    CommonFunction::getTokenMBString(content, parts, ',');
    for (std::string part : parts) {
        part = trimmed(part);
        if (!part.empty() && (part.back() == '?' || part.back() == '+' || part.back() == '*')) part.pop_back();
        if (part == "#PCDATA") continue;
        if (!known(schema, part)) return false;
    }
    return true;
}

}  // namespace

SchemaChecker::SchemaChecker(const std::string& dtdPath, IMaster* schemaMaster)
    : m_dtdPath(dtdPath), m_schemaMaster(schemaMaster) {}

SchemaChecker::SchemaChecker(const SchemaChecker& other) = default;

SchemaChecker& SchemaChecker::operator=(const SchemaChecker& other) = default;

SchemaChecker::~SchemaChecker() = default;

bool SchemaChecker::check() const {
    try {
        rz::FileReader file;
        if (file.open(m_dtdPath) != 0) return false;
        unsigned char mark[2] = {0, 0};
        size_t got = 0;
        if (file.read(mark, sizeof(mark), got) != 0 || got != sizeof(mark)) return false;
        file.close();
        return mark[0] == 0xFF && mark[1] == 0xFE && getUTF16Read();
    } catch (...) {
        return false;
    }
}

bool SchemaChecker::getUTF16Read() const {
    std::string bytes;
    if (!readDtd(m_dtdPath, bytes)) return false;
    const std::string text = normalise(decodeUtf16(bytes));
    SchemaMasterOperator schema(m_schemaMaster, false);
    if (!schema.initData()) throw GarnoxException("パラメータが不正です。");
    size_t position = 0;
    for (size_t end; (end = text.find('>', position)) != std::string::npos;) {
        const std::string declaration = trimmed(text.substr(position, end - position + 1));
        if (contains(declaration, "<!--")) {
            const size_t close = text.find("-->", position);
            // An unterminated comment runs to the end of the text.
            if (close == std::string::npos) break;
            position = close + 3;
            continue;
        }
        if (contains(declaration, "!ELEMENT") && !elementDeclarationFits(schema, declaration)) return false;
        position = end + 1;
    }
    return true;
}

bool SchemaChecker::getShiftJISRead() const { return true; }
