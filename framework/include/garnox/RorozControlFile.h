// Role bit 4: a management file of the delivery, holding the path of its HTML preview (saved
// as "HtmlPath" and moved to the current work area when read back; BrumeException then
// without the work-area manager).
#pragma once

#include <garnox/IRorozCoreRole.h>

#include <string>

class RorozControlFile : public IRorozCoreRole {
public:
    RorozControlFile(ROROZ_TYPE type, IRoroz* core);
    explicit RorozControlFile(ROROZ_TYPE type);
    RorozControlFile(const RorozControlFile& other);
    RorozControlFile& operator=(const RorozControlFile& other);
    ~RorozControlFile() override;

    bool writeFields(garnox::FieldSink& sink) override;
    bool deserialize(void* node) override;

    virtual void setHtmlPreviewPath(const std::string& path);
    virtual const std::string& getHtmlPreviewPath();

private:
    std::string m_htmlPath;
};
