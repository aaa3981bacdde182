// The soil tests' reader of unlisted files of December 2008: June 2004's with this edition's data-sheet
// DTD names.
#pragma once

#include <pedrelb/IrregularImageReader.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT IrregularImageReader : public mlit_doboku_kouji_BORING_TEST_H16_06::IrregularImageReader {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;

protected:
    std::string getBoringTestIndDtdFileName() override;
    std::string getBoringTestGrpDtdFileName() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
