// The reading options page: a page 3 on which the user chooses the options (data check, preview
// images, copying to the hard disk) and sees the space reading needs (3 or, when converting, 2 ×
// 640 MiB for every medium of the delivery, plus 30 MiB) against the free space of the
// medium-information root. No factory of this system places it; it is complete for one that does.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

#include <cstdint>
#include <list>
#include <string>

class MediaReadCheckPageBaseSubject;

class MediaReadOptionPageSubject : public MediaReadPageBaseSubject {
public:
    // Preview images are made when the application's arguments begin with "-cv" (any case).
    explicit MediaReadOptionPageSubject(unsigned int productID);
    ~MediaReadOptionPageSubject() override;

    // "DataCheck", "InspectCreate", "MediaCopy", "NoConvert" ("0" or "1").
    bool getData(Properties* properties) override;

    bool isDataCheck() const { return m_bDataCheck; }
    void setDataCheckFlg(bool value) { m_bDataCheck = value; }
    bool isCreateDoc() const { return m_bCreateDoc; }
    void setCreateDocFlg(bool value) { m_bCreateDoc = value; }
    std::list<MediaReadCheckPageBaseSubject*>& getCheckPageSubjects() { return m_checkPageSubjects; }
    void setCheckPageSubject(MediaReadCheckPageBaseSubject* subject) { m_checkPageSubjects.push_back(subject); }
    int64_t getMediaTotalSize() const { return m_mediaTotalSize; }
    void setMediaTotalSize(int64_t value) { m_mediaTotalSize = value; }
    int64_t getDiskSize() const { return m_diskSize; }
    void setDiskSize(int64_t value) { m_diskSize = value; }
    std::string getDriveName() const { return m_driveName; }
    void setDriveName(std::string value) { m_driveName = std::move(value); }
    bool isCopyHDD() const { return m_bCopyHDD; }
    void setCopyHDDFlg(bool value) { m_bCopyHDD = value; }
    bool isImageNoConvert() const { return m_bImageNoConvert; }
    void setImageNoConvert(bool value) { m_bImageNoConvert = value; }

protected:
    SubjectFilter* createFilter() override;

private:
    bool m_bDataCheck = true;
    bool m_bCreateDoc = true;
    std::list<MediaReadCheckPageBaseSubject*> m_checkPageSubjects;
    int64_t m_mediaTotalSize = 0;
    int64_t m_diskSize = 0;
    std::string m_driveName;
    bool m_bCopyHDD = false;
    bool m_bImageNoConvert = true;
};

class MediaReadOptionPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit MediaReadOptionPageSubjectFilter(Subject* subject);
    ~MediaReadOptionPageSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // The common master's "詳細設定" 4, 5 and 9 decide over the start values; then the
    // check-settings pages' subjects start and join the change manager. False without the master.
    bool initUpdate() override;
    bool onSetActive(CommandParameter* parameter) override;
    // The space estimate and the free space; a failing query is logged (false).
    virtual bool getDiskInfo();
    // Command::HddSaveCheck: copying := "Generalbool".
    virtual bool onHDDSaveCheck(CommandParameter* parameter);
    // Command::PreviewConvertCheck: no previews := "Generalbool", copying := the opposite.
    virtual bool onPreviewConvert(CommandParameter* parameter);
};

namespace tarrow {

// The application's own arguments (the command line without the program).
std::string applicationArguments();

}  // namespace tarrow
