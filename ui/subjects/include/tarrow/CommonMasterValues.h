// The wizard's reading of common master 1: the "データ" of every record of a target.
#pragma once

#include <string>
#include <vector>

namespace tarrow {

// Appends the "データ" of each record of the target (any condition), in record order; false when
// the master is missing or cannot be read.
bool commonMasterValues(const std::string& target, std::vector<std::string>& values);
// The last record's "データ" of the target as a number into `value`; false when there is no
// record (or no master), `value` unchanged.
bool lastCommonNumber(const std::string& target, int& value);
// The last record's "データ" of the target when it is a web address ("http://" or "https://");
// empty otherwise.
std::string commonWebAddress(const std::string& target);

}  // namespace tarrow
