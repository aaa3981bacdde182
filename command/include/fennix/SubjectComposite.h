// A subject made of parts: a request and the start go to every part. The composite owns its
// parts; its own filter and observers are not used.
#pragma once

#include <fennix/Subject.h>

#include <list>

class SubjectComposite : public Subject {
public:
    typedef std::list<Subject*> SUBJECT_LIST;

    explicit SubjectComposite(unsigned int productID);
    ~SubjectComposite() override;

    // True when at least one part took the request.
    bool update(CommandParameter* parameter) override;
    // Starts every part; true only when all started (true without parts).
    bool initUpdate() override;
    virtual SUBJECT_LIST& getSubjects();
    // Takes the part over.
    virtual bool append(Subject* subject);

protected:
    SubjectFilter* createFilter() override;

private:
    SUBJECT_LIST snapshotParts();

    SUBJECT_LIST m_subjects;
};
