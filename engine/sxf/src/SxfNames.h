// Helpers of the SXF readers: names read from drawings and attribute files, upper case of code
// page 932 text, and the error line for a name that may not be used.
#pragma once

#include <string>

namespace moldo_sxf {

// ASCII letters upper-cased, double-byte characters untouched.
std::string upper(const std::string& text);
// Same length and equal without regard to ASCII case.
bool sameName(const std::string& a, const std::string& b);
// Whether the name may be joined onto the drawing's folder; when not, an error line naming the
// drawing and the name goes to the system log.
bool usableName(const std::string& name, const std::string& drawingPath);
// Every occurrence of `from` replaced by `to` (nothing for an empty `from`).
void replaceEvery(std::string& text, const std::string& from, const std::string& to);

}  // namespace moldo_sxf
