// The client CAD naming check (check 102): a drawing pack's naming check (the template's base),
// with the adjustment number (整理番号) of a name required to hold a digit 1 to 9, or for a drawing
// of construction type (対象工種) "100" a digit or capital letter. A drawing without a readable
// construction-type item fails every name. Later client packs instantiate the template over their
// generation's naming check, whose own rule for the name then follows.
#pragma once

#include <skizzob/CADNamingChecker0300.h>

#include <moldo/CheckerSupport.h>

#include <garnox/RorozXmlData.h>
#include <win32/module.h>

#include <map>
#include <string>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

// The client rule for the adjustment number of a drawing whose construction type is held by
// `element` of `drawing`; false without either.
RZ_EXPORT bool adjustNumberPasses(RorozXmlData* drawing, const std::string& element, const std::string& adjustNo);

template <class Base>
class VeskCADNamingChecker : public Base {
public:
    VeskCADNamingChecker(IRule* rule, CheckErrReporter* reporter) : Base(rule, reporter) {}

protected:
    bool check_CADNamingRule(const std::string& name) const override {
        std::map<std::string, std::string> fields;
        if (!this->DrawAnalysisStr(name, fields)) return false;
        if (!check_AdjustNoNamingRule(fields["整理番号"])) return false;
        return Base::check_CADNamingRule(name);
    }
    virtual bool check_AdjustNoNamingRule(const std::string& adjustNo) const {
        const unsigned int drawingKind = 3003;
        const unsigned int constructionType = 1211;
        if (this->getSchemaMasterOperator() == nullptr) return false;
        return adjustNumberPasses(moldo::xmlDataOf(this->m_current),
                                  this->m_masters.elementName(drawingKind, constructionType), adjustNo);
    }
};

class RZ_EXPORT CADNamingChecker_Vesk : public VeskCADNamingChecker<mlit_doboku_sekkei_drawing_H16_06::CADNamingChecker0300> {
public:
    CADNamingChecker_Vesk(IRule* rule, CheckErrReporter* reporter);
    ~CADNamingChecker_Vesk() override;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
