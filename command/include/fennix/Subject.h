// The model side of a window. A request reaches it through the change manager; its filter
// decides whether the request concerns it and carries it out, and when it did, every attached
// observer brings the window up to date. The subject owns its observers and its filter.
//
// Requests may come from a worker thread (a command posted from there) while the user-interface
// thread attaches observers, replaces the filter or delivers requests of its own. The lists are
// locked, but no lock is held while the filter or an observer runs: an observer detached
// meanwhile is skipped, and a filter replaced while a delivery is inside it is deleted when the
// last such delivery is over.
#pragma once

#include <atomic>
#include <list>
#include <mutex>
#include <vector>

class CommandParameter;
class Observer;
class SubjectFilter;

enum OBSERVER_UPDATE {
    OBSERVER_NOWAIT = 0,
    OBSERVER_WAIT = 1,
};

class Subject {
public:
    typedef std::list<Observer*> OBSERVER_LIST;

    virtual ~Subject();

    // When the filter takes the request, every observer updates; true then. The bag may be null.
    virtual bool update(CommandParameter* parameter);
    // Takes the observer over, moving it from the subject it belonged to (or to the end of this
    // subject's list).
    virtual void attachObserver(Observer* observer);
    // Hands the observer back to the caller; null when it is not attached here.
    virtual Observer* detachObserver(Observer* observer);
    // Starts the subject once its window and observers exist: a new filter, then the observers.
    virtual bool initUpdate();
    // The list itself, for the thread that attaches and detaches observers.
    virtual OBSERVER_LIST& getObserver();
    virtual unsigned int getProductID();
    virtual SubjectFilter* getFilter();
    // Deletes the filter held so far and takes the given one (null allowed).
    virtual bool setFilter(SubjectFilter* filter);

    OBSERVER_UPDATE getObserverUpdate() const;
    void setObserverUpdate(OBSERVER_UPDATE mode);

    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

protected:
    explicit Subject(unsigned int productID);
    // A new filter for this subject.
    virtual SubjectFilter* createFilter() = 0;
    // Starts the observers in order, stopping at the first that fails.
    virtual bool ObserverInitUpdate();
    // Updates every observer; their answers are ignored.
    virtual bool ObserverUpdate(CommandParameter* parameter);

    std::recursive_mutex m_lock;

private:
    class FilterUse;

    OBSERVER_LIST snapshot();
    bool isAttached(Observer* observer);
    // The filter, counted as in use; null (not counted) when there is none.
    SubjectFilter* enterUpdate();
    void leaveUpdate();
    // With the lock held: the filter to delete now, or null when it waits for the deliveries.
    SubjectFilter* retireLocked(SubjectFilter* old);
    // Lets go of the filter unless another one has taken its place.
    void dropFilter(SubjectFilter* expected);

    OBSERVER_LIST m_observers;
    unsigned int m_productID;
    SubjectFilter* m_pFilter;
    std::atomic<int> m_observerUpdate;
    int m_updates = 0;
    std::vector<SubjectFilter*> m_retired;
};
