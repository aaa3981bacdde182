// Reads one spec-definition master (master 5): its "spec" records (one per guideline key and control,
// with sub-names, rule libraries and master files per rule id), the "spec_info" names and
// dates of each key, the common master files and the ministry. Control names and keys are
// compared without regard to letter case (same byte length); paths come back with '/'.
// The record queries throw BrumeException when the master holds no "spec" records.
#pragma once

#include <garnox/DateKey.h>
#include <garnox/IdData.h>
#include <garnox/MasterInfoData.h>

#include <brume/IMasterOperator.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

class IMaster;

class SpecdefMasterOperator : public IMasterOperator {
public:
    // (rule id text, sub-name) pairs of one control.
    typedef std::list<std::pair<std::string, std::string>> SUBNAME_LIST;
    // (control name, its sub-name pairs), one entry per distinct control name.
    typedef std::list<std::pair<std::string, SUBNAME_LIST>> CONTROL_LIST;

    static const char* const SDM_KEY;
    static const char* const SDM_CONTROL;
    static const char* const SDM_CONTROLSUB;
    static const char* const SDM_RULE;
    static const char* const SDM_RULE_ID;
    static const char* const SDM_PATH;
    static const char* const SDM_ATTR_ID;
    static const char* const SDM_SPECINFO;
    static const char* const SDM_NAME;
    static const char* const SDM_DATE;
    static const char* const SDM_MAIN_CONTROL;
    static const char* const SDM_SPECCOMMON;
    static const char* const SDM_MINISTRY;

    // BrumeException when the master is null, not loaded, not master 5 or, editable, locked by
    // another operator.
    SpecdefMasterOperator(IMaster* master, bool editable);
    ~SpecdefMasterOperator() override;

    // Appends each record's control name that `out` does not hold yet (exact bytes); true.
    virtual bool getControlList(std::vector<std::string>& out);
    // Appends one entry per control name not yet first in an entry of `out` (exact bytes); true.
    virtual bool getControlListEx(CONTROL_LIST& out);
    // Appends the keys of the records of that control (one entry per key, first spelling met)
    // with their announcement dates; false for a null control name.
    virtual bool getDateList(const char* controlName, std::vector<DateKey>& out);
    virtual bool getSpecName(const char* key, std::string& out);
    // The rule libraries of the first record of that key and control, appended; false when
    // there is none.
    virtual bool getRuleFiles(const char* key, const char* controlName, std::vector<IdData>& out);
    // The root element's "ministry" attribute; false when the master cannot be read.
    virtual bool getMinistryName(std::string& out);
    // The master files (those with a path) of the first record of that key and control,
    // appended; false when there is none.
    virtual bool getMasterFiles(const char* key, const char* controlName, std::vector<MasterInfoData>& out);
    virtual bool getMainControlName(const char* key, std::string& out);
    // Replaces `out` with the common master files; answers their number.
    virtual unsigned int getSpecCommonMasterFiles(std::vector<MasterInfoData>& out);

protected:
    virtual bool getAnnouncementDate(const char* key, std::string& out);
    // The text of the first non-empty child `item` of a "spec_info" element of that key.
    virtual bool getSpecInfo(const char* key, const char* item, std::string& out);

private:
    // The first record whose key and control name match; a null record when none does.
    MasterData findRecord(const char* key, const char* controlName);
};
