/*
 * Runs a queue of checkers that it owns and keeps two registers shared by the whole process: a map
 * of last checkers by key and an ordered list of disk last checkers. Each register must be created
 * before anything can be appended, and the other operations answer false or null while it is
 * absent. The registers hold plain pointers and never delete the checkers in them.
 */
#include <axiomet/IDataChecker.h>
#include <axiomet/IRuleChecker.h>

// Null means that the register does not exist, which is not the same as an empty one.
IRuleChecker::LASTCHECKER_MAP* IRuleChecker::m_pLastCheckerList = nullptr;
IRuleChecker::DISKLASTCHECKER_LIST* IRuleChecker::m_pDiskLastCheckerList = nullptr;

IRuleChecker::IRuleChecker(IRule* rule) : IRuleOperator(rule) {}

IRuleChecker::~IRuleChecker() {
    // Deleting a queued checker also deletes its reporter and parameter record.
    for (IDataChecker* checker : m_checkerQueue) delete checker;
}

void IRuleChecker::setIRoroz(IRoroz*) {}

bool IRuleChecker::actionCad() { return false; }

bool IRuleChecker::createList() {
    // A second call starts over with an empty map.
    delete m_pLastCheckerList;
    m_pLastCheckerList = new LASTCHECKER_MAP;
    return true;
}

bool IRuleChecker::clearList() {
    if (!m_pLastCheckerList) return false;
    m_pLastCheckerList->clear();
    return true;
}

bool IRuleChecker::deleteList() {
    if (!m_pLastCheckerList) return false;
    delete m_pLastCheckerList;
    // Reset so that later calls see an absent register rather than a freed one.
    m_pLastCheckerList = nullptr;
    return true;
}

bool IRuleChecker::appendLastChecker(LASTCHECKER_KEY key, IDataLastChecker* checker) {
    if (!m_pLastCheckerList) return false;
    // insert() leaves an existing key alone: the first checker stays, and the answer is still
    // true.
    m_pLastCheckerList->insert(LASTCHECKER_MAP::value_type(std::move(key), checker));
    return true;
}

IDataLastChecker* IRuleChecker::findLastChecker(LASTCHECKER_KEY key) {
    if (!m_pLastCheckerList) return nullptr;
    const auto it = m_pLastCheckerList->find(key);
    return it == m_pLastCheckerList->end() ? nullptr : it->second;
}

bool IRuleChecker::createDiskLastCheckerList() {
    // Unlike createList(), this does not delete the list that was current.
    m_pDiskLastCheckerList = new DISKLASTCHECKER_LIST;
    return true;
}

bool IRuleChecker::clearDiskLastCheckerList() {
    if (!m_pDiskLastCheckerList) return false;
    m_pDiskLastCheckerList->clear();
    return true;
}

bool IRuleChecker::deleteDiskLastCheckerList() {
    if (!m_pDiskLastCheckerList) return false;
    delete m_pDiskLastCheckerList;
    m_pDiskLastCheckerList = nullptr;
    return true;
}

bool IRuleChecker::appendDiskLastChecker(IDataDiskLastChecker* checker) {
    if (!m_pDiskLastCheckerList) return false;
    m_pDiskLastCheckerList->push_back(checker);
    return true;
}
