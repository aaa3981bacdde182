// The model of the environment sheet itself: no data; its filter passes every request on to the
// sheet's observer.
#pragma once

#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>

class SysSetSheetSubject : public Subject {
public:
    explicit SysSetSheetSubject(unsigned int productID);
    ~SysSetSheetSubject() override;

protected:
    SubjectFilter* createFilter() override;
};

class SysSetSheetSubjectFilter : public SubjectFilter {
public:
    explicit SysSetSheetSubjectFilter(Subject* subject);
    ~SysSetSheetSubjectFilter() override;

    // Always true.
    bool get(CommandParameter* parameter) override;
    // Always false.
    bool isInclude(CommandParameter* parameter) override;
};
