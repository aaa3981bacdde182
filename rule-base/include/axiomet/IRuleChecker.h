// Roles 2 and 19: a rule's check driver. It owns the checkers queued in it. It also holds the two
// process-wide registers of the reading: the last checkers by (guideline key type, check id), run in
// that order after the last medium, and the disk last checkers in the order they were appended.
// The registers hold pointers only; deleting the checkers is the engine's task. They are unlocked:
// one thread at a time.
#pragma once

#include <brume/IRuleOperator.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>

class IDataChecker;
class IDataDiskLastChecker;
class IDataLastChecker;
class IRoroz;

class IRuleChecker : public IRuleOperator {
public:
    typedef std::pair<std::string, uint32_t> LASTCHECKER_KEY;
    typedef std::map<LASTCHECKER_KEY, IDataLastChecker*> LASTCHECKER_MAP;
    typedef std::list<IDataDiskLastChecker*> DISKLASTCHECKER_LIST;

    // Deletes every checker still queued.
    ~IRuleChecker() override;
    virtual bool action() = 0;
    // The object the next action checks; the base keeps none.
    virtual void setIRoroz(IRoroz* target);
    // The drafting-standard check of that object: false (not run) in the base.
    virtual bool actionCad();

    // A new empty map becomes current (a former one is discarded, not its checkers).
    static bool createList();
    // False without a map; otherwise empties it.
    static bool clearList();
    // False without a map; otherwise discards it.
    static bool deleteList();
    // A new empty list becomes current; a former one is left to deleteDiskLastCheckerList.
    static bool createDiskLastCheckerList();
    static bool clearDiskLastCheckerList();
    static bool deleteDiskLastCheckerList();
    // False without a list; otherwise appends the checker.
    static bool appendDiskLastChecker(IDataDiskLastChecker* checker);

    static DISKLASTCHECKER_LIST* m_pDiskLastCheckerList;

    IRuleChecker(const IRuleChecker&) = delete;
    IRuleChecker& operator=(const IRuleChecker&) = delete;

protected:
    explicit IRuleChecker(IRule* rule);

    // False, storing nothing, without a map; a key already present keeps its first checker.
    static bool appendLastChecker(LASTCHECKER_KEY key, IDataLastChecker* checker);
    // Null when the key is absent or there is no map.
    static IDataLastChecker* findLastChecker(LASTCHECKER_KEY key);

    static LASTCHECKER_MAP* m_pLastCheckerList;

    std::list<IDataChecker*> m_checkerQueue;
};
