// The texts of the findings by message code: code k is the finding of result byte k, for 1 to 17.
#pragma once

namespace pagewarden {

// The text (CP932) of a code, or null for any code without one.
const char* findingText(int code);

}  // namespace pagewarden
