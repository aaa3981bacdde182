// File information of a delivery object with the real-file role (bit 1), read from the file
// system. A target without that role makes every question throw GarnoxException.
#pragma once

#include <garnox/FileInfo.h>

class LocalFileInfo : public FileInfo {
public:
    explicit LocalFileInfo(IRoroz* target);
    ~LocalFileInfo() override;
    void setPath(const std::string& path) override;
    std::string getPath() override;
    // Seconds since 1970 (UTC), -1 when the file does not exist. A BrumeException passes on;
    // any other failure gives -1.
    long getUpdateTime() override;
    // Bytes; a BrumeException (missing file) passes on, any other failure gives -1.
    int64_t getFileSize() override;
    std::string getFileName() override;
};
