#include <garnox/XmlFileInfoReader.h>

#include <garnox/CommonFunction.h>

#include <brume/StringUtil.h>
#include <quenta/Xcs270XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/text.h>

#include <climits>
#include <cstdint>

namespace {
const char* const kGuideline = "適用要領基準";
const char* const kMediaNo = "メディア番号";
const char* const kMediaCount = "メディア総枚数";

std::string trimBoth(const std::string& text) {
    return trimLeft(trimRight(text));
}

// Where `name` first stands in `text` at or after `from`, matching only at character starts so
// that the second byte of a double-byte character never begins a match.
size_t findText(const std::string& text, const std::string& name, size_t from = 0) {
    if (name.empty()) {
        return std::string::npos;
    }
    // the character start reached so far; each byte is stepped over once, whatever the hits
    size_t start = 0;
    while (start < from && start < text.size()) {
        start += rz::isLeadByte(static_cast<unsigned char>(text[start])) ? 2 : 1;
    }
    for (size_t hit = text.find(name, start); hit != std::string::npos; hit = text.find(name, hit + 1)) {
        while (start < hit) {
            start += rz::isLeadByte(static_cast<unsigned char>(text[start])) ? 2 : 1;
        }
        if (start == hit) {
            return hit;
        }
    }
    return std::string::npos;
}

// The text after `name` found at `pos`, past the one character that follows the name (the ">"
// of a start tag or the "=" of an attribute), up to the first "<" when one comes before the
// first ">", else up to the first ">"; all the rest when there is neither.
std::string valueAfter(const std::string& text, size_t pos, const std::string& name) {
    size_t start = pos + name.size();
    if (start < text.size()) {
        start += rz::isLeadByte(static_cast<unsigned char>(text[start])) ? 2 : 1;
    }
    if (start >= text.size()) {
        return std::string();
    }
    const size_t lt = text.find('<', start);
    const size_t gt = text.find('>', start);
    const size_t end = lt != std::string::npos && (gt == std::string::npos || lt < gt) ? lt : gt;
    return end == std::string::npos ? text.substr(start) : text.substr(start, end - start);
}

// The C run time's atoi: leading blanks, an optional sign, digits; clamped to int.
long long decimalOf(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) {
            value = static_cast<long long>(INT_MAX) + 1;
            break;
        }
    }
    if (negative) {
        return value > INT_MAX ? INT_MIN : -value;
    }
    return value > INT_MAX ? INT_MAX : value;
}

// Stores a medium count read as text: 0 and false for a negative value.
bool storeCount(long long value, unsigned int& out) {
    if (value < 0) {
        out = 0;
        return false;
    }
    out = static_cast<unsigned int>(value);
    return true;
}
}  // namespace

XmlFileInfoReader::XmlFileInfoReader(const std::string& path)
    : m_path(path), m_document(nullptr), m_autoDelete(true) {
    setVersionTagList();
}

XmlFileInfoReader::~XmlFileInfoReader() {
    if (m_autoDelete) {
        delete m_document;
    }
}

void XmlFileInfoReader::setVersionTagList() {
    m_versionTags.clear();
    m_versionTags.push_back("DTDバージョン");
    m_versionTags.push_back("DTD_version");
}

bool XmlFileInfoReader::load() {
    if (m_document != nullptr) {
        return true;
    }
    XmlDOMDocument* document = nullptr;
    try {
        document = XmlDocumentFactory::createDocument();
        std::list<XMLERROR_TYPE> errors;
        auto* pinnable = dynamic_cast<Xcs270XmlDOMDocument*>(document);
        const bool loaded = !m_dtdPath.empty() && pinnable != nullptr
                                ? pinnable->loadWithDtd(m_path, m_dtdPath, m_dtdName, &errors)
                                : document->load(m_path, &errors, true);
        if (loaded) {
            m_document = document;
            return true;
        }
        const std::string first = errors.empty() ? std::string() : errors.front().message;
        // the log names the file as the disk spells it, not the work area's upper-cased key
        CommonFunction::errorLogging(
            formatString("ファイルの読込に失敗しました。%s:%s", rz::diskSpelling(m_path).c_str(), first.c_str()));
    } catch (...) {
        CommonFunction::errorLogging(formatString("ファイルの読込に失敗しました。%s", rz::diskSpelling(m_path).c_str()));
    }
    delete document;
    return false;
}

void XmlFileInfoReader::validateWith(const std::string& dtdPath, const std::string& dtdName) {
    m_dtdPath = dtdPath;
    m_dtdName = dtdName;
}

