/*
 * Gives a new object spec id zero and leaves copying memberwise.
 */
#include <garnox/ControlData.h>

ControlData::ControlData() : m_specId(0) {}

ControlData::ControlData(const ControlData& other) = default;

ControlData& ControlData::operator=(const ControlData& other) = default;

ControlData::~ControlData() = default;
