// The sheet model's filter: every request concerns the sheet; at the start the wizard's
// "ImagePath" becomes the target file.
#pragma once

#include <fennix/SubjectFilter.h>

class MediaReadSheetSubjectFilter : public SubjectFilter {
public:
    explicit MediaReadSheetSubjectFilter(Subject* subject);
    ~MediaReadSheetSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // False only when the subject is not the sheet's.
    bool initUpdate() override;
};
