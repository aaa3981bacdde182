// The decision part of a subject: it carries out the requests that concern its subject.
#pragma once

class CommandParameter;
class Subject;

class SubjectFilter {
public:
    virtual ~SubjectFilter();

    // Carries out the request when it concerns the subject; true makes the subject update its
    // observers. The bag may be null (a request offered to everyone).
    virtual bool get(CommandParameter* parameter) = 0;
    // Whether the filter handles the request; the framework does not ask.
    virtual bool isInclude(CommandParameter* parameter) = 0;
    // Prepares the filter when its subject starts.
    virtual bool initUpdate();

    void waitObserver();
    void nowaitObserver();

    SubjectFilter(const SubjectFilter&) = delete;
    SubjectFilter& operator=(const SubjectFilter&) = delete;

protected:
    explicit SubjectFilter(Subject* subject);

    Subject* m_pSubject;
};
