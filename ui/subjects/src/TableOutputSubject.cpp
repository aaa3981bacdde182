#include <tarrow/TableOutputSubject.h>
#include <tarrow/TableOutputSubjectFilter.h>

TableOutputSubject::TableOutputSubject(unsigned int productID) : Subject(productID) {}

TableOutputSubject::~TableOutputSubject() = default;

SubjectFilter* TableOutputSubject::createFilter() { return new TableOutputSubjectFilter(this); }
