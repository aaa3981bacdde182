#include <garnox/FileFacts.h>

#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>

#include <win32/timeapi.h>

namespace garnox {

int64_t fileSizeInKilobytes(const std::string& path) {
    int64_t bytes = 0;
    try {
        bytes = FileInfoGetter::getFileSize(path);
    } catch (...) {
        return 0;
    }
    return bytes <= 0 ? 0 : bytes / 1024 + (bytes % 1024 != 0 ? 1 : 0);
}

std::string fileUpdateTimeText(const std::string& path) {
    try {
        const long seconds = FileInfoGetter::getUpdateTime(path);
        if (seconds < 0) {
            return std::string();
        }
        const FILETIME utc = rz::fileTimeFromUnix(seconds);
        FILETIME local;
        SYSTEMTIME time;
        if (FileTimeToLocalFileTime(&utc, &local) && FileTimeToSystemTime(&local, &time)) {
            return formatString("%u/%2.2u/%2.2u %u:%2.2u", unsigned(time.wYear), unsigned(time.wMonth),
                                unsigned(time.wDay), unsigned(time.wHour), unsigned(time.wMinute));
        }
    } catch (...) {
    }
    return std::string();
}

}  // namespace garnox
