#include <tarrow/InspectionOutputSubject.h>
#include <tarrow/InspectionOutputSubjectFilter.h>

#include <atomic>

namespace {

// One choice for every dialog while the library stays loaded.
std::atomic<bool> s_fileSave{false};

}  // namespace

InspectionOutputSubject::InspectionOutputSubject(unsigned int productID) : Subject(productID) {}

InspectionOutputSubject::~InspectionOutputSubject() = default;

void InspectionOutputSubject::setFileSave(bool on) { s_fileSave = on; }

bool InspectionOutputSubject::isFileSave() { return s_fileSave; }

SubjectFilter* InspectionOutputSubject::createFilter() { return new InspectionOutputSubjectFilter(this); }
