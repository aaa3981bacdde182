// The client CAD naming check (check 102): SkizzoB's, with the adjustment number (整理番号) of a
// name required to hold a digit 1 to 9, or for a drawing of construction type (対象工種) "100" a
// digit or capital letter. A drawing without a readable construction-type item fails every name.
#pragma once

#include <skizzob/CADNamingChecker0300.h>

#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

class RZ_EXPORT CADNamingChecker_Vesk : public mlit_doboku_sekkei_drawing_H16_06::CADNamingChecker0300 {
public:
    CADNamingChecker_Vesk(IRule* rule, CheckErrReporter* reporter);
    ~CADNamingChecker_Vesk() override;

protected:
    bool check_CADNamingRule(const std::string& name) const override;
    virtual bool check_AdjustNoNamingRule(const std::string& adjustNo) const;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
