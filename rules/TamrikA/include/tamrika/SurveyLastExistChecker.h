// Last check 105 of the survey agency variant: what the survey management file declares against
// what was delivered. Check type "F": each survey-result block of a targeted management file
// declares a division folder, the result class folder below it and a folder below that (missing
// names are "「データ未入力」"); each declared path must be among the paths of that level that the
// survey information records record in their "比較対象項目名" elements (compared without regard to
// case; a level they record nothing for is not compared). Missing ones are reported against the
// management file: Evaluation::Error, "測量固有チェック" of getCheckID ("5"), formatted with the file's
// name, the level's element, the path and the wordings of kinds 2 and 3. "OTHRS" result classes
// are skipped here. Check type "X": the values of the row's element chain name nested folders
// below "SURVEY" that some medium must hold; the first missing level is reported ("2" with its
// name) and ends the chain. Later packs derive from it: its virtual order and members are theirs.
#pragma once

#include <axiomet/IDataLastChecker.h>
#include <win32/module.h>

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

class CheckerItems;
class SchemaMasterOperator;
class StructMasterOperator;
class XmlDOMDocument;
class Xcs270XmlNode;

namespace maff_doboku_sekkei_survey_depend_H15_09 {

class RZ_EXPORT SurveyLastExistChecker : public IDataLastChecker {
public:
    // A declared or recorded folder: its level (0 division, 1 result class, 2 below it) and path.
    typedef std::pair<const unsigned, std::string> Entry;

    SurveyLastExistChecker(IRule* rule, CheckErrReporter* reporter);
    ~SurveyLastExistChecker() override;

    // Nothing; the targets are examined by action.
    bool check(IRoroz* object) const override;
    // Every targeted row of every target by its check type; true. BrumeException without the
    // control-XML, hierarchy or work-area manager.
    bool action() const override;

protected:
    // Collects the recorded paths and compares (type "F" after the management files).
    virtual bool checkCompareSuveyInfo() const;
    // Collects the declarations of one management file.
    virtual bool checkCompareSuveyInfo(IRoroz* target) const;
    virtual bool checkMain() const;
    // Check type "X" on one record.
    virtual bool CompareFolderPathCheck(IRoroz* target) const;
    virtual bool setSeikaInfoList(Xcs270XmlNode& block) const;
    virtual bool setSurveyInfoMap(const std::string& path) const;
    virtual std::string getTargetChildVaule(Xcs270XmlNode& node) const;
    // A result class "OTHRS" (level 1, any letter case).
    virtual bool isOutsideData(const Entry& entry) const;
    virtual bool isOutsideDataNoCheck(const Entry& entry) const;
    virtual void loggingSurveyCompareError(const Entry& entry) const;
    virtual std::string getErrTargetElm(unsigned level) const;
    virtual std::string getErrMsgFormat(const std::string& element, const std::string& path) const;
    // The message number of the "F" findings.
    virtual std::string getCheckID() const;
    virtual SchemaMasterOperator* getSchemaMasterOperator() const;
    virtual StructMasterOperator* getStructMasterOperator() const;
    // Joined, every "\" made "/".
    virtual std::string getJoinPath(const std::string& first, const std::string& second) const;
    virtual std::string getUnderLevelFolderName(const std::string& path) const;

    // The steps later packs' check types share. Each targeted row of each target with its check
    // type, m_pCurItems set to the row.
    void forEachTargetRow(const std::function<void(IRoroz* target, const std::string& type)>& run) const;
    // The management file of a target with the control-file role, m_pCurRoroz then set to the
    // target; null without. BrumeException without the control-XML manager.
    XmlDOMDocument* managementDocument(IRoroz* target) const;
    // Each survey-result block of the target's management file; false (nothing visited) without
    // management file or schema master.
    bool forEachResultBlock(IRoroz* target, const std::function<void(Xcs270XmlNode& block)>& visit) const;
    // Each element at or below `top` named `name` (any letter case), in document order.
    static void forEachElementNamed(const Xcs270XmlNode& top, const std::string& name,
                                    const std::function<void(Xcs270XmlNode& element)>& visit);

    mutable CheckerItems* m_pCurItems = nullptr;
    // One record per result block: level to declared path.
    mutable std::list<std::map<unsigned, std::string>> m_seikaInfoList;
    // Level to the recorded paths, each once, in order of discovery.
    mutable std::map<unsigned, std::deque<std::string>> m_surveyInfoMap;
    mutable std::unique_ptr<SchemaMasterOperator> m_pSchemaOpe;
    mutable std::unique_ptr<StructMasterOperator> m_pStructOpe;
    mutable IRoroz* m_pCurRoroz = nullptr;

private:
    // The recorded paths again: exactly (views of m_surveyInfoMap's texts, which never move), and
    // upper-cased for the comparison without case.
    mutable std::map<unsigned, std::unordered_set<std::string_view>> m_recorded;
    mutable std::map<unsigned, std::unordered_set<std::string>> m_recordedUpper;
    mutable bool m_schemaTried = false;
    mutable bool m_structTried = false;
};

}  // namespace maff_doboku_sekkei_survey_depend_H15_09
