// The model of page 15: the folder the ordering documents are made in and the size of one medium
// in MB (650 until chosen). Collected on Command::DmCollectPageData as "DmCreatePath" and
// "DmMediaMax"; a reset (Command::DmPagesReset) brings both back; Command::DmMediaSizeReset passes to
// the observer, which rebuilds the size choices.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

#include <cstdint>
#include <string>

class DmCreateSelectPageSubject : public MediaReadPageBaseSubject {
public:
    static constexpr int32_t kDefaultMediaSize = 650;

    explicit DmCreateSelectPageSubject(unsigned int productID);
    ~DmCreateSelectPageSubject() override;

    // No destination, the default size; true.
    virtual bool initData();
    bool getData(Properties* properties) override;
    unsigned int pageNumber() const override;

    const std::string& getCreateFolder() const { return m_createFolder; }
    void setCreateFolder(const std::string& folder) { m_createFolder = folder; }
    int32_t getMediaSize() const { return m_mediaSize; }
    void setMediaSize(int32_t size) { m_mediaSize = size; }

protected:
    SubjectFilter* createFilter() override;

private:
    std::string m_createFolder;
    int32_t m_mediaSize = kDefaultMediaSize;
};

class DmCreateSelectPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit DmCreateSelectPageSubjectFilter(Subject* subject);
    ~DmCreateSelectPageSubjectFilter() override;

    // The page commands; the reset and the collection (Command::DmCollectPageData) of its own,
    // Command::DmMediaSizeReset passed to the observer.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // The subject's initData; false without the subject.
    bool initUpdate() override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;

private:
    DmCreateSelectPageSubject* page();
};
