// The CAD naming check (102) of the drawing management file of March 2017: the June 2004 pack's,
// where a CAD file name is eight characters by the naming rule and then its extension, or "-"
// and a free part of at most 104 bytes before it; with such a part the whole name may hold no
// half-width lower-case letter or katakana and no full-width digit or Latin letter ("1", 注意).
// The 8.3 test ("2", エラー) asks for one "." after at least eight bytes and at most four after it.
#pragma once

#include <skizzob/CADNamingChecker0300.h>

namespace mlit_doboku_sekkei_drawing_H29_03 {

class RZ_EXPORT CADNamingChecker0403 : public mlit_doboku_sekkei_drawing_H16_06::CADNamingChecker0300 {
public:
    CADNamingChecker0403(IRule* rule, CheckErrReporter* reporter);
    ~CADNamingChecker0403() override;

protected:
    bool check83Format(const std::string& name) const override;
    bool check_CADNamingRule(const std::string& name) const override;
};

}  // namespace mlit_doboku_sekkei_drawing_H29_03
