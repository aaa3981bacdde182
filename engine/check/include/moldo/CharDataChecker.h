// The character questions of the management files' element rules, byte by byte on CP932 text:
// length, input type (the schema master's types 0 to 9), prohibited characters, the character
// classes, the 8.3 file-name form and the CCYY-MM-DD date form. No state; checkers, rule packs and
// the user interface call it through its virtual operations, whose order is their contract.
#pragma once

#include <string>

class CharDataChecker {
public:
    CharDataChecker();
    CharDataChecker(const CharDataChecker& other);
    CharDataChecker& operator=(const CharDataChecker& other);
    virtual ~CharDataChecker();

    // At most `maximum` bytes (a double-byte character counts 2).
    virtual bool CheckDataLenChar(const std::string& value, unsigned int maximum) const;
    // Type 0 passes everything, 1 to 9 call their predicate, any other type fails.
    virtual bool CheckDataExpChar(const std::string& value, unsigned int inputType) const;
    // False with the prohibited characters found in `result` ("X","Y",... in order, repeats kept;
    // a pair outside the code page followed by "(外字)"); true with "禁則文字は含まれていません。".
    // `allowFullWidthAlnum` lets the full-width digits and Latin letters pass.
    virtual bool CheckProhibitionChar(const std::string& value, std::string& result, bool allowFullWidthAlnum) const;
    // The classes; an empty value passes each of them.
    virtual bool CheckTypeHalfNum(const std::string& value) const;         // digits and "."
    virtual bool CheckTypeHalfNumChar(const std::string& value) const;     // single-byte text
    virtual bool CheckTypeHalfCharBig(const std::string& value) const;     // no lower case, no digits
    virtual bool CheckTypeHalfNumCharBig(const std::string& value) const;  // no lower case
    virtual bool CheckTypeHalfAllChar(const std::string& value) const;     // double-byte text only
    virtual bool CheckTypeAllCharButHalfNumChar(const std::string& value) const;
    virtual bool CheckTypeAllCharButHalfNumCharBig(const std::string& value) const;
    virtual bool CheckTypeAllCharExcludeNumChar(const std::string& value) const;
    virtual bool CheckTypeHalfNumHyphen(const std::string& value) const;  // digits, "." and "-"
    virtual bool CheckTypeHalfNumOnly(const std::string& value) const;    // digits
    // A "." in the name, a base before the first "." of at most 8 bytes and an extension after
    // the last "." of at most 4.
    virtual bool check83Format(const std::string& name) const;
    // CCYY-MM-DD in form (digits or "." where the digits stand; the values are not checked).
    virtual bool checkDataFormat(const std::string& value) const;

private:
    // False for the full-width digits and Latin letters.
    bool DuplicatedCodeCheck(unsigned char lead, unsigned char trail) const;
    // A two-byte code (lead byte in the low byte) as its two bytes.
    std::string WCharToMB(unsigned short code) const;
    std::string UCharToString(unsigned char byte) const;
    // Appends "item" to the comma-separated list.
    void AddString(std::string& list, const std::string& item) const;
};
