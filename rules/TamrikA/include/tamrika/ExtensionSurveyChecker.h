// Last check 11 of the survey packs: every delivered file handed in must have an extension that
// the survey class master allows for its place (the division and result class folders of its
// parent record, the level-3 regulation of the related survey information record's sub-division)
// and for the data code of its name. A file that fails is reported once per row: Evaluation::Warning,
// "整合チェック" "1" with its folder on the medium and its extension.
#pragma once

#include <axiomet/IDataLastChecker.h>
#include <win32/module.h>

#include <functional>
#include <list>
#include <memory>
#include <string>

class CheckerItems;
class MasterItem;
class SurveyClassMasterOperator;

namespace mlit_doboku_sekkei_survey_H15_03 {

class RZ_EXPORT ExtensionSurveyChecker : public IDataLastChecker {
public:
    ExtensionSurveyChecker(IRule* rule, CheckErrReporter* reporter);
    ~ExtensionSurveyChecker() override;

    // Nothing; the files are examined by action.
    bool check(IRoroz* object) const override;
    // True. BrumeException without a work area.
    bool action() const override;

protected:
    // True when the file passes or nothing can be examined; false without a survey class master
    // or a relation role of its parent record.
    virtual bool checkFileExt(IRoroz* file) const;
    virtual std::string getErrorMsg(IRoroz* file) const;
    // The survey rule's class master, read once; null (logged "初期化に失敗しました。", not kept,
    // asked again for the next file) when there is none or its records cannot be read.
    virtual SurveyClassMasterOperator* getSurveyClassMasterOperator() const;

    // Where checkFileExt looks the allowed extensions up: the file's parent record, the related
    // survey information record (null without one), its sub-division without a class number, the
    // file's data code and the class master's folder path.
    struct ExtPlace {
        IRoroz* parent = nullptr;
        IRoroz* record = nullptr;
        std::string subDivision;
        std::string code;
        std::string path;
    };
    // The number of allowed entries filled in; negative when the file fails.
    using ExtLookup = std::function<int(SurveyClassMasterOperator&, const ExtPlace&, std::list<MasterItem>&)>;
    // The decision of checkFileExt, with the survey information records of `alsoKind` too (0: none
    // more) and the allowed entries that `lookup` gives.
    bool checkFileExtWith(IRoroz* file, unsigned int alsoKind, const ExtLookup& lookup) const;

    // Whether the class master's entries allow the extension: none, a first empty entry, "*" or the
    // extension itself (byte for byte).
    static bool isAllowedExtension(const std::list<MasterItem>& allowed, const std::string& extension);

    // The data code of an 8.3 name with a base of eight characters: its characters 1, 2, 4 and 5;
    // empty for any other name.
    std::string AnalysisStr(const std::string& fileName) const;
    // The same for the "OTHRS" folders: its first five characters.
    std::string AnalysisStrOthrs(const std::string& fileName) const;

    mutable CheckerItems* m_pCurItems = nullptr;
    mutable std::unique_ptr<SurveyClassMasterOperator> m_pSurveyClassOpe;
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
