// Role bit 1: a file that exists on the medium or in the work area: its path, its size in
// kilobytes and last-write time (measured on first request), its page count and the paths of
// what is made from it. Reading its fields moves stored paths into the current work area.
#pragma once

#include <garnox/IRorozCoreRole.h>

#include <cstdint>
#include <memory>
#include <string>

class RorozRealFile : public IRorozCoreRole {
public:
    RorozRealFile(ROROZ_TYPE type, IRoroz* core);
    explicit RorozRealFile(ROROZ_TYPE type);
    RorozRealFile(const RorozRealFile& other);
    RorozRealFile& operator=(const RorozRealFile& other);
    ~RorozRealFile() override;

    bool writeFields(garnox::FieldSink& sink) override;
    // BrumeException when there is no work-area manager.
    bool deserialize(void* node) override;

    virtual std::string getPath();
    // The extension without its dot.
    virtual std::string getExt();
    virtual bool isExsit();

    // Stores the path and names the object after its file name.
    void setPath(const std::string& path);
    // Stores the path and leaves the name alone.
    void setOnlyPath(const std::string& path);
    // Kilobytes, rounded up; 0 (measured again next time) when the file cannot be read.
    int64_t getSize();
    void setSize(int64_t size);
    // "year/mm/dd h:mm" in local time; empty (measured again next time) when unknown.
    std::string getUpdateTime();
    void setUpdateTime(const std::string& time);
    std::string getPreviewPath();
    void setPreviewPath(const std::string& path);
    std::string getThumbnailPath();
    void setThumbnailPath(const std::string& path);
    std::string getMetaPath();
    void setMetaPath(const std::string& path);
    std::string getRedPath();
    void setRedPath(const std::string& path);
    long getMaxPage();
    void setMaxPage(long pages);

private:
    virtual std::string getFileName();

    // The files a conversion made of this one; most files of a delivery have none, so the
    // block is made only when one of them is set.
    struct Converted {
        std::string previewPath;
        std::string thumbnailPath;
        std::string metaPath;
        std::string redPath;
    };
    static const std::string& pathOf(const std::unique_ptr<Converted>& converted, std::string Converted::*field);
    void setConverted(std::string Converted::*field, const std::string& path);

    std::string m_path;
    int64_t m_size;
    std::string m_updateTime;
    std::unique_ptr<Converted> m_converted;
    long m_pageMax;
};
