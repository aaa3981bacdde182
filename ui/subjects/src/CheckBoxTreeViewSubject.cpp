/*
 * Gives the check-box tree view a subject whose filter declines every request: get and isInclude
 * both answer false without looking at the bag, so nothing sent here changes any state.
 */
#include <tarrow/CheckBoxTreeViewSubject.h>

CheckBoxTreeViewSubject::CheckBoxTreeViewSubject(unsigned int productID) : Subject(productID) {}

CheckBoxTreeViewSubject::~CheckBoxTreeViewSubject() = default;

SubjectFilter* CheckBoxTreeViewSubject::createFilter() {
    return new CheckBoxTreeViewSubjectFilter(this);
}

CheckBoxTreeViewSubjectFilter::CheckBoxTreeViewSubjectFilter(Subject* subject) : SubjectFilter(subject) {}

CheckBoxTreeViewSubjectFilter::~CheckBoxTreeViewSubjectFilter() = default;

bool CheckBoxTreeViewSubjectFilter::get(CommandParameter*) {
    return false;
}

bool CheckBoxTreeViewSubjectFilter::isInclude(CommandParameter*) {
    return false;
}
