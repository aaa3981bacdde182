#include "XmlSource.h"

#include <win32/text.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstring>
#include <iterator>

namespace quenta {

namespace X = XERCES_CPP_NAMESPACE;

namespace {

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The encoding pseudo-attribute of an XML or text declaration at the start of an
// ASCII-compatible text; empty when there is none.
std::string sniffEncoding(const std::string& bytes, size_t start) {
    // Only the declaration itself, not a processing instruction whose target merely starts with "xml".
    if (bytes.compare(start, 5, "<?xml") != 0 || start + 5 >= bytes.size()) return std::string();
    const char after = bytes[start + 5];
    if (after != ' ' && after != '\t' && after != '\r' && after != '\n') return std::string();
    size_t end = bytes.find("?>", start);
    if (end == std::string::npos || end - start > 512) return std::string();
    std::string decl = bytes.substr(start, end - start);
    size_t key = decl.find("encoding");
    if (key == std::string::npos) return std::string();
    size_t pos = key + 8;
    while (pos < decl.size() && (decl[pos] == ' ' || decl[pos] == '\t' || decl[pos] == '\r' || decl[pos] == '\n')) ++pos;
    if (pos >= decl.size() || decl[pos] != '=') return std::string();
    ++pos;
    while (pos < decl.size() && (decl[pos] == ' ' || decl[pos] == '\t' || decl[pos] == '\r' || decl[pos] == '\n')) ++pos;
    if (pos >= decl.size() || (decl[pos] != '"' && decl[pos] != '\'')) return std::string();
    char quote = decl[pos++];
    size_t close = decl.find(quote, pos);
    if (close == std::string::npos) return std::string();
    return decl.substr(pos, close - pos);
}

// Where the first character that is not valid CP932 stands (line and column from 1, the column
// counted in characters as the parser counts them).
void locateBadByte(const std::string& bytes, int& line, int& column) {
    line = 1;
    column = 1;
    size_t i = 0;
    std::u16string scratch;
    while (i < bytes.size()) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        size_t len = isLeadByte(c) ? 2 : 1;
        if (i + len > bytes.size() || !rz::cp932ToUtf16(bytes.substr(i, len), scratch)) return;
        i += len;
        if (c == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

// CP932 text given to the parser as UTF-16 in the machine's byte order, decoded as it reads.
class Cp932Stream : public X::BinInputStream {
public:
    explicit Cp932Stream(const std::string& bytes) : bytes_(bytes) {}

    XMLFilePos curPos() const override { return delivered_; }
    const XMLCh* getContentType() const override { return nullptr; }

    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override {
        if (next_ == ready_ * sizeof(char16_t)) refill();
        const size_t ready = ready_ * sizeof(char16_t) - next_;
        const size_t count = ready < maxToRead ? ready : maxToRead;
        std::memcpy(toFill, reinterpret_cast<const XMLByte*>(units_) + next_, count);
        next_ += count;
        delivered_ += count;
        return count;
    }

private:
    void refill() {
        size_t used = 0;
        long made = rz::decodeCp932Part(bytes_.data() + at_, bytes_.size() - at_, units_, kUnits, used);
        // the whole text decoded before the parse began: a failure here ends the text early
        ready_ = made < 0 ? 0 : static_cast<size_t>(made);
        at_ += used;
        next_ = 0;
    }

    static const size_t kUnits = 8192;
    const std::string& bytes_;
    size_t at_ = 0;  // in bytes_
    // decoded, waiting; filled afresh each time, never cleared first
    char16_t units_[kUnits];
    size_t ready_ = 0;  // units in units_
    size_t next_ = 0;   // in units_, in bytes
    XMLFilePos delivered_ = 0;
};

class Cp932Input : public X::InputSource {
public:
    Cp932Input(const std::string& bytes, const XMLCh* systemId) : X::InputSource(systemId), bytes_(bytes) {}
    X::BinInputStream* makeStream() const override { return new Cp932Stream(bytes_); }

private:
    const std::string& bytes_;
};

const XMLCh* nativeUtf16Name() {
    const uint16_t probe = 1;
    unsigned char first;
    std::memcpy(&first, &probe, 1);
    return first == 1 ? X::XMLUni::fgUTF16LEncodingString : X::XMLUni::fgUTF16BEncodingString;
}

}  // namespace

bool isShiftJisName(const std::string& encoding) {
    static const char* const names[] = {"SHIFT_JIS", "SHIFT-JIS", "SJIS", "X-SJIS", "MS_KANJI", "CSSHIFTJIS",
                                        "WINDOWS-31J", "CSWINDOWS31J", "CP932", "MS932", "X-MS-CP932",
                                        "WINDOWS-932", "IBM-943", "IBM943"};
    std::string u = upper(encoding);
    for (const char* name : names)
        if (u == name) return true;
    return false;
}

bool XmlSource::prepare(std::string bytes, bool defaultShiftJis, XMLERROR_TYPE& error) {
    bytes_ = std::move(bytes);
    wide_.clear();
    decoded_ = false;
    streamed_ = false;

    utf8Bom_ = bytes_.compare(0, 3, "\xEF\xBB\xBF") == 0;
    bool utf16Bom = bytes_.compare(0, 2, "\xFF\xFE") == 0 || bytes_.compare(0, 2, "\xFE\xFF") == 0;
    declared_ = utf16Bom ? std::string() : sniffEncoding(bytes_, utf8Bom_ ? 3 : 0);

    size_t lf = bytes_.find('\n');
    crlf_ = lf == std::string::npos || (lf >= 1 && bytes_[lf - 1] == '\r') ||
            (lf >= 2 && bytes_[lf - 1] == '\0' && bytes_[lf - 2] == '\r');

    bool shiftJis = !utf8Bom_ && !utf16Bom && (declared_.empty() ? defaultShiftJis : isShiftJisName(declared_));
    if (!shiftJis) return true;
    // The parser reads the text decoded a piece at a time; it is checked and measured whole
    // first, so that a bad byte is reported before parsing and the limits know its length.
    streamed_ = true;
    units_ = 0;
    char16_t scratch[4096];
    for (size_t at = 0; at < bytes_.size();) {
        size_t used = 0;
        long made = rz::decodeCp932Part(bytes_.data() + at, bytes_.size() - at, scratch, std::size(scratch), used);
        if (made < 0) {
            streamed_ = false;
            break;
        }
        at += used;
        units_ += static_cast<size_t>(made);
    }
    if (!streamed_) {
        // a fault, or a text that converts only whole
        if (!rz::cp932ToUtf16(bytes_, wide_)) {
            error.message = "invalid byte sequence for the encoding " + (declared_.empty() ? "Shift_JIS" : declared_);
            locateBadByte(bytes_, error.line, error.column);
            return false;
        }
        std::string().swap(bytes_);
    }
    decoded_ = true;
    return true;
}

std::unique_ptr<X::InputSource> XmlSource::inputSource(const std::u16string& systemId) const {
    static const XMLByte nothing = 0;
    if (streamed_) {
        auto decoding = std::make_unique<Cp932Input>(bytes_, systemId.c_str());
        // A forced encoding makes the parser ignore the one the declaration names.
        decoding->setEncoding(nativeUtf16Name());
        return decoding;
    }
    std::unique_ptr<X::MemBufInputSource> source;
    if (shiftJis()) {
        const XMLByte* data = wide_.empty() ? &nothing : reinterpret_cast<const XMLByte*>(wide_.data());
        source.reset(new X::MemBufInputSource(data, wide_.size() * sizeof(char16_t), systemId.c_str(), false));
        source->setCopyBufToStream(false);  // the text outlives the parse
        // A forced encoding makes the parser ignore the one the declaration names.
        source->setEncoding(nativeUtf16Name());
    } else {
        const XMLByte* data = bytes_.empty() ? &nothing : reinterpret_cast<const XMLByte*>(bytes_.data());
        source.reset(new X::MemBufInputSource(data, bytes_.size(), systemId.c_str(), false));
        source->setCopyBufToStream(false);
    }
    return source;
}

}  // namespace quenta
