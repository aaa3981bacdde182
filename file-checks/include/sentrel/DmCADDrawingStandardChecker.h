// The drafting-standard check of an ordering-documents drawing through the outside CAD checker.
// A class of its own beside CADDrawingStandardChecker with the same members and virtual order:
// every responsible party counts, no data-check filter and no client edition, progress and
// failures go to the ordering-documents logs instead of "注意" reports, and findings of every
// kind are reported as "エラー". No factory makes it: rule packs construct it.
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

private:
    IRoroz* target() const;
    sentrel::RedSettingSteps redSettingSteps() const;
};