void XmlFileInfoReader::keep(const XMLFILE_INFO& info) {
    m_info.reset(new XMLFILE_INFO(info));
}

bool XmlFileInfoReader::getXmlFileInfo(XMLFILE_INFO& info) {
    if (!load()) {
        return getXmlFileInfoStream(info);
    }
    try {
        Xcs270XmlDocument& document = m_document->getDocument();
        Xcs270XmlNode root = document.getDocumentElement();
        for (const std::string& tag : m_versionTags) {
            const std::string version = root.getAttribute(tag);
            if (!version.empty()) {
                info.dtdVersion = version;
                break;
            }
        }
        info.encodeName = document.getEncodeName();
        info.dtdFileName = trimBoth(document.getSchemaName());
        info.styleSheetName = trimBoth(document.getStylesheetName());
        info.guidelineName.clear();
        // the first one only: asking the length would walk the whole document
        Xcs270XmlNode first = document.getElementsByTagName(kGuideline).item(0);
        if (!first.isNull()) {
            Xcs270XmlNode text = first.getFirstChild();
            if (!text.isNull()) {
                info.guidelineName = trimBoth(text.getValue());
            }
        }
        keep(info);
        return true;
    } catch (...) {
        CommonFunction::errorLogging(formatString("管理ファイルの情報取得に失敗しました。%s", m_path.c_str()));
        return false;
    }
}

bool XmlFileInfoReader::getXmlFileInfoStream(XMLFILE_INFO& info) {
    bool result = false;
    switch (checkEncodeStream()) {
    case 1:
        result = getInfo_UTF16(info);
        break;
    case 2:
        result = getInfo_ShiftJIS(info);
        break;
    default:
        break;
    }
    keep(info);
    return result;
}

bool XmlFileInfoReader::readText(std::string& text, bool& firstIsZero) const {
    firstIsZero = false;
    text.clear();
    std::string content;
    if (m_path.empty() || !rz::readWholeFile(m_path, content)) {
        return false;
    }
    if (!content.empty() && content[0] == '\0') {
        firstIsZero = true;
        return false;
    }
    if (!content.empty()) {
        content.erase(0, 1);
        text.swap(content);
    }
    return true;
}

bool XmlFileInfoReader::getInfo_ShiftJIS(XMLFILE_INFO& info) {
    info.encodeName = "Shift_JIS";
    std::string text;
    bool firstIsZero = false;
    if (!readText(text, firstIsZero)) {
        if (!firstIsZero) {
            CommonFunction::errorLogging("XML情報の取得に失敗しました。(FileOpen)");
        }
        return false;
    }
    try {
        if (text.empty()) {
            CommonFunction::errorLogging("XmlFileInfoReader::getInfo_ShiftJIS sBufの取得に失敗しました。");
        }
        for (const std::string& tag : m_versionTags) {
            const size_t pos = findText(text, tag);
            if (pos != std::string::npos) {
                info.dtdVersion = trimBoth(cutString(trimBoth(valueAfter(text, pos, tag))));
                CommonFunction::normalLogging(
                    formatString("DTDバージョンの取得に成功しました。:DTDVer[%s]", info.dtdVersion.c_str()));
                break;
            }
        }
        if (info.dtdVersion.empty()) {
            CommonFunction::errorLogging("DTDバージョンの取得に失敗しました。");
        }

        // the declaration runs from after "!DOCTYPE" to its first '>'
        const size_t doctype = findText(text, "!DOCTYPE");
        const size_t declaration = doctype == std::string::npos ? std::string::npos : doctype + 8;
        const size_t system =
            declaration == std::string::npos ? std::string::npos : findText(text, "SYSTEM", declaration);
        if (system == std::string::npos) {
            CommonFunction::errorLogging("XML情報の取得に失敗しました。(DTD)");
        } else {
            const size_t from = system + 6;
            const size_t gt = text.find('>', declaration);
            const std::string between = gt == std::string::npos ? text.substr(from)
                                        : gt > from             ? text.substr(from, gt - from)
                                                                : std::string();
            info.dtdFileName = systemLiteral(between);
            CommonFunction::normalLogging(
                formatString("XML情報の取得に成功しました。:DTDFileName[%s]", info.dtdFileName.c_str()));
        }

        std::string instruction = "?XML-STYLESHEET";
        size_t sheet = findText(text, instruction);
        if (sheet == std::string::npos) {
            instruction = "?xml-stylesheet";
            sheet = findText(text, instruction);
        }
        if (sheet != std::string::npos) {
            text = text.substr(sheet + instruction.size());
            std::string attribute = "HREF=";
            size_t href = findText(text, attribute);
            if (href == std::string::npos) {
                attribute = "href=";
                href = findText(text, attribute);
            }
            if (href != std::string::npos) {
                text = trimRight(text.substr(href + attribute.size()));
                const size_t end = text.find("?>");
                if (end != std::string::npos) {
                    info.styleSheetName = trimBoth(cutString(trimBoth(text.substr(0, end))));
                }
            }
        }

        info.guidelineName.clear();
        const size_t guideline = findText(text, kGuideline);
        if (guideline != std::string::npos) {
            const std::string value = trimBoth(valueAfter(text, guideline, kGuideline));
            if (!value.empty()) {
                info.guidelineName = cutString(value);
            }
        }
        return true;
    } catch (...) {
        CommonFunction::errorLogging("getInfo_ShiftJIS CATCH");
        return false;
    }
}

