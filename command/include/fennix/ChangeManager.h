// Manager 103: offers every request to every registered subject. It owns none of them.
//
// Requests may come from a worker thread (a posted command) while the user-interface thread
// registers and removes subjects and delivers requests of its own. The list is locked, but a
// delivery walks a copy and holds no lock while a subject handles the request; a subject removed
// meanwhile is not offered the request any more. A subject that a delivery on another thread may
// still be inside must not be deleted before that delivery is over.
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
    bool isRegistered(Subject* subject);

    SUBJECT_LIST m_subjects;
    Subject* m_pActiveSubject;
    std::recursive_mutex m_lock;
};
