// The viewer page's model (page 17): nothing of its own; a medium read for viewing is copied and
// not checked, with thumbnails as the common master's "媒体イメージコピーV" and "サムネール作成V"
// say.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

class MediaSelectViewerPageSubject : public MediaReadPageBaseSubject {
public:
    explicit MediaSelectViewerPageSubject(unsigned int productID);
    ~MediaSelectViewerPageSubject() override;

    // "DataCheck" 0, "InspectCreate" 1, "MediaCopy", "NoConvert", "ConvertWait" 0; true.
    bool getData(Properties* properties) override;

protected:
    SubjectFilter* createFilter() override;
};

class MediaSelectViewerPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit MediaSelectViewerPageSubjectFilter(Subject* subject);
    ~MediaSelectViewerPageSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool onSetActive(CommandParameter* parameter) override;
    bool initUpdate() override;
};
