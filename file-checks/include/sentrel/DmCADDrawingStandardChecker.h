// The drafting-standard check of an ordering-documents drawing through the outside CAD checker.
// A class of its own beside CADDrawingStandardChecker with the same members and virtual order:
// every responsible party counts, no data-check filter and no client edition, progress and
// failures go to the ordering-documents logs instead of Evaluation::Warning reports, and findings of every
// kind are reported as Evaluation::Error. No factory makes it: rule packs construct it.
#pragma once

#include <sentrel/CADDrawingStandardChecker.h>

class DmCADDrawingStandardChecker : public IDataDiskLastCheckerImpl {
public:
    typedef CADDrawingStandardChecker::RED_SETTING_CREATE_RET RED_SETTING_CREATE_RET;
    typedef CADDrawingStandardChecker::CADCHECK_KEY CADCHECK_KEY;

    // BrumeException when the active product has no work area.
    DmCADDrawingStandardChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmCADDrawingStandardChecker() override;

    // Always true; what became of the drawing is in the reports and the return value.
    bool check(IRoroz* object) const override;
    uint32_t getExpectTime() override;

protected:
    friend class sentrel::CADCheckerMembers<DmCADDrawingStandardChecker>;

#include <sentrel/CADCheckerVirtuals.inc>

    // Level Evaluation::Warning.
    bool createReport_FileContentsH(const std::string& message) const;

    mutable std::string drawFileName;
    mutable CADDefMasterOperator* cadDefMasterOperator;
    bool isCheckerVersion3;
    bool isCheckerTypeHG;
};
