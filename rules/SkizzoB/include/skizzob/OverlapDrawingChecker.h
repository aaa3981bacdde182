// The overlap check of the drawing packs (last check 1): the engine's, where a repeat ("R") of the
// work type (対象工種-数値) in the drawing management file's own record counts only the work
// types directly below its common information (共通情報), and with the check type "DRK": a drawing
// kind must be one the CAD definition master lists for the record's work type ("7", Evaluation::Error,
// category "重複データチェック", a file-composition report). Work types of 100 or more, the added
// ones, and negative ones are not checked; an empty kind fails without a report.
#pragma once

#include <rulepack/MasterOperators.h>

#include <moldo/OverlapChecker.h>

#include <win32/module.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

class IRoroz;
class RorozXmlData;
class SchemaMasterOperator;

namespace mlit_doboku_sekkei_drawing_H16_06 {

class RZ_EXPORT OverlapDrawingChecker : public OverlapChecker {
public:
    OverlapDrawingChecker(IRule* rule, CheckErrReporter* reporter);
    ~OverlapDrawingChecker() override;

protected:
    bool check_RuleOriginal(std::string type, IRoroz* object, const std::string& value,
                            const std::string& element) const override;
    unsigned int getElementValue(RorozXmlData* data, const std::string& type, const std::string& element,
                                 std::list<std::string>& values) const override;

    virtual SchemaMasterOperator* getSchemaMasterOperator() const;
    // The schema's name of the element id of the object kind; empty without one.
    std::string getTargetTagName(unsigned int kind, unsigned int element) const;

    rz::pack::MasterOperators m_masters;

private:
    mutable bool m_workTypeItemRead = false;
    mutable std::string m_workTypeItem;
    // the drawing kinds of the work type last asked
    mutable std::string m_kindsWorkType;
    mutable std::shared_ptr<const std::vector<std::string>> m_kinds;
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
