/*
 * Starts a spec at id 0 and copies it member by member.
 */
#include <garnox/SpecData.h>

SpecData::SpecData() : m_specId(0) {}

SpecData::SpecData(const SpecData& other) = default;

SpecData& SpecData::operator=(const SpecData& other) = default;

SpecData::~SpecData() = default;
