// The CAD naming check of the drawing management file of June 2004 (check 102): the engine's, with
// the drawing kind of a CAD file name ("1", Evaluation::Warning, category "CAD図面チェック") required to be one of
// the kinds the CAD definition master lists for the work type (対象工種) of the drawing's own
// record, letter case aside. A record without a usable work type (none, or not a half-width
// number) and a work type the master lists no kinds for let every kind through.
#pragma once

#include <rulepack/MasterOperators.h>

#include <moldo/CADNamingChecker.h>

#include <win32/module.h>

#include <string>

class CADDefMasterOperator;
class IRoroz;
class SchemaMasterOperator;

namespace mlit_doboku_sekkei_drawing_H16_06 {

class RZ_EXPORT CADNamingChecker0300 : public CADNamingChecker {
public:
    CADNamingChecker0300(IRule* rule, CheckErrReporter* reporter);
    ~CADNamingChecker0300() override;

    // The engine's check, with the object kept for the drawing-kind test.
    bool check(IRoroz* object) const override;

protected:
    // False when the CAD definition master cannot be read while the record has a work type.
    bool check_DrawingKindNamingRule(const std::string& drawingKind) const override;

    // Whether the work type may choose the kinds: a half-width number, of any size.
    virtual bool checkTargetKoushuNumRange(const std::string& workType) const;
    // The checked object's work type when it may choose the kinds; empty otherwise.
    virtual std::string getConditionKey() const;
    virtual CADDefMasterOperator* getCADDefMasterOperator() const;
    virtual SchemaMasterOperator* getSchemaMasterOperator() const;

    mutable IRoroz* m_current = nullptr;
    rz::pack::MasterOperators m_masters;
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
