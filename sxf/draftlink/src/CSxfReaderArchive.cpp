// Zipped drawings: the members of CSxfReader that unpack an archive into a folder of its own,
// through the drawing model's unpacking.
#include "CSxfReader.h"

#include <sxf/SxfArchive.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <vector>

bool CSxfReader::IsFolder(const char* path) { return path && PathIsDirectoryA(path); }

std::string CSxfReader::GetExtension(const char* path) { return path ? PathFindExtensionA(path) : std::string(); }

std::string CSxfReader::GetFileName(const char* path) { return path ? PathFindFileNameA(path) : std::string(); }

bool CSxfReader::GetBaseName(const char* path, std::string& base) {
    if (!path || !*path) return false;
    std::string name = GetFileName(path);
    base = name.substr(0, name.size() - GetExtension(name.c_str()).size());
    return true;
}

bool CSxfReader::PrepareInput(std::string& path, std::string* folder) const {
    if (sxf::innerExtension(path).empty()) return true;
    std::string base;
    if (!GetBaseName(path.c_str(), base) || !folder) return false;
    std::string made, drawing;
    const bool unpacked = sxf::unpackDrawing(path, made, drawing, sxf::UnpackLimits{m_maxMembers, m_maxBytes});
    *folder += made;
    if (unpacked) path = drawing;
    return unpacked;
}

bool CSxfReader::ExtractArchive(const std::string& archive, const std::string& folder) const {
    return sxf::extractArchive(archive, folder, sxf::UnpackLimits{m_maxMembers, m_maxBytes});
}

void CSxfReader::ListFolderFiles(const std::string& folder, std::vector<std::string>& files) const {
    std::vector<rz::FolderEntry> entries;
    if (!rz::listFolder(folder, entries)) return;
    for (const rz::FolderEntry& entry : entries)
        if (!entry.folder) files.push_back(rz::join(folder, entry.name));
}

bool CSxfReader::RemoveUnpackFolder(const std::string& folder) const {
    sxf::removeUnpackFolder(folder);
    return true;
}
