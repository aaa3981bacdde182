// Check id 3 of the boring logs: the engine's naming checks, and before them the boring serial
// number in a file name: the four digits after the prefix of a boring data file (BEDnnnn, kind
// 5005) or of a columnar section (BRGnnnn, related to its boring record) must read as the record's
// "ボーリング連番". Its findings carry the fixed texts below, Evaluation::Error, as XML-contents reports
// naming the item and the file name.
#pragma once

#include <moldo/NamingChecker.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_BORING_H15_07 {

class RZ_EXPORT BoringNamingChecker : public NamingChecker {
public:
    BoringNamingChecker(IRule* rule, CheckErrReporter* reporter);
    ~BoringNamingChecker() override;

    // False at once when a targeted object has no record; otherwise what the engine's check gives.
    bool check(IRoroz* object) const override;

protected:
    // True without a record; else the name's characters 4 to 7 against the record's serial number.
    bool checkNameBoringDataFile(IRoroz* object, const std::string& fileName) const;
    // True without a relation, a related boring record or its record; else as above.
    bool checkNameChujyozuFile(IRoroz* object, const std::string& fileName) const;
};

}  // namespace mlit_doboku_sekkei_BORING_H15_07
