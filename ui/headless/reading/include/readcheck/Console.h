// What a headless run tells its user: program texts (CP932) written to the terminal as UTF-8, one
// line each. Reports go to standard output, failures to standard error.
#pragma once

#include <string>

namespace console {

void say(const std::string& text);
void fail(const std::string& text);

}  // namespace console
