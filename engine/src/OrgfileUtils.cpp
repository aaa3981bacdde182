#include <moldo/OrgfileUtils.h>
#include <moldo/RoleAccess.h>

#include <garnox/RorozRealFile.h>

#include <win32/mbstring.h>

namespace {

// An empty base names no file: its page path is empty too (not "(P1)" in the current folder).
std::string pagePath(const std::string& path, long page) {
    if (path.empty()) return std::string();
    return path + "(P" + std::to_string(page) + ")";
}

RorozRealFile* realFileOf(IRoroz* object) {
    return getRole<RorozRealFile>(object, ROLE_REALFILE);
}

}  // namespace

std::string OrgfileUtils::getPreviewPath(const std::string& path, long page) {
    return pagePath(path, page);
}

std::string OrgfileUtils::getRedPath(const std::string& path, long page) {
    return pagePath(path, page);
}

std::string OrgfileUtils::getPreviewPath(IRoroz* object, long page) {
    RorozRealFile* file = realFileOf(object);
    if (file == nullptr) return std::string();
    if (file->getMaxPage() == 1 || _mbsicmp(file->getExt().c_str(), "PDF") == 0) {
        return file->getPreviewPath();
    }
    return pagePath(file->getPreviewPath(), page);
}

std::string OrgfileUtils::getRedPath(IRoroz* object, long page) {
    RorozRealFile* file = realFileOf(object);
    return file == nullptr ? std::string() : pagePath(file->getRedPath(), page);
}

std::string OrgfileUtils::getMetaPath(IRoroz* object, long page) {
    RorozRealFile* file = realFileOf(object);
    return file == nullptr ? std::string() : pagePath(file->getMetaPath(), page);
}
