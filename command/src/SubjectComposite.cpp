#include <fennix/SubjectComposite.h>

SubjectComposite::SubjectComposite(unsigned int productID) : Subject(productID) {}

SubjectComposite::~SubjectComposite() {
    for (Subject* subject : m_subjects) {
        delete subject;
    }
    m_subjects.clear();
}

SubjectComposite::SUBJECT_LIST SubjectComposite::snapshotParts() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_subjects;
}

bool SubjectComposite::update(CommandParameter* parameter) {
    bool any = false;
    for (Subject* subject : snapshotParts()) {
        if (subject->update(parameter)) {
            any = true;
        }
    }
    return any;
}

bool SubjectComposite::initUpdate() {
    bool all = true;
    for (Subject* subject : snapshotParts()) {
        if (!subject->initUpdate()) {
            all = false;
        }
    }
    return all;
}

SubjectComposite::SUBJECT_LIST& SubjectComposite::getSubjects() {
    return m_subjects;
}

bool SubjectComposite::append(Subject* subject) {
    if (subject == nullptr) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_subjects.push_back(subject);
    return true;
}

SubjectFilter* SubjectComposite::createFilter() {
    return nullptr;
}
