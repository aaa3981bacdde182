// Check id 3: names against the naming rules of a guideline, a folder or file name or the values
// of a record's element: the 8.3 form ("2"), the fixed parts of a "命名規則" (its upper-case letters
// and its first "_", "4") and its changeable parts (runs of a lower-case letter, each with a class
// code under a key named by its letters, "5"). Messages of category "命名チェック", evaluation
// Evaluation::Error. The rule language is also the CAD drawing-name check's; rule packs derive from it and
// call its class tests, so the order of the virtual operations is their contract.
#pragma once

#include <axiomet/IDataChecker.h>

#include <list>
#include <string>
#include <utility>

class CheckerItems;

class NamingChecker : public IDataChecker {
public:
    // One run of a rule: its letters and (position, length) in bytes.
    typedef std::list<std::pair<std::string, std::pair<int, int>>> ChgStringList;

    NamingChecker(IRule* rule, CheckErrReporter* reporter);
    ~NamingChecker() override;

    // True when no name failed. With check type "D" an empty value ends the check with true.
    bool check(IRoroz* object) const override;

    // The class tests of the changeable runs: a double-byte character fails each of them,
    // bytes 0x07-0x0D are skipped, and bytes outside 0x20-0x7E (half-width katakana among them)
    // pass. "N": not empty, digits and "." only.
    bool CheckTypeHalfNum(const std::string& text) const;
    // "C": no digits, no lower-case letters.
    bool CheckTypeHalfCharBig(const std::string& text) const;
    // "NC": no lower-case letters, and a text of two bytes or more that ends in a single-byte
    // character ends in a digit.
    bool CheckTypeHalfNumCharBig(const std::string& text) const;
    // "D": passes when `other` is empty; else no lower-case letters and, in a text of two bytes
    // or more, digits only from byte `other` on.
    bool CheckTypeHalfNumCharBigEx(const std::string& text, const std::string& other) const;
    // The first run of upper-case letters of the rule with its position and length; empty with
    // -1 and -1 when there is none.
    std::string getFixedString(const std::string& rule, int& position, int& length) const;

protected:
    // No "." passes; two or more fail; else at most 8 bytes before it and 4 after.
    virtual bool check83Format(const std::string& name) const;
    // The upper-case runs and the first "_" of one of the row's rules.
    virtual bool checkFixedString(const std::string& name) const;
    // The lower-case runs of the row's first rule against their class codes.
    virtual bool checkChgString(const std::string& name) const;
    // The runs of one letter case: every maximal sequence of one repeated letter.
    virtual ChgStringList getChgString(const std::string& rule, bool lowerCase) const;
    // The message step and the report; false when master 7 cannot be read.
    virtual bool OutputErrMsg_NamingChecker(IRoroz* object, const std::string& itemName, const std::string& value,
                                            const std::string& messageNumber) const;

    // The fixed-part test of checkFixedString; a run that begins beyond the end of the name
    // matches when `runBeyondEndMatches` (one that begins at its end always does).
    bool fixedPartsMatch(const std::string& name, bool runBeyondEndMatches) const;
    // The changeable-part test of checkChgString; the class code "D" is known when `withTypeD`,
    // else it passes like any unknown code.
    bool changeablePartsPass(const std::string& name, bool withTypeD) const;
    // The same test against the runs of `pattern`, with `other` as the argument of "D".
    bool changeablePartsPass(const std::string& name, const std::string& pattern, const std::string& other,
                             bool withTypeD) const;

    // The row being checked.
    mutable CheckerItems* m_pCheckerItems = nullptr;
};
