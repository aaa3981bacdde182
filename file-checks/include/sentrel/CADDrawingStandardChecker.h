// The disk-last checker of one delivered CAD drawing against the CAD drafting standard (check
// 1004): the setting files for the outside checker, its run through CZamberBaseCmd, the result
// file turned into "エラー"/"注意" reports, the item groups it did not examine as one "情報" report.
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
    virtual RED_SETTING_CREATE_RET createRedSettingFile(const std::string& settingFile, const std::string& drawing) const;
    virtual bool createDataCheckResult(FILE* file) const;
    virtual bool createDataCheckResult(const std::string& path) const;
    virtual bool loadTemplate2(const std::string& path, const std::string& lifeCycle,
                               std::map<std::string, std::string>& found) const;
    virtual bool isCADFile() const;
    virtual std::string getDrawName(const std::string& classPath) const;
    virtual std::string getDrawKind() const;
    virtual std::string getCADsStandardName(const std::string& kind) const;
    virtual unsigned int getLayerTemplateList(const std::string& number, const std::string& drawKind,
                                              std::list<MasterItem>& names) const;
    virtual RED_SETTING_CREATE_RET getCommonConstKind(std::list<std::string>& kinds) const;
    virtual std::string getLayerName(const std::string& message) const;
    virtual bool isSkipLayer(const std::string& layer) const;
    virtual std::string getLayerRootPath() const;
    virtual CStringArray* getTemplateInfo(const std::string& settingFile) const;
    // Level "エラー"; the second argument is not used.
    virtual bool createReport_FileContents(const std::string& message, const std::string& level) const;
    virtual bool createCADCheckResult(const CZamberResult& result, CADCHECK_KEY key) const;
    virtual CZamberTableResult* getTableResult(const CZamberResult& result, uint32_t page, CADCHECK_KEY key) const;
    virtual bool createCADCheckReport(const std::string& message, CADCHECK_KEY key) const;
    virtual bool createCADCheckReport_Paper(const std::string& message) const;
    virtual bool createCADCheckReport_Frame(const std::string& message) const;
    virtual bool createCADCheckReport_Layer(const std::string& message) const;
    virtual bool createCADCheckReport_DependLayer(const std::string& message) const;
    virtual bool createCADCheckReport_LineType(const std::string& message) const;
    virtual bool createCADCheckReport_LineWidth(const std::string& message) const;
    virtual bool createCADCheckReport_LineWidthCount(const std::string& message) const;
    virtual bool createCADCheckReport_LineWidthRate(const std::string& message) const;
    virtual bool createCADCheckReport_StringSize(const std::string& message) const;
    virtual bool createCADCheckReport_StringCode(const std::string& message) const;
    virtual bool createCADCheckReport_StringSyllabary(const std::string& message) const;
    virtual bool createCADCheckReport_Font(const std::string& message) const;
    virtual bool createCADCheckReport_StringAsc(const std::string& message) const;
    virtual bool createCADCheckReport_Raster(const std::string& message) const;
    virtual bool createCADCheckReport_LineChk(const std::string& message) const;
    virtual bool createCADCheckReport_SxfLayerName(const std::string& message) const;
    virtual bool createCADCheckReport_SxfOutofPaper(const std::string& message) const;
    virtual bool createCADCheckReport_SxfOverlap(const std::string& message) const;
    virtual bool createCADCheckReport_SxfShortVector(const std::string& message) const;
    virtual bool createCADCheckReport_SxfBackColor(const std::string& message) const;
    virtual bool createCADCheckReport_SxfTextLayout(const std::string& message) const;
    virtual bool createCADCheckReport_SxfColor(const std::string& message) const;
    virtual bool createCADCheckReport_SxfMuki(const std::string& message) const;
    virtual bool createCADCheckReport_SxfVersion(const std::string& message) const;
    virtual bool createCADCheckReport_SxfLineType(const std::string& message) const;
    virtual bool createCADCheckReport_OrderLayer(const std::string& message) const;
    virtual bool createCADCheckReport_UseSheet(const std::string& message) const;
    virtual std::string checkFormat(std::string fileName) const;
    virtual bool replacePathSeparator(const std::string& path, const char& separator, std::string& out,
                                      const std::string& newSeparator) const;
    virtual CADDefMasterOperator* getCADDefMasterOperator() const;

    // Level "注意".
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
    IRoroz* target() const;
    sentrel::RedSettingSteps redSettingSteps() const;
};
