// Helpers of the SXF readers: whether a name read from a drawing or an attribute file may be used
// (with the error line when not), and replacing every occurrence of a text.
#pragma once

#include <string>

namespace moldo_sxf {

// Whether the name may be joined onto the drawing's folder; when not, an error line naming the
// drawing and the name goes to the system log.
bool usableName(const std::string& name, const std::string& drawingPath);
// Every occurrence of `from` replaced by `to` (nothing for an empty `from`).
void replaceEvery(std::string& text, const std::string& from, const std::string& to);

}  // namespace moldo_sxf
