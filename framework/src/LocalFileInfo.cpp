#include <garnox/GarnoxException.h>
#include <garnox/IRoroz.h>
#include <garnox/LocalFileInfo.h>
#include <garnox/RorozRealFile.h>

#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>

#include <win32/path.h>

namespace {
RorozRealFile& realFileOf(IRoroz* target) {
    if (target == nullptr) {
        throw GarnoxException();
    }
    auto* role = dynamic_cast<RorozRealFile*>(&target->getRole(ROLE_REALFILE));
    if (role == nullptr) {
        throw GarnoxException();
    }
    return *role;
}
}  // namespace

LocalFileInfo::LocalFileInfo(IRoroz* target) : FileInfo(target) {}

LocalFileInfo::~LocalFileInfo() = default;

void LocalFileInfo::setPath(const std::string& path) {
    realFileOf(getTarget()).setPath(path);
}

std::string LocalFileInfo::getPath() {
    return realFileOf(getTarget()).getPath();
}

long LocalFileInfo::getUpdateTime() {
    try {
        return FileInfoGetter::getUpdateTime(getPath());
    } catch (const BrumeException& e) {
        throw BrumeException(std::string(e.what()));
    } catch (...) {
        return -1;
    }
}

int64_t LocalFileInfo::getFileSize() {
    try {
        return FileInfoGetter::getFileSize(getPath());
    } catch (const BrumeException& e) {
        throw BrumeException(std::string(e.what()));
    } catch (...) {
        return -1;
    }
}

std::string LocalFileInfo::getFileName() {
    return rz::fileName(getPath());
}
