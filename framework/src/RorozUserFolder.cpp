#include <garnox/RorozUserFolder.h>

RorozUserFolder::RorozUserFolder(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core), m_createImage(true) {}

RorozUserFolder::RorozUserFolder(ROROZ_TYPE type) : IRorozCoreRole(type), m_createImage(true) {}

RorozUserFolder::RorozUserFolder(const RorozUserFolder& other) = default;

RorozUserFolder& RorozUserFolder::operator=(const RorozUserFolder& other) = default;

RorozUserFolder::~RorozUserFolder() = default;

void RorozUserFolder::setFolderName(const std::string& name) { setName(name); }

bool RorozUserFolder::isCreateImage() const { return m_createImage; }

bool RorozUserFolder::setCreate(bool value) {
    m_createImage = value;
    return m_createImage;
}
