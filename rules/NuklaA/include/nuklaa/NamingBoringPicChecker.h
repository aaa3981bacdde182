// Check id 3 of the core photographs: the engine's naming checks, and before them the boring serial
// number in a photograph's name: the four digits after its first character (D or R) must read as
// the "ボーリング連番" of the boring record the photograph is related to. Its finding is the fixed
// text below, Evaluation::Error, an XML-contents report naming the item and the file name. The fixed parts of
// a name are looked for over every row of the check: the first row with a rule that the name meets
// is the row whose changeable parts the engine then tests.
#pragma once

#include <moldo/NamingChecker.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

class RZ_EXPORT NamingBoringPicChecker : public NamingChecker {
public:
    NamingBoringPicChecker(IRule* rule, CheckErrReporter* reporter);
    ~NamingBoringPicChecker() override;

    // False at once when a targeted object has no record; otherwise false when a name failed here
    // or in the engine's check.
    bool check(IRoroz* object) const override;

protected:
    bool checkFixedString(const std::string& name) const override;
    // True without a relation, a related boring record or its record.
    bool checkPicFileName(IRoroz* object, const std::string& fileName) const;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