bool XmlFileInfoReader::getInfo_UTF16(XMLFILE_INFO& info) {
    info.encodeName = "UTF-16";
    try {
        std::string bytes;
        if (m_path.empty() || !rz::readWholeFile(m_path, bytes)) {
            return false;
        }
        if (bytes.size() < 2 || static_cast<uint64_t>(bytes.size()) >= (1ull << 32)) {
            return false;
        }
        std::u16string units(bytes.size() / 2, u'\0');
        for (size_t i = 0; i < units.size(); ++i) {
            units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                             static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
        }
        // the text ends at its first zero unit, as the searches over it do
        const size_t zero = units.find(u'\0');
        if (zero != std::u16string::npos) {
            units.resize(zero);
        }
        auto find = [&units](const std::string& name, size_t from) {
            const std::u16string wide = rz::toUtf16(name);
            return wide.empty() ? std::u16string::npos : units.find(wide, from);
        };
        auto width = [](const std::string& name) { return rz::toUtf16(name).size(); };
        auto tail = [&units](size_t from) { return rz::fromUtf16(units.substr(from)); };

        for (const std::string& tag : m_versionTags) {
            const size_t pos = find(tag, 0);
            if (pos != std::u16string::npos) {
                info.dtdVersion = trimBoth(cutString(trimBoth(valueAfter(tail(pos), 0, tag))));
                break;
            }
        }

        const size_t doctype = find("!DOCTYPE", 0);
        if (doctype != std::u16string::npos) {
            const size_t system = find("SYSTEM", doctype + width("!DOCTYPE"));
            if (system != std::u16string::npos) {
                const std::string after = tail(system + width("SYSTEM"));
                size_t start = 0;
                if (!after.empty()) {
                    start = rz::isLeadByte(static_cast<unsigned char>(after[0])) ? 2 : 1;
                }
                const size_t gt = after.find('>', start);
                const std::string between =
                    start >= after.size() ? std::string()
                                          : after.substr(start, gt == std::string::npos ? std::string::npos : gt - start);
                info.dtdFileName = systemLiteral(between);
            }
        }

        std::string instruction = "?XML-STYLESHEET";
        size_t sheet = find(instruction, 0);
        if (sheet == std::u16string::npos) {
            instruction = "?xml-stylesheet";
            sheet = find(instruction, 0);
        }
        if (sheet != std::u16string::npos) {
            size_t start = sheet + width(instruction);
            std::string attribute = "HREF=";
            size_t href = find(attribute, start);
            if (href == std::u16string::npos) {
                attribute = "href=";
                href = find(attribute, start);
            }
            if (href != std::u16string::npos) {
                start = href + width(attribute);
            }
            const std::string value = trimRight(tail(start));
            const size_t end = value.find("?>");
            if (end != std::string::npos) {
                info.styleSheetName = trimBoth(cutString(trimBoth(value.substr(0, end))));
            }
        }

        const size_t guideline = find(kGuideline, 0);
        if (guideline != std::u16string::npos) {
            info.guidelineName = trimBoth(cutString(trimBoth(valueAfter(tail(guideline), 0, kGuideline))));
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool XmlFileInfoReader::getMediaInfo(unsigned int& mediaNo, unsigned int& mediaCount) {
    if (!load()) {
        return getMediaInfoStream(mediaNo, mediaCount);
    }
    try {
        bool result = true;
        const std::pair<const char*, unsigned int*> wanted[] = {{kMediaNo, &mediaNo}, {kMediaCount, &mediaCount}};
        for (const auto& item : wanted) {
            Xcs270XmlNode first = m_document->getDocument().getElementsByTagName(item.first).item(0);
            if (first.isNull()) {
                result = false;
                continue;
            }
            Xcs270XmlNode text = first.getFirstChild();
            if (!text.isNull() && !storeCount(decimalOf(text.getValue()), *item.second)) {
                result = false;
            }
        }
        return result;
    } catch (...) {
        return false;
    }
}

bool XmlFileInfoReader::getMediaInfoStream(unsigned int& mediaNo, unsigned int& mediaCount) {
    try {
        std::string text;
        bool firstIsZero = false;
        if (!readText(text, firstIsZero) && firstIsZero) {
            return false;
        }
        bool result = true;
        const std::pair<const char*, unsigned int*> wanted[] = {{kMediaNo, &mediaNo}, {kMediaCount, &mediaCount}};
        for (const auto& item : wanted) {
            const size_t pos = findText(text, item.first);
            if (pos == std::string::npos) {
                result = false;
                continue;
            }
            const std::string value = trimBoth(valueAfter(text, pos, item.first));
            if (value.empty()) {
                *item.second = 0;
                result = false;
                continue;
            }
            if (!storeCount(decimalOf(cutString(value)), *item.second)) {
                result = false;
            }
        }
        return result;
    } catch (...) {
        return false;
    }
}

bool XmlFileInfoReader::getSpecBaseName(std::string& name) {
    if (!load()) {
        return getSpecBaseNameStream(name);
    }
    try {
        name.clear();
        Xcs270XmlNode first = m_document->getDocument().getElementsByTagName(kGuideline).item(0);
        if (!first.isNull()) {
            Xcs270XmlNode text = first.getFirstChild();
            if (!text.isNull()) {
                name = text.getValue();
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool XmlFileInfoReader::getSpecBaseNameStream(std::string& name) {
    try {
        std::string text;
        bool firstIsZero = false;
        if (!readText(text, firstIsZero) && firstIsZero) {
            return false;
        }
        const size_t pos = findText(text, kGuideline);
        if (pos == std::string::npos) {
            return false;
        }
        const std::string value = trimBoth(valueAfter(text, pos, kGuideline));
        if (value.empty()) {
            name.clear();
            return false;
        }
        name = cutString(value);
        return true;
    } catch (...) {
        return false;
    }
}

unsigned int XmlFileInfoReader::checkEncode() {
    if (!load()) {
        return checkEncodeStream();
    }
    try {
        const std::string encoding = m_document->getDocument().getEncodeName();
        if (!encoding.empty()) {
            return rz::mbEqualsNoCase(encoding, "UTF-16") ? 1 : 2;
        }
    } catch (...) {
        // no declaration to go by: the byte order mark decides
    }
    return checkEncodeStream();
}

unsigned int XmlFileInfoReader::checkEncodeStream() {
    std::string content;
    if (m_path.empty() || !rz::readWholeFile(m_path, content)) {
        return 0;
    }
    unsigned char head[2] = {0, 0};
    for (size_t i = 0; i < 2 && i < content.size(); ++i) {
        head[i] = static_cast<unsigned char>(content[i]);
    }
    return isUnicode(head) ? 1 : 2;
}

bool XmlFileInfoReader::isRead() const {
    return m_info != nullptr;
}

const XMLFILE_INFO& XmlFileInfoReader::getXmlInfo() const {
    return *m_info;
}

XmlDOMDocument* XmlFileInfoReader::getDomDocument() {
    return m_document;
}

void XmlFileInfoReader::setAutoDeleteMode(bool on) {
    m_autoDelete = on;
}

std::string XmlFileInfoReader::systemLiteral(const std::string& text) {
    const std::string trimmed = trimBoth(text);
    if (!trimmed.empty() && (trimmed.front() == '"' || trimmed.front() == '\'')) {
        // a quote byte is never the second byte of a double-byte character
        const size_t close = trimmed.find(trimmed.front(), 1);
        if (close != std::string::npos) {
            return trimBoth(trimmed.substr(1, close - 1));
        }
    }
    return trimBoth(cutString(trimmed));
}

std::string XmlFileInfoReader::cutString(const std::string& text) {
    std::string result = text;
    if (!result.empty() && result.front() == '"') {
        result.erase(0, 1);
    }
    if (!result.empty() && result.back() == '"') {
        result.pop_back();
    }
    return result;
}

bool XmlFileInfoReader::isUnicode(const unsigned char* head) const {
    return isBOM(head);
}

bool XmlFileInfoReader::isBOM(const unsigned char* head) {
    return head[0] == 0xFF && head[1] == 0xFE;
}

bool XmlFileInfoReader::isRBOM(const unsigned char* head) {
    return head[0] == 0xFE && head[1] == 0xFF;
}
