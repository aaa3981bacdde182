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
    switch (parameter->getType().commandID) {
    case 0xA008: return onNext(parameter);
    case 0xA009: return onBack(parameter);
    case 0xA00A: return onCancel(parameter);
    case 0xA00B: return getData(parameter);
    case 0xA00C: return onSetActive(parameter);
    default: return false;
    }
}

bool MediaReadPlainPageSubjectFilter::isInclude(CommandParameter*) {
    return false;
}

bool MediaReadPlainPageSubjectFilter::initUpdate() {
    return true;
}
