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

#if !TARROW_CLIENT_EDITION
bool MediaReadSheetSubjectFilter::initUpdate() {
    auto* subject = dynamic_cast<MediaReadSheetSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    Properties* start = subject->getDefaultProperty();
    if (start != nullptr && start->isExistPropety("ImagePath")) subject->setTargetFile(start->getProperty("ImagePath").toString());
    return true;
}
#endif
