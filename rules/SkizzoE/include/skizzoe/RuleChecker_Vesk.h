// The client check factory of the drawing packs: a drawing pack's factory (the template's base)
// whose whole check of a management file is skipped when the client pair master lists the rule's
// control name under "NoneTarget", with the client checkers: CAD file names with the adjustment
// number (102, run by the naming switch 3), drawing names (128, always run), overlaps with the
// client drawings (1) and extensions with the image folder (11). Later client packs instantiate
// the template over their generation's factory with their own classes of the client checks.
#pragma once

#include <skizzob/RuleChecker.h>
#include <skizzoe/CADNamingChecker_Vesk.h>
#include <skizzoe/ExtensionDrawingChecker.h>
#include <skizzoe/OverlapDrawingChecker.h>
#include <skizzoe/ZumenNameChecker.h>

#include <rulepack/ClientScope.h>

#include <moldo/CheckerSupport.h>

#include <axiomet/AbstractIRule.h>
#include <garnox/RorozXmlData.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

template <class Base, class Naming = CADNamingChecker_Vesk, class DrawingName = ZumenNameChecker,
          class Extension = ExtensionDrawingChecker>
class VeskRuleChecker : public Base {
public:
    explicit VeskRuleChecker(IRule* rule) : Base(rule) {}

    // True at once, with nothing checked, for a rule out of the client scope.
    bool action() override {
        if (!IsValidateVesk()) return true;
        return RuleCheckerImpl::action();
    }
    using Base::action;

    void setIRoroz(IRoroz* target) override {
        m_target = target;
        Base::setIRoroz(target);
    }

    // True when the client checks apply to the rule; the pair master is read once for the objects
    // of a management file in a reading.
    virtual bool IsValidateVesk() {
        AbstractIRule* rule = this->getRule();
        RorozXmlData* data = moldo::xmlDataOf(m_target);
        return !rz::pack::isNoneTarget(rule == nullptr ? std::string() : rule->getControlName(),
                                       data == nullptr ? nullptr : data->getControlFile());
    }

protected:
    // BrumeException without a work-area manager.
    bool isExecuteChecker(uint32_t checkID) override {
        switch (checkID) {
            case 102: return RuleCheckerImpl::isExecuteChecker(3);
            case 128: return true;
            default: return Base::isExecuteChecker(checkID);
        }
    }
    IDataChecker* createCommonDataChecker(uint32_t checkID) override {
        switch (checkID) {
            case 102: return this->template withOwnReporter<Naming>();
            case 128: return this->template withOwnReporter<DrawingName>();
            default: return Base::createCommonDataChecker(checkID);
        }
    }
    IDataLastChecker* createLastChecker(uint32_t checkID) override {
        IDataLastChecker* checker = nullptr;
        switch (checkID) {
            case 1: checker = this->template withOwnReporter<OverlapDrawingChecker>(); break;
            case 11: checker = this->template withOwnReporter<Extension>(); break;
            default: break;
        }
        return checker != nullptr ? checker : Base::createLastChecker(checkID);
    }

private:
    IRoroz* m_target = nullptr;
};

class RZ_EXPORT RuleChecker_Vesk : public VeskRuleChecker<mlit_doboku_sekkei_drawing_H16_06::RuleChecker> {
public:
    explicit RuleChecker_Vesk(IRule* rule);
    ~RuleChecker_Vesk() override;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
