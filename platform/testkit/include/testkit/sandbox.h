// The sandbox that test and fuzz programs run in: HOME, the XDG roots (the runtime folder too) and
// TMPDIR point into a fresh private folder, so nothing they do touches the real home.
#pragma once

#include <string>

namespace rz::test {

// Makes the sandbox folder (below $TMPDIR, else /tmp) with its home, configuration, data,
// runtime, temporary and work folders and points the environment at them; ROROZ_APP_DIR is set to
// `appDir` unless it is set already. Exits the program when the folder cannot be made.
std::string makeSandbox(const char* appDir);

// Removes a sandbox folder with everything in it; links are removed, never followed.
void removeSandbox(const std::string& folder);

}  // namespace rz::test
