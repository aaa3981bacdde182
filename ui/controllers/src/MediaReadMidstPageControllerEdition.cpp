// The general edition's next medium: a wizard started on a pattern with "%n" reads the next
// medium's index file without asking when it is there.
#include <tarrow/MediaReadMidstPageController.h>

#include <tarrow/MediaReadPageBaseSubject.h>

#include <moldo/MediaInfo.h>

#include <win32/fileapi.h>

namespace {

bool fileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool MediaReadMidstPageController::findNumberedMedium(MediaReadPageBaseSubject* subject, MediaInfo& info) {
    const std::string base = subject != nullptr ? subject->getTargetBaseFile() : std::string();
    if (base.find("%n") == std::string::npos) return false;
    const std::string next = subject->getTargetFile(static_cast<int>(info.mediaNum));
    if (!fileExists(next)) return false;
    info.filePath = next;
    return true;
}
