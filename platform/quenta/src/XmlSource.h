// The bytes of an XML file (or external DTD) prepared for the parser. Shift_JIS texts are
// decoded here with the program's own CP932 table, so that the parser's strings and the
// callers' CP932 strings always convert into each other (a piece at a time as the parser reads
// them); every other encoding is left to the parser.
#pragma once

#include <quenta/XMLERROR_TYPE.h>

#include <xercesc/sax/InputSource.hpp>

#include <memory>
#include <string>

namespace quenta {

// True for the names of the Shift_JIS family (Shift_JIS, Windows-31J, CP932, ...).
bool isShiftJisName(const std::string& encoding);

class XmlSource {
public:
    // Prepares `bytes` (taken over). A declaration naming a Shift_JIS encoding, or none when
    // `defaultShiftJis` is set and the text has no byte order mark, decodes as CP932. False with
    // `error` set when the bytes are not valid CP932.
    bool prepare(std::string bytes, bool defaultShiftJis, XMLERROR_TYPE& error);

    // The encoding named by the XML or text declaration; empty when none.
    const std::string& declaredEncoding() const { return declared_; }
    bool shiftJis() const { return decoded_; }
    bool utf8Bom() const { return utf8Bom_; }
    // The line ends of the text: true when its first line break is CR LF (or it has none).
    bool crlf() const { return crlf_; }
    // The length of the prepared input: characters once decoded, bytes otherwise.
    size_t size() const { return decoded_ ? (streamed_ ? units_ : wide_.size()) : bytes_.size(); }

    // An input source over the prepared text; valid while this object lives.
    std::unique_ptr<XERCES_CPP_NAMESPACE::InputSource> inputSource(const std::u16string& systemId) const;

private:
    std::string bytes_;
    std::u16string wide_;  // the decoded text, where it is not decoded as the parser reads
    size_t units_ = 0;     // its length where it is
    std::string declared_;
    bool decoded_ = false;
    bool streamed_ = false;
    bool utf8Bom_ = false;
    bool crlf_ = true;
};

}  // namespace quenta
