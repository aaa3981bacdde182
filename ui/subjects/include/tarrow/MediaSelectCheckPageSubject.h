// Page 3, the inspection start page: the last page before reading. It holds the subjects of the
// check-settings pages 5, 7 and 8 (started and registered when this page's filter starts), works
// out the space reading needs (30 MiB) against the free space of the medium-information root,
// and writes the reading options: "DataCheck" and "InspectCreate" from the application's check
// switch, "MediaCopy" from the common master's "媒体イメージコピー", "NoConvert" and
// "ConvertWait" from its "サムネール作成" when copying.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

#include <cstdint>
#include <functional>
#include <list>
#include <string>

class MediaReadCheckPageBaseSubject;

class MediaSelectCheckPageSubject : public MediaReadPageBaseSubject {
public:
    explicit MediaSelectCheckPageSubject(unsigned int productID);
    ~MediaSelectCheckPageSubject() override;

    bool getData(Properties* properties) override;

    std::list<MediaReadCheckPageBaseSubject*>& getCheckPageSubjects() { return m_checkPageSubjects; }
    void setCheckPageSubject(MediaReadCheckPageBaseSubject* subject) { m_checkPageSubjects.push_back(subject); }
    int64_t getMediaTotalSize() const { return m_mediaTotalSize; }
    void setMediaTotalSize(int64_t value) { m_mediaTotalSize = value; }
    int64_t getDiskSize() const { return m_diskSize; }
    void setDiskSize(int64_t value) { m_diskSize = value; }
    std::string getDriveName() const { return m_driveName; }
    void setDriveName(std::string value) { m_driveName = std::move(value); }

protected:
    SubjectFilter* createFilter() override;

private:
    std::list<MediaReadCheckPageBaseSubject*> m_checkPageSubjects;
    int64_t m_mediaTotalSize = 0;
    int64_t m_diskSize = 0;
    std::string m_driveName;
};

class MediaSelectCheckPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit MediaSelectCheckPageSubjectFilter(Subject* subject);
    ~MediaSelectCheckPageSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // Starts the check-settings pages' subjects and adds them to the change manager.
    bool initUpdate() override;
    bool onNext(CommandParameter* parameter) override;
    // Only an activation of this page: the disk figures again; entered from 2, 6 or 18, the
    // page to return to.
    bool onSetActive(CommandParameter* parameter) override;
    virtual bool extra();
    // Logged, never shown, when the query fails; false then.
    virtual bool getCheckDiskInfo();
};

namespace tarrow {

// The reading wizard's copy drive: `path` (the medium-information root) as shown, which is the
// root of the medium-root table holding it, and its volume's free bytes. An empty path gives an
// empty drive and 0 bytes. The query's failure passes to the caller (GarnoxException).
void copyDriveInfo(const std::string& path, std::string& drive, int64_t& freeBytes);
// The medium-information root as configured (without a proposal's mark).
std::string mediaInfoRoot();
// Starts each check page's subject and hands it to the change manager.
void startCheckPages(const std::list<MediaReadCheckPageBaseSubject*>& pages);
// Runs a query of the copy drive; its failure is logged, never shown, and answers false.
bool queryDisk(const std::function<void()>& query);

}  // namespace tarrow
