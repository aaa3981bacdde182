#include <tarrow/ShippedMaster.h>

#include <brume/CoreMain.h>
#include <brume/MasterCopy.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <exception>

namespace tarrow {

namespace {

// The part of a per-user master path below the product's master folder; false outside it.
bool relativeToMasters(unsigned int productID, const std::string& path, std::string& relative) {
    const std::string folder = CoreMain::getMasterPath(productID);
    if (folder.empty() || path.size() <= folder.size() + 1 || path.compare(0, folder.size(), folder) != 0 ||
        path[folder.size()] != '/')
        return false;
    relative = path.substr(folder.size() + 1);
    return rz::staysInside(relative);
}

}  // namespace

std::string shippedMasterPath(unsigned int productID, const std::string& path) {
    std::string relative;
    if (!relativeToMasters(productID, path, relative)) return std::string();
    return rz::join(MasterCopy(productID).getMasterFolder(), relative);
}

bool restoreShippedMaster(unsigned int productID, const std::string& path) {
    try {
        const std::string shipped = shippedMasterPath(productID, path);
        if (shipped.empty()) return false;
        if (rz::mbEqualsNoCase(shipped, path)) return true;
        return rz::copyFileNoFollow(shipped, path, false, true);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tarrow
