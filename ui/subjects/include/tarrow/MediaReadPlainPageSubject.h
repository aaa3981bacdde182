// The model of a wizard page whose own logic this edition does not have (the ordering-documents
// pages 10 to 16): the page pattern's answers alone: Next stays, Back returns to the page it was
// entered from, Cancel asks its question, the reading request gets nothing.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

class MediaReadPlainPageSubject : public MediaReadPageBaseSubject {
public:
    explicit MediaReadPlainPageSubject(unsigned int productID);
    ~MediaReadPlainPageSubject() override;

    bool getData(Properties* properties) override;

protected:
    SubjectFilter* createFilter() override;
};

class MediaReadPlainPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit MediaReadPlainPageSubjectFilter(Subject* subject);
    ~MediaReadPlainPageSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;
};
