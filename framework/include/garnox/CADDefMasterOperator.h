// The CAD definition master, of the common record layout: the work-type classes in three levels,
// the drawing kinds and their layer-template stems. The outside CAD checker's version, read
// once from its CheckData.ini (section "Root", key "Version", "2.00" when unreadable), decides
// the form of the layer-template patterns: above 2.99 "*.LTC", otherwise "*.BFC" in a folder.
// Always read-only; construction throws BrumeException when the product has no work area
// manager (7).
#pragma once

#include <garnox/CommonMasterOperator.h>

#include <brume/MasterData.h>
#include <brume/MasterItem.h>

#include <list>
#include <string>
#include <vector>

class IMaster;

class CADDefMasterOperator : public CommonMasterOperator {
public:
    static const std::string CAD_DRAWINGSTD_CLASS;
    static const std::string CAD_HIGHER_CLASS;
    static const std::string CAD_MIDDLE_CLASS;
    static const std::string CAD_CONST_KIND;
    static const std::string CAD_DRAWING_KIND;
    static const std::string CAD_CHECK_TARGET;
    static const std::string LAYERTEYPLATE_LIFECYCLE_KEY;

    // The life-cycle phases "測量（S）", "設計（D）", "施工（C）" and "維持管理（M）".
    enum LIFE_CYCLE {
        LIFE_CYCLE_SURVEY = 1,
        LIFE_CYCLE_DESIGN = 2,
        LIFE_CYCLE_CONSTRUCTION = 3,
        LIFE_CYCLE_MAINTENANCE = 4,
    };

    explicit CADDefMasterOperator(IMaster* master);
    CADDefMasterOperator(const CADDefMasterOperator&) = delete;
    CADDefMasterOperator& operator=(const CADDefMasterOperator&) = delete;
    ~CADDefMasterOperator() override;

    // The phase name, "/" and the class path; empty for a value outside the four phases.
    virtual std::string getClassPath(const std::string& kind, const std::string& value, const LIFE_CYCLE& lifeCycle);
    // The parent classes and the value joined by "/" (a major class is its value alone).
    virtual std::string getClassPath(const std::string& kind, const std::string& value);
    // "データ" of the first work type whose first condition is `condition`; `second` receives
    // that record's second condition (empty when it has none) and is left alone when no
    // record matches.
    virtual std::string getConstKindNumber(const std::string& condition, std::string& second);
    virtual std::string getConstKindNumber(const std::string& condition);
    // Appends the values of the drawing kinds listed under the condition (their first
    // condition), each text once; answers the list's size afterwards.
    virtual unsigned int getDrawingKind(const std::string& condition, std::list<MasterItem>& kinds);
    // Appends the drawing-kind records that carry the condition; answers how many were appended.
    virtual unsigned int getDrawingKind(const std::string& condition, std::vector<MasterData>& records);
    // Replaces `patterns` with the layer-template file patterns of the drawing kind; answers
    // their number.
    virtual unsigned int getLayerTemplateList(const std::string& condition, const std::string& drawingKind,
                                              std::list<MasterItem>& patterns);
    // Appends the four phase names in order; answers the list's size afterwards.
    virtual unsigned int getLifeCycleList(std::list<std::string>& phases);

private:
    bool m_bNewChecker;
};
