/*
 * Plain row data with default copying, filled by KeepCommonMasterOperator::getKeepInfo.
 */
#include <garnox/KEEP_INFO.h>

KEEP_INFO::KEEP_INFO() = default;
KEEP_INFO::KEEP_INFO(const KEEP_INFO& other) = default;
KEEP_INFO& KEEP_INFO::operator=(const KEEP_INFO& other) = default;
KEEP_INFO::~KEEP_INFO() = default;
