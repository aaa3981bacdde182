#include <brume/ManagerAccess.h>
#include "RoleFields.h"

#include <garnox/RorozControlFile.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

RorozControlFile::RorozControlFile(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core) {}

RorozControlFile::RorozControlFile(ROROZ_TYPE type) : IRorozCoreRole(type) {}

RorozControlFile::RorozControlFile(const RorozControlFile& other) = default;

RorozControlFile& RorozControlFile::operator=(const RorozControlFile& other) = default;

RorozControlFile::~RorozControlFile() = default;

void RorozControlFile::setHtmlPreviewPath(const std::string& path) { m_htmlPath = path; }

const std::string& RorozControlFile::getHtmlPreviewPath() { return m_htmlPath; }

bool RorozControlFile::writeFields(garnox::FieldSink& sink) {
    sink.field("HtmlPath", m_htmlPath);
    return true;
}

bool RorozControlFile::deserialize(void* node) {
    garnox::readFields(*static_cast<Xcs270XmlNode*>(node), [&](const std::string& name, const std::string& text) {
        if (name == "HtmlPath") {
            m_htmlPath = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).convertFilePath(text);
        }
    });
    return true;
}
