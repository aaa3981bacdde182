/*
 * A value type whose copying and destruction work member by member.
 */
#include <garnox/KeyData.h>

KeyData::KeyData() {}

KeyData::KeyData(const KeyData& other) = default;

KeyData& KeyData::operator=(const KeyData& other) = default;

KeyData::~KeyData() = default;
