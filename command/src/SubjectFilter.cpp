#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>

SubjectFilter::SubjectFilter(Subject* subject) : m_pSubject(subject) {}

SubjectFilter::~SubjectFilter() = default;

bool SubjectFilter::initUpdate() {
    return true;
}

void SubjectFilter::waitObserver() {
    if (m_pSubject != nullptr) {
        m_pSubject->setObserverUpdate(OBSERVER_WAIT);
    }
}

void SubjectFilter::nowaitObserver() {
    if (m_pSubject != nullptr) {
        m_pSubject->setObserverUpdate(OBSERVER_NOWAIT);
    }
}
