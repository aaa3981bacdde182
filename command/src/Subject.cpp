#include <fennix/Observer.h>
#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>

#include <algorithm>

Subject::Subject(unsigned int productID) : m_productID(productID), m_pFilter(nullptr), m_observerUpdate(OBSERVER_NOWAIT) {}

Subject::~Subject() {
    delete m_pFilter;
    m_pFilter = nullptr;
    for (Observer* observer : m_observers) {
        delete observer;
    }
    m_observers.clear();
}

Subject::OBSERVER_LIST Subject::snapshot() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_observers;
}

bool Subject::update(CommandParameter* parameter) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_pFilter == nullptr || !m_pFilter->get(parameter)) {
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
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_observers.empty()) {
        return false;
    }
    try {
        delete m_pFilter;
        m_pFilter = nullptr;
        m_pFilter = createFilter();
        if (m_pFilter == nullptr || !m_pFilter->initUpdate()) {
            delete m_pFilter;
            m_pFilter = nullptr;
            return false;
        }
    } catch (...) {
        delete m_pFilter;
        m_pFilter = nullptr;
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
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (filter != m_pFilter) {
        delete m_pFilter;
        m_pFilter = filter;
    }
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
        if (!observer->initUpdate()) {
            return false;
        }
    }
    return true;
}

bool Subject::ObserverUpdate(CommandParameter* parameter) {
    for (Observer* observer : snapshot()) {
        observer->update(parameter);
    }
    return true;
}
