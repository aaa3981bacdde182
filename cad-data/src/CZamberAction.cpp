#include <zamber/CZamberAction.h>

#include "ZamberText.h"

#include <mfc/file.h>
#include <win32/debug.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

// Makes a folder that did not exist; false when it exists or cannot be made. Every folder an
// action takes for a fresh code comes from here.
bool makeOwnFolder(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) != FALSE; }

std::string actionFolder(uint32_t code) {
    std::string temp = rz::tempFolder();
    if (temp.empty()) return std::string();
    return rz::join(temp, "~Zamber" + std::to_string(code) + ".tmp") + "/";
}

void addFiles(CStringArray& list, const std::string& folder, const std::string& extension, int depth) {
    if (depth > 64) return;
    std::string real;
    if (!rz::resolvedPath(folder, real)) return;
    std::vector<rz::FolderEntry> entries;
    if (!rz::listFolder(folder, entries)) return;
    for (const rz::FolderEntry& entry : entries) {
        std::string path = rz::join(folder, entry.name);
        // A symbolic link resolves elsewhere than beside its folder: not followed.
        std::string resolved;
        if (!rz::resolvedPath(path, resolved) || resolved != rz::join(real, entry.name)) continue;
        if (entry.folder) {
            addFiles(list, path, extension, depth + 1);
        } else if (path.size() >= extension.size() &&
                   path.compare(path.size() - extension.size(), extension.size(), extension) == 0) {
            list.Add(CString(path));
        }
    }
}

}  // namespace

CZamberAction::CZamberAction() : m_actionMode(0), m_fileCode(0) {}

CZamberAction::~CZamberAction() = default;

CZamberAction& CZamberAction::operator=(const CZamberAction& src) {
    if (&src == this) return *this;
    CZamberObject::operator=(src);
    m_docVersion = src.m_docVersion;
    m_orgFilename = src.m_orgFilename;
    m_actionMode = src.m_actionMode;
    m_fileCode = src.m_fileCode;
    m_path = src.m_path;
    m_filename = src.m_filename;
    m_inList.Copy(src.m_inList);
    m_outList.Copy(src.m_outList);
    return *this;
}

void CZamberAction::Free() {
    m_inList.RemoveAll();
    m_outList.RemoveAll();
}

uint32_t CZamberAction::CreateCode() {
    uint32_t code = static_cast<uint32_t>(std::time(nullptr));
    for (int attempt = 0; attempt < 10000; ++attempt, ++code) {
        std::string folder = actionFolder(code);
        if (folder.empty()) break;
        if (makeOwnFolder(folder)) {
            m_fileCode = code;
            return code;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    OutputDebugString("Zamber: no folder can be made for an action file in the temporary folder");
    m_fileCode = code;
    return code;
}

CString CZamberAction::CreatePath(uint32_t code) {
    std::string folder = actionFolder(code);
    if (!folder.empty() && !rz::folderExists(folder) && !makeOwnFolder(folder) && !rz::folderExists(folder)) {
        OutputDebugString(("Zamber: the folder of an action file cannot be made: " + folder).c_str());
        folder.clear();
    }
    m_path = folder;
    return m_path;
}

void CZamberAction::SetFilenameIn(uint32_t code, const char* name) {
    CString folder = CreatePath(code);
    m_filename = folder.IsEmpty() ? CString() : folder + name;
}

void CZamberAction::SetFileCode(uint32_t code) {
    if (code != m_fileCode) RemovePath();
    m_fileCode = code;
    SetFilename(code);
}

void CZamberAction::AddInList(const CString& path) { m_inList.Add(path); }

void CZamberAction::AddOutList(const CString& path) { m_outList.Add(path); }

void CZamberAction::AddInList(const CString& folder, const CString& extension) {
    addFiles(m_inList, folder.str(), extension.str(), 0);
}

int CZamberAction::RemovePath() {
    if (m_path.IsEmpty() || !rz::folderExists(m_path.str())) return -1;
    return rz::removeTree(m_path.str(), rz::tempFolder()) ? 0 : -1;
}

bool CZamberAction::SaveSectionOpen(CStdioFile* file, const CString& name) const {
    return SaveItem(file, "000", name, "");
}

bool CZamberAction::SaveSectionClose(CStdioFile* file, const CString& name) const {
    return SaveItem(file, "999", name, "");
}

bool CZamberAction::Save(CStdioFile* file) const {
    bool ok = SaveSectionOpen(file, "INFORMATION");
    ok &= SaveItem(file, "10", m_actionMode, "action mode");
    ok &= SaveItem(file, "11", CString("2.00"), "zamber version");
    ok &= SaveItem(file, "12", m_orgFilename, "original filename");
    ok &= SaveItem(file, "99", CString(), "");
    ok &= SaveSectionClose(file, "INFORMATION");
    return ok;
}

bool CZamberAction::Load(CStdioFile* file) {
    Free();
    CString items[2];
    while (LoadItem(file, items, 2) > 0) {
        switch (zamber::toInt32(items[0])) {
        case 0:
            if (items[1] != "INFORMATION") return false;
            break;
        case 11: m_docVersion = items[1]; break;
        case 12: m_orgFilename = items[1]; break;
        case 999: return true;
        default: break;
        }
    }
    return file && file->m_pStream;
}

bool CZamberAction::SkipToSection(CStdioFile* file, const CString& name, CString* items) const {
    while (LoadItem(file, items, 2) > 0)
        if (zamber::toInt32(items[0]) == 0 && items[1] == name) return true;
    return false;
}
