// The checker's function library as the binding calls it by ordinal:
//   912 opens the checker: a handle and a new result folder in the private temporary folder;
//   906 writes the check list into a request file and runs the program ZamberCheck of this folder
//       on it (argument vector, this folder as its working folder, a bounded wait); a program that
//       cannot start, fails or does not end in time (ended then) raises std::runtime_error;
//   905 and 908 set and answer the current settings key, kept in the registry under the key name
//       of CheckData.ini; 905 accepts only a key that CheckData.ini has a section for;
//   901 answers false. There is no 907: the stand-in has no settings of check items to show.
#include <sentrel/ZamberCalls.h>

#include <win32/debug.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/folders.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/profile.h>
#include <win32/registry.h>
#include <win32/sync.h>
#include <win32/thread.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char kSettings[] = "CheckData.ini";
const char kDefaultKeyName[] = "Rudkin";
const char kCurrentValue[] = "CurrentCheckData";
const DWORD kDefaultTimeoutSeconds = 600;

std::mutex s_lock;
std::map<DWORD, std::string> s_resultFolders;
DWORD s_lastHandle = 0;

// This library's folder with its final '/'.
std::string ownFolder() {
    const std::string file = rz::moduleFileName(RzThisModule());
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string("./") : file.substr(0, slash + 1);
}

std::string setting(const char* section, const char* key, const char* fallback) {
    char value[260] = {};
    GetPrivateProfileStringA(section, key, fallback, value, sizeof value, (ownFolder() + kSettings).c_str());
    return value;
}

std::string registryKey() { return "SOFTWARE\\Orvane\\Quibo\\" + setting("Root", "KeyName", kDefaultKeyName); }

bool hasSection(const std::string& name) {
    char names[8192] = {};
    const DWORD length = GetPrivateProfileSectionNames(names, sizeof names, (ownFolder() + kSettings).c_str());
    for (DWORD at = 0; at < length && names[at];) {
        const std::string section(names + at);
        if (rz::mbEqualsNoCase(section, name)) return true;
        at += static_cast<DWORD>(section.size()) + 1;
    }
    return false;
}

// One entry per drawing: "ENTRY <count>" and then the entry's texts, one a line.
std::string requestText(CPtrList& list) {
    std::string text;
    POSITION position = list.GetHeadPosition();
    while (position) {
        const CStringArray* entry = static_cast<const CStringArray*>(list.GetNext(position));
        text += "ENTRY " + std::to_string(entry->GetSize()) + "\n";
        for (INT_PTR i = 0; i < entry->GetSize(); ++i) text += entry->GetAt(i).str() + "\n";
    }
    return text;
}

void runChecker(const std::string& request, const std::string& resultFolder) {
    const std::string folder = ownFolder();
    std::vector<std::string> arguments{folder + "ZamberCheck", request, resultFolder};
    std::string commandLine = rz::joinCommandLine(arguments);
    STARTUPINFO startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcess(arguments[0].c_str(), &commandLine[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                       folder.c_str(), &startup, &process))
        throw std::runtime_error("ZamberCheck did not start");
    const DWORD seconds =
        static_cast<DWORD>(std::atoi(setting("Root", "CheckTimeout", std::to_string(kDefaultTimeoutSeconds).c_str()).c_str()));
    const DWORD waited = WaitForSingleObject(process.hProcess, (seconds ? seconds : kDefaultTimeoutSeconds) * 1000u);
    DWORD code = 1;
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 3);
        WaitForSingleObject(process.hProcess, INFINITE);
    } else {
        GetExitCodeProcess(process.hProcess, &code);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (waited != WAIT_OBJECT_0) throw std::runtime_error("ZamberCheck did not end in time and was ended");
    if (code != 0) throw std::runtime_error("ZamberCheck failed");
}

}  // namespace

extern "C" {

RZ_EXPORT void ZamberOpen(DWORD* checkerHandle, CString* resultFolder) {
    const std::string folder = rz::makePrivateFolder("zamber");
    std::lock_guard<std::mutex> guard(s_lock);
    *checkerHandle = ++s_lastHandle;
    if (!folder.empty()) s_resultFolders[*checkerHandle] = folder + "/";
    if (resultFolder) *resultFolder = folder.empty() ? std::string() : folder + "/";
}

RZ_EXPORT void ZamberChecks(DWORD checkerHandle, CPtrList* checkList, int, PROCESS_INFORMATION*) {
    std::string resultFolder;
    {
        std::lock_guard<std::mutex> guard(s_lock);
        auto found = s_resultFolders.find(checkerHandle);
        if (found == s_resultFolders.end()) throw std::runtime_error("the checker is not open");
        resultFolder = found->second;
    }
    const std::string request = resultFolder + "request.lst";
    if (!rz::writeFileAtomic(request, requestText(*checkList))) throw std::runtime_error("no request file");
    try {
        runChecker(request, resultFolder);
    } catch (...) {
        DeleteFileA(request.c_str());
        throw;
    }
    DeleteFileA(request.c_str());
}

RZ_EXPORT BOOL ZamberSetCurrentKey(CString& key) {
    if (key.IsEmpty() || !hasSection(key.str())) return FALSE;
    HKEY handle = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, registryKey().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                       nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return FALSE;
    const LONG written = RegSetValueEx(handle, kCurrentValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(key.GetString()),
                                       static_cast<DWORD>(key.GetLength() + 1));
    RegCloseKey(handle);
    return written == ERROR_SUCCESS;
}

// The stored key, else the settings file's default key.
RZ_EXPORT BOOL ZamberGetCurrentKey(CString& key) {
    key = setting("Root", "DefaultCheckData", "");
    HKEY handle = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, registryKey().c_str(), 0, KEY_READ, &handle) == ERROR_SUCCESS) {
        char value[260] = {};
        DWORD size = sizeof value - 1;
        if (RegQueryValueEx(handle, kCurrentValue, nullptr, nullptr, reinterpret_cast<LPBYTE>(value), &size) ==
            ERROR_SUCCESS)
            key = value;
        RegCloseKey(handle);
    }
    return !key.IsEmpty();
}


RZ_EXPORT BOOL ZamberSelectLayerTemplate(BOOL, CString&, CStringArray&, DWORD*, int, int) { return FALSE; }

}  // extern "C"

RZ_ORDINAL_TABLE({912, "ZamberOpen"}, {906, "ZamberChecks"}, {905, "ZamberSetCurrentKey"}, {908, "ZamberGetCurrentKey"},
                 {901, "ZamberSelectLayerTemplate"});
