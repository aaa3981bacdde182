// The file-type rules of graph and sketch files from December 2008 on: a test-method sketch ("SH")
// has a six-byte base, two digits of its group and two of its number; every operation is static.
#pragma once

#include <pedrela/BoringCommonFunction.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT BoringCommonFunction0200 : public BoringCommonFunction {
public:
    enum EImageNameType {
        NAME_NUMBERED = 1,
        NAME_ZERO = 2,  // a sketch numbered "00"
    };

    BoringCommonFunction0200();
    ~BoringCommonFunction0200() override;

    // "GR" and four digits a graph; "SH" and four digits a sketch; else four bytes ending in two
    // digits a sketch; else neither (prefixes letter case significant).
    static EImageType getFileType(std::string fileName);
    // NAME_ZERO for a six-byte name whose fifth and sixth bytes are "00".
    static EImageNameType getSKFileTypeZero(std::string fileName);
    // IMAGE_SKETCH when the name is a six-byte numbered sketch name whose number is `number`
    // (two digits); IMAGE_NONE otherwise, and for a number beyond two digits. `nextName` is not used.
    static EImageType checkFileNaming(std::string fileName, std::string nextName, int number);
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
