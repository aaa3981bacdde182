#include <tarrow/FtpUploader.h>

#include <vector>

namespace {

constexpr size_t kRootLimit = 256;
constexpr size_t kPathLimit = 258;

// The components of a path ("." and empty ones dropped); false when one is "..".
bool components(const std::string& path, std::vector<std::string>& parts) {
    parts.clear();
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    return true;
}

}  // namespace

int FtpUploader::setRoots(const char* localRoot, const char* remoteRoot) {
    const std::string local = localRoot != nullptr ? localRoot : "";
    const std::string remote = remoteRoot != nullptr ? remoteRoot : "";
    if (local.size() > kRootLimit || remote.size() > kRootLimit) return -1;
    m_localRoot = local;
    m_remoteRoot = remote;
    return 0;
}

int FtpUploader::mapPath(const char* localPath) {
    std::string path;
    for (const char* p = localPath != nullptr ? localPath : ""; *p != '\0'; ++p) {
        if (*p != '"') path += *p;
    }
    std::vector<std::string> root;
    std::vector<std::string> parts;
    if (path.size() > kPathLimit || !components(m_localRoot, root) || !components(path, parts)) return -1;
    // Both absolute or both relative, and the root's components lead the path's.
    const bool rootAbsolute = !m_localRoot.empty() && m_localRoot[0] == '/';
    if (rootAbsolute != (!path.empty() && path[0] == '/') || parts.size() <= root.size()) return -1;
    for (size_t i = 0; i < root.size(); ++i) {
        if (parts[i] != root[i]) return -1;
    }
    std::string folder = m_remoteRoot;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    folder += '/';
    for (size_t i = root.size(); i + 1 < parts.size(); ++i) folder += parts[i] + "/";
    m_remoteFolder = folder;
    m_remoteFile = folder + parts.back();
    return 0;
}

int FtpUploader::upload(const char* localFile, const char* localPath) {
    if (mapPath(localPath) != 0) return -1;
    if (m_client.changeFolder(m_remoteFolder.c_str()) < 0) return -2;
    if (m_client.putFile(localFile, m_remoteFile.c_str()) != 0) return -3;
    return 0;
}
