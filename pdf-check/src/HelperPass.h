// The Kettrel pass: the Kettrel program analyses the PDF file named in a request file and answers
// every property in its result file.
#pragma once

#include "OutsidePass.h"

#include <string>

namespace pagewarden {

// True when no option byte is set (nothing runs, `result` stays as it is) or when Kettrel answered
// every key, which then fill result bytes 1 to 20. False when the program cannot be started, its
// wait expires, or its result is missing, refused or incomplete; `result` is then untouched.
bool runHelperPass(const std::string& kettrel, const std::string& fontLister, const std::string& pdf,
                   unsigned char* result, const unsigned char* options, DWORD waitMs = kKettrelWaitMs);

}  // namespace pagewarden
