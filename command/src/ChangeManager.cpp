#include <fennix/ChangeManager.h>
#include <fennix/Subject.h>

#include "FewCopy.h"

#include <algorithm>

ChangeManager::ChangeManager(MANAGER_TYPE type) : RorozManager(type), m_pActiveSubject(nullptr) {}

ChangeManager::~ChangeManager() {
    deleteData();
}

bool ChangeManager::change(CommandParameter* parameter) {
    // No lock is held while a subject handles the request: its observers may wait for another
    // thread that delivers a request of its own. A subject may register or remove subjects while
    // it handles the request, so the walk goes over a copy.
    std::unique_lock<std::recursive_mutex> guard(m_lock);
    const fennix::FewCopy<Subject> subjects(m_subjects);
    guard.unlock();
    bool any = false;
    for (Subject* subject : subjects) {
        if (!isRegistered(subject)) {
            continue;  // removed meanwhile
        }
        if (subject->update(parameter)) {
            any = true;
        }
    }
    return any;
}

bool ChangeManager::isRegistered(Subject* subject) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return std::find(m_subjects.begin(), m_subjects.end(), subject) != m_subjects.end();
}

bool ChangeManager::appendSubject(Subject* subject) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (subject == nullptr || std::find(m_subjects.begin(), m_subjects.end(), subject) != m_subjects.end()) {
        return false;
    }
    m_subjects.push_back(subject);
    return true;
}

bool ChangeManager::removeSubject(Subject* subject) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    auto found = std::find(m_subjects.begin(), m_subjects.end(), subject);
    if (found == m_subjects.end()) {
        return false;
    }
    m_subjects.erase(found);
    if (m_pActiveSubject == subject) {
        m_pActiveSubject = nullptr;
    }
    return true;
}

void ChangeManager::setActiveSubject(Subject* subject) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_pActiveSubject = subject;
}

Subject* ChangeManager::getActiveSubject() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_pActiveSubject;
}

bool ChangeManager::changeAll() {
    return change(nullptr);
}

bool ChangeManager::deleteData() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_subjects.clear();
    m_pActiveSubject = nullptr;
    return true;
}
