#include <sentrel/CZamberBaseCmd.h>
#include <sentrel/ZamberCalls.h>

#include <garnox/BrastelFolder.h>
#include <garnox/CommonFunction.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/module.h>
#include <win32/profile.h>
#include <win32/thread.h>

#include <cstdlib>

namespace {

const double kLastProtocol2 = 2.99;
const double kLastProtocol3 = 3.99;

}  // namespace

CZamberBaseCmd::CZamberBaseCmd()
    : processInfo{},
      m_bLayerTemplate(TRUE),
      checkerHandle(0),
      m_templateWord(0),
      status(0),
      m_pRedSetting(nullptr),
      m_pWorkArea(nullptr),
      version3(false),
      version4(false) {
    m_pWorkArea = &brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const std::string folder = garnox::brastelFolder(m_pWorkArea);
    m_hZamber = rz::OwnedModule::adopt(LoadLibraryA((folder + "Zamber.dll").c_str()));
    m_hZamberV = rz::OwnedModule::adopt(LoadLibraryA((folder + "ZamberV.dll").c_str()));
    m_hZamberFunc = rz::OwnedModule::adopt(LoadLibraryA((folder + "ZamberFunc.dll").c_str()));
    m_hPellick = rz::OwnedModule::adopt(LoadLibraryA((folder + "Pellick.dll").c_str()));
    if (m_pWorkArea->isDataCheck()) {
        char version[260] = {};
        GetPrivateProfileStringA("Root", "Version", "2.00", version, sizeof version, (folder + "CheckData.ini").c_str());
        const double number = std::atof(version);
        version3 = number > kLastProtocol2;
        version4 = number > kLastProtocol3;
        if (version4) version3 = false;
    } else {
        version4 = true;
    }
    if (!m_hZamberFunc || !m_hPellick || (!version4 && !m_hZamberV)) {
        status = -1;
        return;
    }
    if (version3) {
        char exeName[260] = {};
        GetPrivateProfileStringA("Root", "ExeName", "Rudkin", exeName, sizeof exeName, (folder + "CheckData.ini").c_str());
        const std::string base = folder + exeName;
        auto start = reinterpret_cast<zamber_calls::StartProgram>(ordinal(m_hZamberV.get(), 100));
        auto loadProgramLibrary = reinterpret_cast<zamber_calls::LoadProgramLibrary>(ordinal(m_hZamberV.get(), 101));
        if (start && loadProgramLibrary) {
            CString program(base + ".exe");
            if (start(program, &processInfo)) {
                CString library(base + ".dll");
                loadProgramLibrary(library);
            }
        }
        if (!programRunning()) {
            status = -1;
            return;
        }
        if (auto open = reinterpret_cast<zamber_calls::OpenChecker>(ordinal(m_hZamberV.get(), 211)))
            open(&checkerHandle, &resultFolder);
    } else if (version4) {
        if (auto open = reinterpret_cast<zamber_calls::OpenChecker>(ordinal(m_hZamberFunc.get(), 912)))
            open(&checkerHandle, &resultFolder);
    } else if (auto open = reinterpret_cast<zamber_calls::OpenChecker>(ordinal(m_hZamberV.get(), 211))) {
        open(&checkerHandle, &resultFolder);
    }
}

CZamberBaseCmd::~CZamberBaseCmd() {
    for (rz::OwnedModule* module : {&m_hZamber, &m_hZamberV, &m_hZamberFunc, &m_hPellick}) module->reset();
    if (programRunning()) TerminateProcess(processInfo.hProcess, 3);
    if (processInfo.hProcess) CloseHandle(processInfo.hProcess);
    if (processInfo.hThread) CloseHandle(processInfo.hThread);
    POSITION position = checkList.GetHeadPosition();
    while (position) delete static_cast<CStringArray*>(checkList.GetNext(position));
    checkList.RemoveAll();
    // The folder came from the checker: it is deleted only strictly inside our private
    // temporary folder, and left wherever else it may point.
    std::string folder = resultFolder.str();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (!folder.empty() && rz::folderExists(folder)) {
        const std::string root = rz::tempFolder();
        if (!rz::removeTree(folder, root))
            CommonFunction::errorLogging("CADチェック結果フォルダを削除しませんでした。[" + folder + "]");
    }
}

void* CZamberBaseCmd::ordinal(HMODULE module, int number) const {
    return module ? reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCE(number))) : nullptr;
}

bool CZamberBaseCmd::programRunning() const {
    DWORD code = 0;
    return processInfo.hProcess && GetExitCodeProcess(processInfo.hProcess, &code) && code == STILL_ACTIVE;
}

void CZamberBaseCmd::AddInList(CString& name, CStringArray& items) {
    CStringArray* entry = new CStringArray();
    entry->Add(name);
    entry->Add(CString());
    for (INT_PTR i = 0; i < items.GetSize(); ++i) entry->Add(items.GetAt(i));
    checkList.AddTail(entry);
}

bool CZamberBaseCmd::Checks() {
    if (status != 0) return false;
    void* check = ordinal(m_hZamberFunc.get(), 906);
    if (check == nullptr) return false;
    try {
        if (version3 || version4) {
            reinterpret_cast<zamber_calls::CheckList4>(check)(checkerHandle, &checkList, 0, &processInfo);
        } else {
            reinterpret_cast<zamber_calls::CheckList2>(check)(checkerHandle, &checkList);
        }
    } catch (...) {
        return false;
    }
    return true;
}

void CZamberBaseCmd::SetCheckData() {
    if (auto edit = reinterpret_cast<zamber_calls::EditCheckData>(ordinal(m_hZamberFunc.get(), 907))) edit();
}

bool CZamberBaseCmd::HasCheckDataSetting() {
    const rz::OwnedModule functions = rz::OwnedModule::adopt(::LoadLibrary((garnox::brastelFolder() + "ZamberFunc.dll").c_str()));
    return functions && GetProcAddress(functions.get(), MAKEINTRESOURCE(907)) != nullptr;
}

bool CZamberBaseCmd::SetCurCheckData(CString& key) {
    auto set = reinterpret_cast<zamber_calls::SetCurrentKey>(ordinal(m_hZamberFunc.get(), 905));
    return set && set(key);
}

bool CZamberBaseCmd::GetCurCheckData(CString& key) {
    auto get = reinterpret_cast<zamber_calls::GetCurrentKey>(ordinal(m_hZamberFunc.get(), 908));
    return get && get(key);
}

bool CZamberBaseCmd::SelectLayerTemplate() {
    auto select = reinterpret_cast<zamber_calls::SelectTemplate>(ordinal(m_hZamberFunc.get(), 901));
    CString name;
    return select && select(m_bLayerTemplate, name, m_templateArray, &m_templateWord, 0, 0);
}

bool CZamberBaseCmd::Convert() { return false; }

void CZamberBaseCmd::SetRedSetting(CStringArray* setting) { m_pRedSetting = setting; }

CString CZamberBaseCmd::getModulePath(const CString& fileName) {
    return CString(CommonFunction::getJoinPath(CommonFunction::getJoinPath(CoreMain::getApplicationPath(), "Brastel"),
                                               fileName.str()));
}

HMODULE CZamberBaseCmd::LoadLibraryA(const CString& path) {
    HMODULE module = LoadLibraryEx(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    return module ? module : ::LoadLibrary(path);
}
