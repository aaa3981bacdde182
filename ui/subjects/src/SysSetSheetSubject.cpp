#include <tarrow/SysSetSheetSubject.h>

SysSetSheetSubject::SysSetSheetSubject(unsigned int productID) : Subject(productID) {}

SysSetSheetSubject::~SysSetSheetSubject() = default;

SubjectFilter* SysSetSheetSubject::createFilter() { return new SysSetSheetSubjectFilter(this); }

SysSetSheetSubjectFilter::SysSetSheetSubjectFilter(Subject* subject) : SubjectFilter(subject) {}

SysSetSheetSubjectFilter::~SysSetSheetSubjectFilter() = default;

bool SysSetSheetSubjectFilter::get(CommandParameter*) { return true; }

bool SysSetSheetSubjectFilter::isInclude(CommandParameter*) { return false; }
