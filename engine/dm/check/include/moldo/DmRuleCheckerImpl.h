// Role 19, the check driver of the ordering-documents model for one object: the standard checker
// (id 0) first, then one checker per check id of the rule's check master (103) in ascending id,
// the last checker of id 11 among them, each run once on the object. Every checker reports
// through a DmCheckErrReporterImpl of its own. The parsed check master is the one the delivered
// data's driver reads (kept per rule). Messages (system log): "チェックマスタが存在しません。[KEY]%s"
// (warning), "不明なデータチェッカーが呼ばれました。(0x%X)" (error). Exported whole; the order of
// the virtual operations is the contract of derived drivers.
#pragma once

#include <axiomet/IRuleChecker.h>

#include <cstdint>
#include <list>
#include <string>

class AbstractIRule;
class DataCheckMasterOperator;
class DmCheckErrReporterImpl;
class IDataChecker;
class IDataDiskLastChecker;
class IDataLastChecker;
class IRoroz;

class DmRuleCheckerImpl : public IRuleChecker {
public:
    explicit DmRuleCheckerImpl(IRule* rule);
    ~DmRuleCheckerImpl() override;

    // Builds the checkers of the rule and runs them on the object of setIRoroz. True when the
    // rule has no check master (a warning is logged) or every step could be taken; false when
    // the check master cannot be read. Checkers left by an earlier call are dropped first, so
    // each finding is reported once per call.
    bool action() override;
    // Runs the checkers already queued on the object (checkNormal, then checkExtend).
    virtual bool action(IRoroz* target);
    // Queues the standard checker; false when the check master cannot be read or anything throws.
    virtual bool createStandardChecker();
    // Queues a checker per check id but 0; false when the check master cannot be read.
    virtual bool ConcreateRuleChecker();
    // The drafting-standard check (disk-last id 1004) of the object: true without a check
    // master; false when it cannot be read or no checker is made for 1004 (as in this class).
    bool actionCad() override;
    // The object to check; call it before action or actionCad.
    void setIRoroz(IRoroz* target) override;

protected:
    // Runs every queued checker once, in order, on the object; the checkers stay queued. True.
    virtual bool checkNormal(IRoroz* target);
    // True; derived drivers add their own steps.
    virtual bool checkExtend(IRoroz* target);
    // Whether the structure master names a schema, a management file and the schema's parent;
    // logs "変数に値がありません。" when it does not.
    virtual bool isSchemaExist();
    // True for every id.
    virtual bool isExecuteChecker(uint32_t checkID);
    // Queues the last checker of the id with the object as its target; true also when there is none.
    virtual bool setLastChecker(DataCheckMasterOperator& checks, uint32_t checkID);
    // True for an empty list or one holding the RorozID as a decimal number.
    virtual bool isCheckTarget(unsigned int rorozID, const std::list<std::string>& targets);
    // 11, the extension checker; null for any other id.
    virtual IDataLastChecker* createLastChecker(uint32_t checkID);
    // For derived drivers: registers the disk-last checker of the id for the object in the
    // shared list when the object is among its targets. False without a list.
    virtual bool setDiskLastChecker(DataCheckMasterOperator& checks, uint32_t checkID);
    // Null for every id.
    virtual IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID);
    // One case per check id of the table; null for any other id.
    virtual IDataChecker* createCommonDataChecker(uint32_t checkID);
    virtual IDataChecker* createCommonStandardCheker();
    virtual DmCheckErrReporterImpl* createCheckErrReporter();

    // The rule as an AbstractIRule; null when it is of another kind.
    AbstractIRule* getRule();
    IRoroz* getIRoroz() const { return m_pTarget; }

private:
    // Whether the rule holds a check master; logs the warning when it does not.
    bool hasCheckMaster();
    // The checker with its parameters for the id, appended to the queue; the checker is freed
    // when anything fails on the way.
    void enqueue(IDataChecker* checker, DataCheckMasterOperator& checks, uint32_t checkID);
    void dropQueue();

    IRoroz* m_pTarget;
};
