// What the passes through outside programs share: each pass works in a unique folder of its own in
// the private temporary folder, removed with whatever is left in it when the pass ends, and starts
// its program from an argument vector with a bounded wait.
#pragma once

#include <win32/types.h>

#include <string>
#include <vector>

namespace pagewarden {

// Long enough for the programs on a large file; an expired wait ends the program and fails the pass.
constexpr DWORD kKettrelWaitMs = 120000;
constexpr DWORD kFontListWaitMs = 60000;

class PassFolder {
public:
    PassFolder();
    ~PassFolder();
    PassFolder(const PassFolder&) = delete;
    PassFolder& operator=(const PassFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    std::string file(const char* name) const;
    // Deletes one of the pass's files and says so on the debug sink.
    void remove(const std::string& file) const;

private:
    std::string path_;
};

// Writes a file exchanged with an outside program inside a pass folder: never through a link, and
// without forcing it to disk, as it lives only as long as the pass.
bool writeExchangeFile(const std::string& path, const std::string& text);

enum class RunOutcome { NotStarted, TimedOut, Ended };

// Starts `arguments` hidden (standard output into the new file `outputFile` when one is given) and
// waits at most `waitMs`; a program still running then is ended.
RunOutcome runBounded(const std::vector<std::string>& arguments, const std::string& outputFile, DWORD waitMs,
                      DWORD& exitCode);

}  // namespace pagewarden
