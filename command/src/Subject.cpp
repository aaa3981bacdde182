#include <fennix/Observer.h>
#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>

#include "FewCopy.h"

#include <algorithm>

Subject::Subject(unsigned int productID) : m_productID(productID), m_pFilter(nullptr), m_observerUpdate(OBSERVER_NOWAIT) {}

Subject::~Subject() {
    delete m_pFilter;
    m_pFilter = nullptr;
    for (SubjectFilter* filter : m_retired) {
        delete filter;
    }
    m_retired.clear();
    for (Observer* observer : m_observers) {
        delete observer;
    }
    m_observers.clear();
}

Subject::OBSERVER_LIST Subject::snapshot() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_observers;
}

bool Subject::isAttached(Observer* observer) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}

SubjectFilter* Subject::enterUpdate() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_pFilter != nullptr) {
        ++m_updates;
    }
    return m_pFilter;
}

void Subject::leaveUpdate() {
    std::vector<SubjectFilter*> retired;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (--m_updates == 0) {
            retired.swap(m_retired);
        }
    }
    for (SubjectFilter* filter : retired) {
        delete filter;
    }
}

SubjectFilter* Subject::retireLocked(SubjectFilter* old) {
    // a delivery may still be inside the old filter: it goes when the last one is over
    if (old != nullptr && m_updates > 0) {
        m_retired.push_back(old);
        return nullptr;
    }
    return old;
}

void Subject::dropFilter(SubjectFilter* expected) {
    SubjectFilter* old = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (m_pFilter != expected) {
            return;  // replaced meanwhile: that replacement disposed of it
        }
        old = retireLocked(m_pFilter);
        m_pFilter = nullptr;
    }
    delete old;
}

// Counts a call into the subject's filter as a delivery for as long as it lives.
class Subject::FilterUse {
public:
    explicit FilterUse(Subject* subject) : m_subject(subject) {}
    ~FilterUse() { m_subject->leaveUpdate(); }
    FilterUse(const FilterUse&) = delete;
    FilterUse& operator=(const FilterUse&) = delete;

private:
    Subject* m_subject;
};

bool Subject::update(CommandParameter* parameter) {
    // The filter and the observers run without the lock: an observer may wait for another thread
    // that delivers a request to this subject meanwhile.
    SubjectFilter* filter = enterUpdate();
    if (filter == nullptr) {
        return false;
    }
    const FilterUse use(this);
    if (!filter->get(parameter)) {
        return false;
    }
    ObserverUpdate(parameter);
    return true;
}

void Subject::attachObserver(Observer* observer) {
    if (observer == nullptr) {
        return;
    }
    // Detach outside this subject's lock: two subjects never hold each other's.
    if (Subject* previous = observer->getSubject()) {
        previous->detachObserver(observer);
    }
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    observer->m_pSubject = this;
    m_observers.push_back(observer);
}

Observer* Subject::detachObserver(Observer* observer) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    auto found = std::find(m_observers.begin(), m_observers.end(), observer);
    if (found == m_observers.end()) {
        return nullptr;
    }
    m_observers.erase(found);
    observer->m_pSubject = nullptr;
    return observer;
}

bool Subject::initUpdate() {
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (m_observers.empty()) {
            return false;
        }
    }
    setFilter(nullptr);
    SubjectFilter* filter = nullptr;
    try {
        filter = createFilter();
        if (filter == nullptr) {
            return false;
        }
        SubjectFilter* old = nullptr;
        {
            std::lock_guard<std::recursive_mutex> guard(m_lock);
            old = retireLocked(m_pFilter);
            m_pFilter = filter;
            ++m_updates;  // the filter starts as a delivery would use it
        }
        delete old;
        const FilterUse use(this);
        if (!filter->initUpdate()) {
            dropFilter(filter);
            return false;
        }
    } catch (...) {
        dropFilter(filter);
        return false;
    }
    return ObserverInitUpdate();
}

Subject::OBSERVER_LIST& Subject::getObserver() {
    return m_observers;
}

unsigned int Subject::getProductID() {
    return m_productID;
}

SubjectFilter* Subject::getFilter() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_pFilter;
}

bool Subject::setFilter(SubjectFilter* filter) {
    SubjectFilter* old = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (filter == m_pFilter) {
            return true;
        }
        old = retireLocked(m_pFilter);
        m_pFilter = filter;
    }
    delete old;
    return true;
}

OBSERVER_UPDATE Subject::getObserverUpdate() const {
    return static_cast<OBSERVER_UPDATE>(m_observerUpdate.load());
}

void Subject::setObserverUpdate(OBSERVER_UPDATE mode) {
    m_observerUpdate = mode;
}

bool Subject::ObserverInitUpdate() {
    for (Observer* observer : snapshot()) {
        if (isAttached(observer) && !observer->initUpdate()) {
            return false;
        }
    }
    return true;
}

bool Subject::ObserverUpdate(CommandParameter* parameter) {
    std::unique_lock<std::recursive_mutex> guard(m_lock);
    const fennix::FewCopy<Observer> observers(m_observers);
    guard.unlock();
    for (Observer* observer : observers) {
        // one detached by an earlier observer of this request is the caller's now
        if (isAttached(observer)) {
            observer->update(parameter);
        }
    }
    return true;
}
