// The general edition's guidance of a dialog's controls: the guidance master's record whose
// "対象" is the control's id and whose condition is the dialog's id.
#include <tarrow/HoverGuidance.h>

namespace tarrow {

bool dialogGuidanceText(const std::string& control, const std::string& dialog, std::string& text) {
    return guidanceText(control, dialog, text);
}

}  // namespace tarrow
