#include <tarrow/MediaReadSheetSubjectFilter.h>
#include <tarrow/MediaReadSheetSubject.h>

#include <garnox/Properties.h>

MediaReadSheetSubjectFilter::MediaReadSheetSubjectFilter(Subject* subject) : SubjectFilter(subject) {}

MediaReadSheetSubjectFilter::~MediaReadSheetSubjectFilter() = default;

bool MediaReadSheetSubjectFilter::get(CommandParameter*) {
    return true;
}

bool MediaReadSheetSubjectFilter::isInclude(CommandParameter*) {
    return false;
}

