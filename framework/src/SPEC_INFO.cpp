#include <garnox/SPEC_INFO.h>

SPEC_INFO::SPEC_INFO() = default;
SPEC_INFO::SPEC_INFO(const SPEC_INFO& other) = default;
SPEC_INFO& SPEC_INFO::operator=(const SPEC_INFO& other) = default;
SPEC_INFO::~SPEC_INFO() = default;
