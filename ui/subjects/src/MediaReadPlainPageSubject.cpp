#include <tarrow/MediaReadPlainPageSubject.h>

#include <fennix/CommandParameter.h>

MediaReadPlainPageSubject::MediaReadPlainPageSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {}

MediaReadPlainPageSubject::~MediaReadPlainPageSubject() = default;

bool MediaReadPlainPageSubject::getData(Properties*) {
    return true;
}

SubjectFilter* MediaReadPlainPageSubject::createFilter() {
    return new MediaReadPlainPageSubjectFilter(this);
}

MediaReadPlainPageSubjectFilter::MediaReadPlainPageSubjectFilter(Subject* subject)
    : MediaReadPageBaseSubjectFilter(subject) {}

MediaReadPlainPageSubjectFilter::~MediaReadPlainPageSubjectFilter() = default;

bool MediaReadPlainPageSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    return getPageCommand(parameter);
}

bool MediaReadPlainPageSubjectFilter::isInclude(CommandParameter*) {
    return false;
}

bool MediaReadPlainPageSubjectFilter::initUpdate() {
    return true;
}
