#include <tarrow/StatusBarSubject.h>

#include <fennix/CommandParameter.h>

#include <tarrow/Command.h>

StatusBarSubject::StatusBarSubject(unsigned int productID) : Subject(productID) {}

StatusBarSubject::~StatusBarSubject() = default;

SubjectFilter* StatusBarSubject::createFilter() {
    return new StatusBarSubjectFilter(this);
}

StatusBarSubjectFilter::StatusBarSubjectFilter(Subject* subject) : SubjectFilter(subject) {}

StatusBarSubjectFilter::~StatusBarSubjectFilter() = default;

bool StatusBarSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::ConvertStarted:
    case Command::ConvertFinished:
    case Command::FileConverted:
    case Command::ConvertStop:
    case Command::MediaReadComplete:
    case Command::MediaInfoOpened:
        return true;
    default:
        return false;
    }
}

bool StatusBarSubjectFilter::isInclude(CommandParameter*) {
    return false;
}
