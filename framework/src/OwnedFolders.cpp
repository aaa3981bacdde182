#include <garnox/CommonFunction.h>
#include <garnox/OwnedFolders.h>

#include <brume/StringUtil.h>

#include <win32/fileapi.h>

namespace garnox {

bool isLinkedOwnedFolder(const std::string& folder) {
    if (!rz::isSymbolicLink(folder)) {
        return false;
    }
    CommonFunction::errorLogging(
        formatString("作業フォルダがシンボリックリンクのため使用できません。:%s", folder.c_str()));
    return true;
}

bool copyIntoOwnedFolder(const std::string& from, const std::string& to) {
    // made writable as it is copied: a second call on the path would cost as much as the copy
    // of a small file
    return rz::copyFileNoFollow(from, to, false, true);
}

}  // namespace garnox
