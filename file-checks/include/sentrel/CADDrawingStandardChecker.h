// The disk-last checker of one delivered CAD drawing against the CAD drafting standard (check
// 1004): the setting files for the outside checker, its run through CZamberBaseCmd, the result
// file turned into Evaluation::Error/Evaluation::Warning reports, the item groups it did not examine as one Evaluation::Info report.
// In the client edition the drawing is checked by the SXF library's layer check instead. Rule
// packs derive from this class: its members and the order of its virtual operations are fixed.
#pragma once

#include <sentrel/RedSettingSteps.h>

#include <moldo/IDataDiskLastCheckerImpl.h>

#include <brume/MasterItem.h>

#include <mfc/collections.h>

#include <cstdint>
#include <cstdio>
#include <list>
#include <map>
#include <string>

namespace sentrel {
template <class Checker>
class CADCheckerMembers;
}  // namespace sentrel

class CADDefMasterOperator;
class CZamberResult;
class CZamberTableResult;

class CADDrawingStandardChecker : public IDataDiskLastCheckerImpl {
public:
    // Answers of createRedSettingFile and getCommonConstKind.
    enum RED_SETTING_CREATE_RET { RED_NOT_MADE = 0, RED_CHECK = 1, RED_FINISHED = 2, RED_OUTSIDE_KINDS = 3 };
    // The kinds of CAD finding, in the order the result file's tables are walked.
    enum CADCHECK_KEY {
        CK_PAPER, CK_FRAME, CK_LAYER, CK_DEPENDLAYER, CK_LINETYPE, CK_LINEWIDTH, CK_LINEWIDTHCOUNT,
        CK_LINEWIDTHRATE, CK_STRINGSIZE, CK_STRINGCODE, CK_STRINGSYLLABARY, CK_FONT, CK_STRINGASC, CK_RASTER,
        CK_LINECHK, CK_SXFLAYERNAME, CK_SXFOUTOFPAPER, CK_SXFOVERLAP, CK_SXFSHORTVECTOR, CK_SXFBACKCOLOR,
        CK_SXFTEXTLAYOUT, CK_SXFCOLOR, CK_SXFMUKI, CK_SXFVERSION, CK_SXFLINETYPE, CK_ORDERLAYER, CK_USESHEET
    };

    // BrumeException when the active product has no work area.
    CADDrawingStandardChecker(IRule* rule, CheckErrReporter* reporter);
    ~CADDrawingStandardChecker() override;

    // Always true; what became of the drawing is in the reports and the return value.
    bool check(IRoroz* object) const override;
    uint32_t getExpectTime() override;

protected:
    friend class sentrel::CADCheckerMembers<CADDrawingStandardChecker>;

#include <sentrel/CADCheckerVirtuals.inc>

    // Level Evaluation::Warning.
    bool createReport_FileContentsH(const std::string& message) const;

    mutable std::string drawFileName;
    mutable CADDefMasterOperator* cadDefMasterOperator;
    bool isCheckerVersion3;
    bool isCheckerTypeHG;
    bool isVeskEdition;

private:
    bool checkVesk(IRoroz* object) const;
    // The roles, the file and the format: true when the check ends here (return value and reports
    // made); otherwise the drawing path and the structure parent id of its kind (-1 unknown).
    bool endsBeforeCheck(IRoroz* object, std::string& drawing, int& parent) const;
};
