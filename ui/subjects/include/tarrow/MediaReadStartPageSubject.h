// The start page's model: nothing of its own; its filter answers Next and Cancel only.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

class MediaReadStartPageSubject : public MediaReadPageBaseSubject {
public:
    explicit MediaReadStartPageSubject(unsigned int productID);
    ~MediaReadStartPageSubject() override;

    // Adds nothing; true.
    bool getData(Properties* properties) override;

protected:
    SubjectFilter* createFilter() override;
};

class MediaReadStartPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit MediaReadStartPageSubjectFilter(Subject* subject);
    ~MediaReadStartPageSubjectFilter() override;

    // Next and Cancel as the base answers them; every other command: false.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;
};
