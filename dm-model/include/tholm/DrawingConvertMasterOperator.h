// The drawing-conversion master (master 10, "drawconvertitem" records): pairs the guideline of a
// delivered management file with that of the ordering-documents management file ("発注図書"
// fields) and lists the index guideline keys of the pair. Queries compare byte for byte; an empty
// query field matches every record. Lists are appended to, never cleared.
#pragma once

#include <garnox/SPEC_INFO.h>

#include <brume/IMasterOperator.h>
#include <brume/MasterItem.h>

#include <list>
#include <vector>

class IMaster;

class DrawingConvertMasterOperator : public IMasterOperator {
public:
    static const char* const DCM_FILENAME;
    static const char* const DCM_DTD_FILENAME;
    static const char* const DCM_DTD_VERSION;
    static const char* const DCM_SPEC_CLASS;
    static const char* const DCM_SPEC_KEY;
    static const char* const DCM_CONTROL_NAME;
    static const char* const DCM_SPEC_NAME;
    static const char* const DCM_DRAW_FILENAME;
    static const char* const DCM_DRAW_DTD_FILENAME;
    static const char* const DCM_DRAW_DTD_VERSION;
    static const char* const DCM_DRAW_SPEC_CLASS;
    static const char* const DCM_DRAW_SPEC_KEY;
    static const char* const DCM_DRAW_CONTROL_NAME;
    static const char* const DCM_DRAW_SPEC_NAME;
    static const char* const DCM_INDEX_SPEC_KEY;

    // BrumeException for a missing or unloaded master, one that is not master 10, or, when
    // `editable`, one whose write lock another operator holds.
    DrawingConvertMasterOperator(IMaster* master, bool editable);
    DrawingConvertMasterOperator(const DrawingConvertMasterOperator&) = default;
    DrawingConvertMasterOperator& operator=(const DrawingConvertMasterOperator&) = delete;
    ~DrawingConvertMasterOperator() override;

    // The ordering-side guideline of the first record whose delivered side matches the query's
    // file, DTD file and version, class, key and guideline name: those six fields of `out` are
    // overwritten, the others kept. False when no record matches.
    virtual bool getSpecConvert(SPEC_INFO& query, SPEC_INFO& out);
    // As getSpecConvert with the control name compared and copied as well.
    virtual bool getSpecConvertEx(SPEC_INFO& query, SPEC_INFO& out);
    // Every distinct ordering-side guideline (six fields equal without regard to letter case
    // count as one; the first is kept); the list's size.
    virtual int getSpecInfoCreateList(std::vector<SPEC_INFO>& list);
    // The delivered side of every matching record; the list's size.
    virtual int getReadSpecInfo(std::vector<SPEC_INFO>& list, SPEC_INFO& query);
    // As getReadSpecInfo, the control name copied too (not compared).
    virtual int getReadSpecInfoEx(std::vector<SPEC_INFO>& list, SPEC_INFO& query);
    // The index guideline keys of the first record matching both sides (seven fields each); the
    // key list's size.
    virtual int getIndexSpec(std::list<MasterItem>& keys, SPEC_INFO& readQuery, SPEC_INFO& createQuery);
};
