// Manager 103: offers every request to every registered subject. It owns none of them.
//
// Requests may come from a worker thread (a posted command) while the user-interface thread
// registers and removes subjects: the list is locked, and a delivery holds the lock, so once
// removeSubject has returned the subject is no longer being offered a request and may be deleted.
#pragma once

#include <brume/RorozManager.h>

#include <list>
#include <mutex>

class CommandParameter;
class Subject;

class ChangeManager : public RorozManager {
public:
    typedef std::list<Subject*> SUBJECT_LIST;

    explicit ChangeManager(MANAGER_TYPE type);
    ~ChangeManager() override;

    // Offers the bag to every subject in the order registered; true when at least one took it.
    virtual bool change(CommandParameter* parameter);
    // False when the subject is registered already.
    virtual bool appendSubject(Subject* subject);
    // False when the subject is not registered; it is not deleted.
    virtual bool removeSubject(Subject* subject);

    ChangeManager(const ChangeManager&) = delete;
    ChangeManager& operator=(const ChangeManager&) = delete;

protected:
    virtual void setActiveSubject(Subject* subject);
    virtual Subject* getActiveSubject();
    // Offers a null bag to every subject.
    virtual bool changeAll();
    virtual bool deleteData();

private:
    SUBJECT_LIST m_subjects;
    Subject* m_pActiveSubject;
    std::recursive_mutex m_lock;
};
