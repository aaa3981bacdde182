// Role 2, the engine's check driver for one target object (a management file or a record): it
// builds a checker for every check id of the rule's check master (103) that the work area
// switches on ("CheckID:%u"), runs the standard checker (id 0) and the common checkers at once in
// ascending id, and registers the last checkers (one per guideline key type and id, collecting every
// target) and the disk-last checkers (ids 1001-2000, one per target) for the reading to run later.
// While it runs, the "value|path" texts of the management file's special items are cut to their
// value; they are restored on every way out. Messages (system log): "チェックマスタが存在しません。
// [KEY]%s" (warning), "不明なデータチェッカーが呼ばれました。(0x%X)" (error). Rule packs derive from
// it and override the factories; the order of the virtual operations is their contract.
#pragma once

#include <axiomet/IRuleChecker.h>

#include <cstdint>
#include <list>
#include <string>

class AbstractIRule;
class CheckErrReporterImpl;
class DataCheckMasterOperator;
class IDataChecker;
class IDataDiskLastChecker;
class IDataLastChecker;
class IRoroz;

class RuleCheckerImpl : public IRuleChecker {
public:
    explicit RuleCheckerImpl(IRule* rule);
    ~RuleCheckerImpl() override;

    // The whole run for the target: true when it ran to the end or the rule has no check master;
    // false when a step failed or there is no target. A checker's exception is passed on once
    // the document is restored.
    bool action() override;
    // checkNormal, then checkExtend when it was true.
    virtual bool action(IRoroz* target);
    // Queues the standard checker when id 0 is switched on; false when the check master cannot
    // be read or anything throws.
    virtual bool createStandardChecker();
    // Queues or registers a checker per switched-on id; false when the check master cannot be read.
    virtual bool ConcreateRuleChecker();
    // The object whose data is checked; call it before action.
    void setIRoroz(IRoroz* target) override;

protected:
    // Runs every queued checker once, in order, and deletes it; true.
    virtual bool checkNormal(IRoroz* target);
    // True; packs add their own steps.
    virtual bool checkExtend(IRoroz* target);
    // Whether the structure master names a schema, a control file and the schema's parent;
    // logs "変数に値がありません。" when it does not. For packs.
    virtual bool isSchemaExist();
    // The work area's switch "CheckID:%u"; BrumeException without a work-area manager.
    virtual bool isExecuteChecker(uint32_t checkID);
    // 1001 to 2000.
    virtual bool isDiskLastChecker(uint32_t checkID);
    virtual bool setLastChecker(DataCheckMasterOperator& checks, uint32_t checkID);
    // True for an empty list or one holding the RorozID as a decimal number.
    virtual bool isCheckTarget(unsigned int rorozID, const std::list<std::string>& targets);
    // The last checkers: 1 overlap, 2 existence, 11 extension, 106 file comparison, 107
    // file-naming comparison, 108 registered-file count (with the check id); null for any other.
    virtual IDataLastChecker* createLastChecker(uint32_t checkID);
    virtual bool setDiskLastChecker(DataCheckMasterOperator& checks, uint32_t checkID);
    // The disk-last checkers: 1008 PDF; null for any other.
    virtual IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID);
    // The common checkers: 3 naming, 4 format, 5 fixed value, 6 leading zeros, 7 numeric range,
    // 8 comparison, 9 location, 12 latitude and longitude, 13 paired input, 14 stylesheet,
    // 101 CAD location, 102 CAD naming; null for any other.
    virtual IDataChecker* createCommonDataChecker(uint32_t checkID);
    virtual IDataChecker* createCommonStandardCheker();
    virtual CheckErrReporterImpl* createCheckErrReporter();

    // The rule as an AbstractIRule; null when it is of another kind.
    AbstractIRule* getRule();
    // The work area's path of the file in the folder on the current medium; BrumeException
    // without a work-area manager.
    std::string getFilePath(const std::string& fileName, const std::string& folderName);

private:
    // The target's management file has its "value|path" texts cut while the checkers run.
    bool runChecks();

    IRoroz* m_pTarget;
};
