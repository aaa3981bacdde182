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

bool MediaReadSheetSubjectFilter::initUpdate() {
    auto* subject = dynamic_cast<MediaReadSheetSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    Properties* start = subject->getDefaultProperty();
    if (start != nullptr && start->isExistPropety("ImagePath")) subject->setTargetFile(start->getProperty("ImagePath").toString());
    return true;
}
