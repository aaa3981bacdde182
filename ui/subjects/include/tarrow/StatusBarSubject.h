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

    // True for Command::ConvertStarted, Command::ConvertFinished, Command::FileConverted, Command::ConvertStop, Command::MediaReadComplete and Command::MediaInfoOpened; false for a null bag.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
};
