// Disk-last check id 1003 of the soil tests: one data sheet's exchange data (kind 5032). The sheet's
// document type must name, by its base name, a DTD of the edition's BORING-TEST-SHEET; the sheet
// is loaded in memory with validation against that DTD, nothing beside it being read. Every
// element then goes, in document order, through the format check of the sheet schema master, the
// individual-test and grouped-test sheet checkers and the examination records of
// BORING_TEST_EXAMINATIONINFO.XML. The schema master and the examination records of a DTD are read
// once for the whole reading (kept with the rule's masters), since every sheet asks the same. Return values: 10 not processed, 11 no such file on the medium,
// 12 the sheet does not load, 1 examined. Findings: Evaluation::Warning 1 (not processed) and 2 (not loaded) of
// データシート交換用データファイルチェック; the element findings of the sheet checkers.
#pragma once

#include <pedrela/ElementText.h>

#include <axiomet/IDataDiskLastChecker.h>
#include <brume/MasterData.h>
#include <win32/module.h>

#include <memory>
#include <string>
#include <vector>

class CheckerCommonFunction;
class CommonMasterOperator;
class IMaster;
class Xcs270XmlNode;

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class TSGRPChecker;
class TSINDChecker;

class RZ_EXPORT TSFileChecker : public IDataDiskLastChecker {
public:
    TSFileChecker(IRule* rule, CheckErrReporter* reporter);
    ~TSFileChecker() override;

    // Runs the check of the target (the object given, when one is); true.
    bool check(IRoroz* target) const override;

protected:
    // Frees what one sheet needed; true.
    virtual bool init() const;
    // Examines the sheet; false, with the return value, when it could not be examined.
    virtual bool checkProcessing() const;
    // Every element from the root in document order through the four checks; false when a check threw.
    virtual bool checkDataFile(Xcs270XmlNode& root) const;
    virtual bool checkTextFormat(Xcs270XmlNode& element) const;
    virtual bool checkExaminationInfo(Xcs270XmlNode& element) const;
    // The examination records as read from the master; null when the master is absent or
    // unreadable (the latter logged). Asked when a reading first needs the records of a DTD.
    virtual CommonMasterOperator* getBoringTestExaminationInfoCheckMst() const;
    virtual HMODULE getModuleHandle() const;
    // Releases the examination master; true.
    virtual bool initReadSchemaMaster() const;
    virtual TSINDChecker* createTSINDChecker() const;
    virtual TSGRPChecker* createTSGRPChecker() const;
    virtual std::string getBorintTSIndDTDFileName() const;
    virtual std::string getBorintTSGrpDTDFileName() const;

    // A sheet that does not load, with the parser's first message; the later editions log it.
    virtual void sheetNotLoaded(const std::string& path, const std::string& firstMessage) const;

    // The sheet's file on the medium (the medium's own in data-check mode); empty without one.
    std::string sheetPath() const;
    // The folder of the edition's sheet masters (BORING-TEST-SHEET); empty without master 101.
    std::string sheetMasterFolder() const;
    void report(const std::string& message) const;
    // A finding of the sheet through the common sheet checker.
    void reportElement(const std::string& message) const;

    mutable std::shared_ptr<CheckerCommonFunction> m_pCommonFunction;
    mutable std::unique_ptr<TSINDChecker> m_pIndChecker;
    mutable std::unique_ptr<TSGRPChecker> m_pGrpChecker;
    mutable std::string m_strSheetDtdName;
    mutable std::unique_ptr<IMaster> m_pExaminationMaster;
    mutable std::unique_ptr<CommonMasterOperator> m_pExaminationOperator;
    mutable bool m_examinationTried = false;

private:
    // What the examination records of one DTD ask of an element.
    struct Examination {
        std::string element;
        std::string kind;
        std::string condition;
    };
    using Examinations = std::vector<Examination>;
    // The examination records of the sheet's DTD, kept for the reading; null without the master.
    std::shared_ptr<const Examinations> examinations() const;

    // Taken once per sheet: what every element asks for.
    mutable HMODULE m_module = nullptr;
    mutable std::shared_ptr<const Examinations> m_examinations;
    mutable bool m_examinationsTaken = false;
    // The element the format and examination checks are on.
    mutable ElementTexts m_texts;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
