// The format check (4) of the agency's own guideline: the engine's, with the type "FKW", a WBS code
// Y-AAA-BBBBBB-CCCCC: not of that form 24; a part with another character than a capital or digit
// 25; part A missing from the facility list ("施設ファイル") or part B from the work list
// ("作業ファイル") 26; a serial that another value of the item has 27 (each value but the last of
// a serial). Messages of "書式チェック" from the client message master, evaluation Evaluation::Error.
#pragma once

#include <moldo/FormatChecker.h>
#include <win32/module.h>

#include <string>
#include <vector>

namespace mlit_doboku_sekkei_drawing_vesk_H19_04 {

class RZ_EXPORT FormatChecker_Vesk : public FormatChecker {
public:
    FormatChecker_Vesk(IRule* rule, CheckErrReporter* reporter);
    ~FormatChecker_Vesk() override;

    // Each value of a WBS code's form passes; the rest as the engine's.
    static bool check_WBSFormat(const std::string& value);
    static bool check_WBSPart(const std::string& part);

protected:
    bool checkOwnType(IRoroz* object, const std::string& type, const std::vector<std::string>& values,
                      CheckerItems& row, bool& passed) const override;

    virtual bool check_WBS(IRoroz* object, const std::string& value, const std::string& item) const;
    // True when no value of the item not yet taken has the serial; the first that has it is taken.
    virtual bool check_WBSSerial(IRoroz* object, const std::string& serial, const std::string& item) const;
    // Whether the text before the first comma of a line after the header holds the code; an empty
    // code or path lists everything.
    virtual bool check_WBSList(const std::string& code, const std::string& listPath) const;

    mutable std::vector<unsigned int> m_takenPositions;

private:
    // The report of message `number`; false when the client message master cannot be read.
    bool report(IRoroz* object, const std::string& value, const char* number, const std::string& second) const;
};

}  // namespace mlit_doboku_sekkei_drawing_vesk_H19_04
