#include <garnox/RorozVirtualFile.h>

RorozVirtualFile::RorozVirtualFile(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core) {}

RorozVirtualFile::RorozVirtualFile(ROROZ_TYPE type) : IRorozCoreRole(type) {}

RorozVirtualFile::RorozVirtualFile(const RorozVirtualFile& other) = default;

RorozVirtualFile& RorozVirtualFile::operator=(const RorozVirtualFile& other) = default;

RorozVirtualFile::~RorozVirtualFile() = default;

void RorozVirtualFile::setVirtualName(const std::string& name) {
    setName(name);
}
