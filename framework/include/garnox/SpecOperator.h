// The guideline catalogue of one class of work: setting a class path ("class_a/class_b/class_c"
// of the work-definition master held by the common-master manager) reads every spec-definition
// master of that class into tables, and every query answers from them. Control names, dates
// and keys are matched without regard to letter case (same byte length); the keys of the file
// tables are compared byte for byte. Master file paths are relative to the master folder.
// The constructor throws BrumeException when the product has no common-master manager.
#pragma once

#include <garnox/MasterInfoData.h>
#include <garnox/SpecData.h>

#include <memory>
#include <string>
#include <vector>

class IMaster;
class WorkdefMasterOperator;

class SpecOperator {
public:
    SpecOperator();
    SpecOperator(const SpecOperator&) = delete;
    SpecOperator& operator=(const SpecOperator&) = delete;
    virtual ~SpecOperator();

    // Reads the guideline masters of the class. False, with the class path emptied and the earlier
    // tables kept, when the class is unknown or has no guideline masters. A spec-definition master
    // without records throws BrumeException and leaves the earlier tables and class path.
    bool setClassPath(const char* classPath);
    bool getClassPath(std::string& out);
    // The classes directly below a partial class path, appended.
    bool getClassList(const char* classPath, std::vector<std::string>& out);
    // Appends every full class path ("/a/b/c"); answers the size of `out`.
    unsigned int getExistClassList(std::vector<std::string>& out);
    // The tables of the class set last (shared with other operators of that class: read only).
    const std::vector<SpecData>& getSpecDataList() const;

    // Replaces `out` with every control name of the tables; true.
    bool getSpecList(std::vector<std::string>& out);
    // Replaces `out` with the dates of the control's keys; false when the control is unknown.
    bool getDateList(const char* controlName, std::vector<std::string>& out);
    bool getSpecName(const char* controlName, const char* date, std::string& out);
    bool getSpecNameByKey(const char* controlName, const char* key, std::string& out);
    bool getMinistryName(const char* controlName, std::string& out);
    // Empty when the control or the key is unknown.
    std::string getAnnouncementDate(const std::string& controlName, const std::string& key);

    // These append to `out`. The forms with a rule id text keep the files of that rule and of
    // rule 0 and answer whether `out` holds anything afterwards.
    bool getMasterFiles(const char* controlName, const char* date, std::vector<MasterInfoData>& out);
    bool getMasterFilesByKey(const char* controlName, const char* key, std::vector<MasterInfoData>& out);
    bool getMasterFilesByKey(const char* controlName, const char* key, const char* ruleId,
                             std::vector<MasterInfoData>& out);
    bool getRuleFiles(const char* controlName, const char* date, std::vector<std::string>& out);
    bool getRuleFiles(const char* controlName, const char* date, const char* ruleId, std::vector<std::string>& out);

    // One master file path chosen by master id (and rule id unless 0).
    bool getMasterFiles(const char* controlName, const char* date, unsigned int id, unsigned int ruleId,
                        std::string& out);
    bool getMasterFilesByKey(const char* controlName, const char* key, unsigned int id, unsigned int ruleId,
                             std::string& out);

    // The main control name of the guideline's first control that has a key; `out` unchanged when
    // there is none. Always true.
    bool getMainControlName(unsigned int specId, std::string& out);
    // The guideline id of the first control of that name (sub-names do not count); 0 when none.
    unsigned int getSpecID(const std::string& controlName);
    bool getSpecCommonMasterFile(unsigned int specId, unsigned int fileId, std::string& out);

private:
    enum { BY_DATE = 1, BY_KEY = 2 };

    void initialze();
    void setWorkdefMasterOperator(IMaster* master);
    void release();
    // The first spec holding a control of that name or sub-name, and that control.
    bool findSpec(const char* name, const SpecData*& spec, const ControlData*& control) const;
    bool getSpecNameFunc(unsigned int kind, const char* controlName, const char* dateOrKey, std::string& out);
    bool getMasterFilesFunc(unsigned int kind, const char* controlName, const char* dateOrKey, unsigned int id,
                            unsigned int ruleId, std::string& out);
    void getExistClassList(const std::string& path, std::vector<std::string>& out);
    const std::string& getMasterFolderPath() const;
    void setMasterFolderPath(const std::string& path);
    // Reads one spec-definition master into `spec` (left as it is when the file cannot be read);
    // a file read before is read again only when it has changed since.
    static void readSpec(SpecData& spec);
    static void readSpecFile(SpecData& spec);
    // The tables of these masters (ids and paths given), read or as read before when no file has
    // changed since; shared by the operators that set the same class.
    static std::shared_ptr<const std::vector<SpecData>> readTables(std::vector<SpecData> tables);

    std::shared_ptr<const std::vector<SpecData>> m_specDataList;
    std::unique_ptr<WorkdefMasterOperator> m_workdefOperator;
    std::string m_classPath;
    std::string m_masterFolderPath;

    // Only the first operator of the process edits (and locks) the work-definition master.
    static int m_bSpecSetting;
};
