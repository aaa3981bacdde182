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

namespace {

bool localUpdateTime(const std::string& path, SYSTEMTIME& time) {
    try {
        const long seconds = FileInfoGetter::getUpdateTime(path);
        if (seconds < 0) {
            return false;
        }
        const FILETIME utc = rz::fileTimeFromUnix(seconds);
        FILETIME local;
        return FileTimeToLocalFileTime(&utc, &local) && FileTimeToSystemTime(&local, &time);
    } catch (...) {
        return false;
    }
}

}  // namespace

std::string fileUpdateTimeText(const std::string& path) {
    SYSTEMTIME time;
    if (!localUpdateTime(path, time)) {
        return std::string();
    }
    return formatString("%u/%2.2u/%2.2u %u:%2.2u", unsigned(time.wYear), unsigned(time.wMonth), unsigned(time.wDay),
                        unsigned(time.wHour), unsigned(time.wMinute));
}

std::string fileUpdateDateText(const std::string& path) {
    SYSTEMTIME time;
    if (!localUpdateTime(path, time)) {
        return std::string();
    }
    return formatString("%u/%2.2u/%2.2u", unsigned(time.wYear), unsigned(time.wMonth), unsigned(time.wDay));
}

}  // namespace garnox
