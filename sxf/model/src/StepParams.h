// Reading typed fields out of instance parameters: the feature-comment form quotes its numbers,
// the AP202 form writes them bare, and both go through these.
#pragma once

#include <sxf/StepValue.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sxf::params {

// The parameter at `index`, or null past the end.
inline const StepValue* at(const std::vector<StepValue>& params, size_t index) {
    return index < params.size() ? &params[index] : nullptr;
}

// A string parameter; false when it is missing or not a string.
bool text(const std::vector<StepValue>& params, size_t index, std::string& out);

// An integer: a number (rounded to the nearest) or the leading decimal integer of a string
// ("841", " 12abc" -> 12, "abc" -> 0). False when the parameter is missing or neither.
bool integer(const std::vector<StepValue>& params, size_t index, int32_t& out);

// A number, or the decimal number a string begins with ("0.25", "1e2"; "abc" -> 0). False when
// the parameter is missing or neither.
bool real(const std::vector<StepValue>& params, size_t index, double& out);

// References, or integers written as a list "(1,2)" or as a string "(1,2)" / "()".
bool integerList(const std::vector<StepValue>& params, size_t index, std::vector<int32_t>& out);

// Numbers written as a list "(1.5,2)" or as a string "(1.5,2)"; false when the parameter is
// neither.
bool realList(const std::vector<StepValue>& params, size_t index, std::vector<double>& out);

// The instance numbers of a list of references (other entries are passed over).
std::vector<int64_t> references(const StepValue* list);

// The first string of a list, or the string itself.
std::string firstText(const StepValue* value);

}  // namespace sxf::params
