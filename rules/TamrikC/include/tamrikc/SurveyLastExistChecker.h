// Last check 105 of the survey agency variant of edition H20_05: the checks of TamrikB's ("F",
// "X") and, by the row's "チェックタイプ", what the survey management file declares against what the
// survey data (6001) record and the medium holds. "測量固有チェック", unformatted, Evaluation::Error:
// "S" 7 (certificate recorded, not declared) and 8 (declared, not recorded); "G" 9 (schema,
// code-list or metadata file of no result block of its folder); "D" 10 (product specification
// named by survey data, not declared) and 11 (SPECP document no survey data name); "N" 12 (OTHRS
// group numbers not 1 to n); "R" 15 (document of no group) and 16 (serial out of place); "E" 14,
// 18, 20 to 24 (SXF version, unopenable drawing, attribute file, raster names, numbers and
// existence), after "整合チェック" 2 for a result file that no medium holds. Draftlink is loaded at the first drawing of "E" and freed when action ends; without
// it one log line and "E" alone is skipped. Types compare exactly.
#pragma once

#include <tamrikb/SurveyLastExistChecker.h>

#include <win32/module.h>

#include <list>
#include <map>
#include <memory>
#include <string>

namespace moldo {
class DraftlinkLibrary;
}

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

class RZ_EXPORT SurveyLastExistChecker : public mlit_doboku_sekkei_survey_depend_H16_06::SurveyLastExistChecker {
public:
    // Folder path to the declared file names; each map this class builds holds one entry.
    typedef std::list<std::map<std::string, std::list<std::string>>> DeclaredFiles;

    SurveyLastExistChecker(IRule* rule, CheckErrReporter* reporter);
    ~SurveyLastExistChecker() override;

    bool action() const override;

protected:
    // "S": the recorded entries of every survey-data object, then the comparison.
    virtual bool checkFindKenteiInfo() const;
    virtual bool checkFindKenteiInfo(IRoroz* target) const;
    virtual bool checkKenteiMain() const;
    virtual bool setKenteiFileList(Xcs270XmlNode& block) const;
    virtual bool setSurveyKenteiInfoMap(const std::string& entry) const;
    // "G".
    virtual bool checkRelateSurveyFileInfo(IRoroz* target) const;
    virtual bool checkRelateSurveyFileInfoMain() const;
    // "D": the comparison.
    virtual bool checkSpecpMain() const;
    virtual bool setSeikaFileInfoList(Xcs270XmlNode& block) const;
    // The text before the last "/"; the whole path without one.
    virtual std::string getParentFolderName(const std::string& path) const;
    virtual bool checkRelateSurveyFileInfoMainSub(DeclaredFiles related, DeclaredFiles results, std::string itemName,
                                                  std::string messageNo) const;
    // "D": the files the survey data name, then the comparison.
    virtual bool checkFindSurveyDocInfo() const;
    virtual bool checkFindSurveyDocInfo(IRoroz* target) const;
    virtual bool setSurveyDocFileList(Xcs270XmlNode& block) const;
    virtual bool setSurveySpecpInfoMap(Xcs270XmlNode& block) const;
    // "N": the group numbers of the collected names.
    virtual bool checkOthrsOyoOthrsRenban() const;
    virtual bool checkOthrsOyoOthrsRenban(IRoroz* target) const;
    virtual bool setOthrsOyoOthrsFileList(Xcs270XmlNode& record) const;
    // "E" on one drawing: at most one finding.
    virtual bool checkSxfVersion(IRoroz* target) const;
    // "E", first: false (and the finding) when the result file is on no medium.
    bool checkResultFileExists(IRoroz* target) const;
    // "R".
    virtual bool checkDocRenban(IRoroz* target) const;
    // Each 12-byte name's serial (bytes 6 to 8) against its position in the list; 0 passes.
    virtual bool checkRenban(std::list<std::string> names, std::string item) const;
    // "0" to "9", "A" to "Z" as 0 to 35; 9999 for anything else.
    virtual int Name2Num(std::string digit) const;

    mutable DeclaredFiles m_kenteiFileList;
    mutable std::list<std::string> m_surveyKenteiList;
    mutable IRoroz* m_pCurDataRoroz = nullptr;
    mutable std::string m_kenteiFolderPath;
    mutable DeclaredFiles m_seikaFileList;
    mutable DeclaredFiles m_xmlSchemaFileList;
    mutable DeclaredFiles m_codeListFileList;
    mutable DeclaredFiles m_metaDataFileList;
    mutable std::list<std::string> m_surveyDocFileList;
    mutable std::list<std::string> m_specpFileList;
    mutable std::list<std::string> m_othrsFileList;
    // Folders whose drawings' raster numbering has begun, one entry per such drawing.
    mutable std::list<int> m_sxfFolderIdList;
    mutable int m_rasterSerialNo = 0;
    mutable std::unique_ptr<moldo::DraftlinkLibrary> m_hSxfLibrary;

private:
    // The finding of a message number against the object.
    void report(IRoroz* object, const std::string& item, const std::string& content, const char* number) const;
    // Draftlink, loaded at the first call; null (logged once) when it cannot be.
    const moldo::DraftlinkLibrary* draftlink() const;

    // The objects that recorded each entry of m_surveyKenteiList and named each file of
    // m_specpFileList, in the same order: the findings about those entries go against them.
    mutable std::list<IRoroz*> m_kenteiRecorders;
    mutable std::list<IRoroz*> m_specpNamers;
    mutable bool m_sxfTried = false;
};

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
