#include <tarrow/StatusBarSubject.h>

#include <fennix/CommandParameter.h>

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
    case 0xA148:
    case 0xA149:
    case 0xA14B:
    case 0xA14E:
    case 0xA04A:
    case 0xA222:
        return true;
    default:
        return false;
    }
}

bool StatusBarSubjectFilter::isInclude(CommandParameter*) {
    return false;
}
