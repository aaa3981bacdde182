// The status bar's subject (window type 3): it holds nothing; its filter takes the conversion
// and reading notifications that the progress bar shows.
#pragma once

#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>

class StatusBarSubject : public Subject {
public:
    explicit StatusBarSubject(unsigned int productID);
    ~StatusBarSubject() override;

protected:
    SubjectFilter* createFilter() override;
};

class StatusBarSubjectFilter : public SubjectFilter {
public:
    explicit StatusBarSubjectFilter(Subject* subject);
    ~StatusBarSubjectFilter() override;

    // True for 0xA148, 0xA149, 0xA14B, 0xA14E, 0xA04A and 0xA222; false for a null bag.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
};
