// The fixed-value check of the drawing packs (check 5): the engine's, with the check type "SC",
// the facility code (施設コード) of 17 bytes: an orderer code of 8 bytes found in a line of the
// row's "発注者コード" list file, a water-system or route code of 5 bytes in a line of its "水系路線"
// list file, a code letter among its "固定データ" and a number of 3 half-width digits. The row's
// "例外" passes, letter case aside. A wrong code is one "5" (Evaluation::Error, category "固定データチェック")
// naming the whole value. The list files are read once in a reading; one that is missing is said
// once in a reading, in the system log, and lets its part pass.
#pragma once

#include <moldo/FixedDataChecker.h>

#include <win32/module.h>

#include <string>

class IRoroz;

namespace mlit_doboku_sekkei_drawing_H16_06 {

class RZ_EXPORT FixedDrawingDataChecker : public FixedDataChecker {
public:
    FixedDrawingDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~FixedDrawingDataChecker() override;

protected:
    // "SC" here; every other type the engine's.
    bool checkFixedDataCheck(IRoroz* object, const std::string& value, const std::string& type) const override;

    // Whether the value is a facility code of the row's lists (an empty value is).
    virtual bool check_SisetuCode(IRoroz* object, const std::string& value) const;
    // Reports the value; true.
    virtual bool createSisetuCodeErrMessage(IRoroz* object, const std::string& value) const;

    // The list files of the row being checked, relative to the master folder.
    mutable std::string m_ordererCodeFile;
    mutable std::string m_waterSystemFile;

private:
    // A part against a list file: true for a missing file.
    bool partInListFile(IRoroz* object, const std::string& part, const std::string& file) const;
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
