// The CAD drafting-standard check of the drawing management file of June 2004 (check 1004): the
// file-kind checks' checker, with the work type (対象工種) of the layer templates taken from the
// drawing's own record. A work type the standard does not define (100 or more and not in the CAD
// definition master, not a half-width number, or excluded for the guideline and guideline class by
// "conf/NOTCADCHECK_CONSTTYPE.XML") and an added drawing kind (追加図面種類-略語) without layer
// templates each leave the layer check out with one Evaluation::Info report that says why. Layers that the
// record names (追加レイヤ-名称) are passed over in the checker's result.
#pragma once

#include <rulepack/ConfMaster.h>
#include <rulepack/MasterOperators.h>

#include <sentrel/CADDrawingStandardChecker.h>

#include <win32/module.h>

#include <list>
#include <string>

namespace mlit_doboku_sekkei_drawing_H16_06 {

class RZ_EXPORT CADDrawingStandardChecker0300 : public CADDrawingStandardChecker {
public:
    CADDrawingStandardChecker0300(IRule* rule, CheckErrReporter* reporter);
    ~CADDrawingStandardChecker0300() override;

protected:
    // The base's name of the first call, whatever later calls ask.
    std::string getDrawName(const std::string& classPath) const override;
    // getKoushuData; with a work type, the keys (条件) of its CAD definition records in master order.
    RED_SETTING_CREATE_RET getCommonConstKind(std::list<std::string>& kinds) const override;
    // Whether the drawing's record lists the layer; a schema without the element is logged.
    bool isSkipLayer(const std::string& layer) const override;

    // RED_NOT_MADE when no work type can be read (or the CAD definition master is missing, which
    // is logged once in a reading), RED_CHECK with the work type (left empty when the record holds none),
    // RED_FINISHED when the layer check is left out with its Evaluation::Info report.
    virtual RED_SETTING_CREATE_RET getKoushuData(std::string& workType) const;
    // Whether the work type is one the standard defines and the CAD check does not exclude.
    // BrumeException without the rules factory or the work-area manager.
    virtual bool checkDataRange(const std::string& workType) const;
    // Whether the exclusion master reads; loaded once for the checker, an unreadable one said
    // once in a reading, in the system log (it then excludes nothing).
    virtual bool getNotCadCheckeConstTypeMst() const;

    mutable std::string m_drawName;
    mutable rz::pack::ConfMaster m_exclusions;
    rz::pack::MasterOperators m_masters;
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
