// The client overlap check (check 1): SkizzoB's, where the check type "DRK" reports instead a
// value that is one of the drawing kinds of an added construction type (100 or more: "7" of
// "重複データチェック", file composition), and otherwise a drawing whose file name of 12 bytes has
// the adjustment number 5 or 6 while its added drawing kind (element 1218) is ED or SD: client
// message 20 of "重複データチェック" with the value (Evaluation::Error, XML contents).
#pragma once

#include <skizzob/OverlapDrawingChecker.h>

#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

class RZ_EXPORT OverlapDrawingChecker : public mlit_doboku_sekkei_drawing_H16_06::OverlapDrawingChecker {
public:
    OverlapDrawingChecker(IRule* rule, CheckErrReporter* reporter);
    ~OverlapDrawingChecker() override;

    // The construction type as the client test reads it: its leading digits, 0 without any, the
    // largest unsigned value for a run too long for it.
    static unsigned int constructionTypeNumber(const std::string& text);

protected:
    bool check_RuleOriginal(std::string type, IRoroz* object, const std::string& value,
                            const std::string& element) const override;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
