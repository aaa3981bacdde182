// The file questions about a delivery object: path, update time, size and file name.
#pragma once

#include <garnox/IRorozInfo.h>

#include <cstdint>
#include <string>

class FileInfo : public IRorozInfo {
public:
    explicit FileInfo(IRoroz* target);
    ~FileInfo() override;
    virtual void setPath(const std::string& path) = 0;
    virtual std::string getPath() = 0;
    virtual long getUpdateTime() = 0;
    virtual int64_t getFileSize() = 0;
    virtual std::string getFileName() = 0;
};
