/*
 * Holds the search text and the named item list that the filter fills, and creates that filter.
 */
#include <tarrow/ReferenceSubject.h>
#include <tarrow/ReferenceSubjectFilter.h>

#include <algorithm>
#include <new>

ReferenceSubject::ReferenceSubject(unsigned int productID) : Subject(productID) {}

ReferenceSubject::~ReferenceSubject() = default;

void ReferenceSubject::setReferenceString(std::string text) { m_referenceString.m_text = std::move(text); }

std::string ReferenceSubject::getReferenceString() const { return m_referenceString.m_text; }

bool ReferenceSubject::hasItem(const std::string& name) const {
    return std::any_of(m_itemList.begin(), m_itemList.end(),
                       [&name](const NAMED_ID& item) { return item.first == name; });
}

// With nothrow, a failed allocation of the filter gives null instead of std::bad_alloc, so the
// result needs a test.
SubjectFilter* ReferenceSubject::createFilter() { return new (std::nothrow) ReferenceSubjectFilter(this); }
