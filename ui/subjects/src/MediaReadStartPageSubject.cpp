#include <tarrow/MediaReadStartPageSubject.h>

#include <fennix/CommandParameter.h>

#include <tarrow/Command.h>

MediaReadStartPageSubject::MediaReadStartPageSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {}

MediaReadStartPageSubject::~MediaReadStartPageSubject() = default;

bool MediaReadStartPageSubject::getData(Properties*) {
    return true;
}

SubjectFilter* MediaReadStartPageSubject::createFilter() {
    return new MediaReadStartPageSubjectFilter(this);
}

MediaReadStartPageSubjectFilter::MediaReadStartPageSubjectFilter(Subject* subject) : MediaReadPageBaseSubjectFilter(subject) {}

MediaReadStartPageSubjectFilter::~MediaReadStartPageSubjectFilter() = default;

bool MediaReadStartPageSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::WizardNext: return onNext(parameter);
    case Command::WizardCancel: return onCancel(parameter);
    default: return false;
    }
}

bool MediaReadStartPageSubjectFilter::isInclude(CommandParameter*) {
    return false;
}

bool MediaReadStartPageSubjectFilter::initUpdate() {
    return true;
}
