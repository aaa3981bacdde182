// The soil tests' reader of unlisted files of June 2004: July 2003's with this edition's data-sheet
// DTD names.
#pragma once

#include <pedrela/IrregularImageReader.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

class RZ_EXPORT IrregularImageReader : public mlit_doboku_kouji_BORING_TEST_H15_07::IrregularImageReader {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;

protected:
    std::string getBoringTestIndDtdFileName() override;
    std::string getBoringTestGrpDtdFileName() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
