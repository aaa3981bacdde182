#include <tarrow/FileListReceivers.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/FileExtensions.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/ResourceManager.h>
#include <tarrow/RorozCasts.h>
#include <tarrow/WndType.h>
#include <CMDIChildWndEx.h>

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozHasCadRefFile.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <moldo/STEPFileUtils.h>
#include <moldo/SerializeOperator.h>
#include <tholm/DmObjectManager.h>

#include <mfc/formatstring.h>
#include <mfc/frame.h>
#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/menu.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/registry.h>
#include <win32/shellapi.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace {

CWnd* mainWindow() {
    return AfxGetMainWnd();
}

std::string format(const char* pattern, const std::string& text) {
    CString out;
    out.Format(pattern, text.c_str());
    return std::string(out);
}

std::string format(const char* pattern, unsigned int number) {
    CString out;
    out.Format(pattern, number);
    return std::string(out);
}

// A string value of a machine-wide key; empty when the key or value cannot be read.
bool readMachineString(const std::string& subKey, const char* name, std::string& out) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    char data[1024] = {};
    DWORD size = sizeof data - 1;
    DWORD type = 0;
    const LONG result = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(data), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
    out.assign(data, strnlen(data, size));
    return true;
}

// The disc prompt for a file on a medium that is not in the drive: true to look again.
bool askForDisc(IRoroz* object) {
    auto* media = object != nullptr ? getRole<RorozMedia>(object, ROLE_MEDIA) : nullptr;
    const unsigned int number = media != nullptr ? media->getMediaNum() : 0;
    return AfxMessageBox(format("[%u]枚目のディスクを挿入してください。", number).c_str(),
                         MB_RETRYCANCEL | MB_ICONINFORMATION) == IDRETRY;
}

}  // namespace

// ---- Command::ShowFileList ----

FileListShowReceiver::FileListShowReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

FileListShowReceiver::~FileListShowReceiver() = default;

unsigned int FileListShowReceiver::createKey() {
    return getTParameter<unsigned int>(m_pParameter, "ViewNodeID")->getValue();
}

bool FileListShowReceiver::action() {
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    const unsigned int key = createKey();
    try {
        WindowManager::WindowType open = windows.getWndType(WndType::FileList, key);
        if (windows.isCreateWindow(open) && open.wnd != nullptr) {
            auto* child = dynamic_cast<CMDIChildWndEx*>(open.wnd);
            if (child != nullptr && child->GetParent() != nullptr) {
                child->GetParent()->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->GetSafeHwnd()), 0);
            } else {
                CommonFunction::generalLogging("ウィンドウの制御に失敗しました。", PRIORITY_WARNING, nullptr);
            }
            return true;
        }
        windows.showWnd(WndType::FileList, key);
    } catch (...) {
        return false;
    }
    m_pParameter->setParameter("WndType", new TParameter<unsigned int>(WndType::FileList));
    m_pParameter->setParameter("WndKey", new TParameter<unsigned int>(key));
    const bool result = Reciver::action();
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (!workArea.getProperties().getBoolProperty("NoConvert")) {
        CWnd* main = mainWindow();
        if (main != nullptr && main->GetSafeHwnd() != nullptr) main->SendMessage(WM_COMMAND, Command::ShowThumbnails, 0);
    }
    return result;
}

// ---- Command::FileCopy ----

FileCopyReceiver::FileCopyReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

FileCopyReceiver::~FileCopyReceiver() = default;

bool FileCopyReceiver::isPlainName(const std::string& name) {
    if (!rz::isPlainFileName(name)) return false;
    // neither a control character nor a colon is ever the second byte of a double-byte one
    return std::none_of(name.begin(), name.end(), [](char b) {
        const unsigned char c = static_cast<unsigned char>(b);
        return c < 0x20 || c == 0x7F || c == ':';
    });
}

FileCopyReceiver::Found FileCopyReceiver::findSource(IRoroz* object, const std::string& source) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (FileInfoGetter::isExist(source)) return FOUND;
        if (object == nullptr || !object->hasRole(ROLE_MEDIA)) return MISSING;
        if (!askForDisc(object)) return CANCELLED;
    }
    return FileInfoGetter::isExist(source) ? FOUND : MISSING;
}

bool FileCopyReceiver::copyOver(const std::string& source, const std::string& target) {
    if (rz::copyFileNoFollow(source, target, false, true)) return true;
    const std::string message =
        "ファイルのコピーに失敗しました。\n[コピー元]:" + source + "\n[コピー先]" + target;
    CommonFunction::errorLogging(message);
    AfxMessageBox(message.c_str(), MB_OK | MB_ICONWARNING);
    return false;
}

bool FileCopyReceiver::action() {
    try {
        m_destination = getTParameter<std::string>(m_pParameter, "GeneralStr")->getValue();
        CommandParameter::PARAMETER_LIST* ids = m_pParameter->getParameter("RorozObjectID");
        if (ids == nullptr) return false;
        ObjectManager& objects = getManager<ObjectManager>();
        WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        m_skipped.clear();
        m_cancelled = false;
        for (Parameter* value : *ids) {
            auto* id = dynamic_cast<TParameter<unsigned int>*>(value);
            IRoroz* object = id != nullptr ? objects.getIRoroz(id->getValue()) : nullptr;
            auto* real = object != nullptr ? getRole<RorozRealFile>(object, ROLE_REALFILE) : nullptr;
            if (real == nullptr) continue;
            const std::string source = real->getPath();
            if (!workArea.isExistObjectEx(source)) {
                AfxMessageBox("コピー元のファイルが媒体内に存在しません。", MB_OK);
                return false;
            }
            if (!isPlainName(object->getName())) {
                m_skipped.push_back(object->getName());
                continue;
            }
            const Found found = findSource(object, source);
            if (found == CANCELLED) return true;
            if (found == MISSING) {
                m_skipped.push_back(source);
                continue;
            }
            const std::string target = CommonFunction::getJoinPath(m_destination, object->getName());
            if (!copyOver(source, target)) return false;
            copyRasterFile(object);
            if (m_cancelled) return true;
        }
        CWnd* main = mainWindow();
        ShellExecute(main != nullptr ? main->GetSafeHwnd() : nullptr, "open", m_destination.c_str(), nullptr, nullptr,
                     SW_SHOWNORMAL);
        if (!m_skipped.empty()) {
            std::string list;
            for (const std::string& name : m_skipped) list += "\n" + name;
            AfxMessageBox(("次のファイルはコピーされませんでした。" + list).c_str(), MB_OK | MB_ICONWARNING);
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

void FileCopyReceiver::copyRasterFile(IRoroz* object) {
    auto* real = getRole<RorozRealFile>(object, ROLE_REALFILE);
    if (real == nullptr) return;
    const std::string source = real->getPath();
    if (!STEPFileUtils::isSFC_P21(source)) return;
    TreeNode* node = object->getTreeMainRef();
    TreeNode* parent = node != nullptr ? node->getParentNode() : nullptr;
    TreeNode* rasterNode = parent != nullptr ? STEPFileUtils::searchRasterNode(source, parent) : nullptr;
    IRoroz* raster = rasterNode != nullptr ? rasterNode->getReference() : nullptr;
    auto* cadRef = raster != nullptr ? getRole<RorozHasCadRefFile>(raster, ROLE_HASCADREFFILE) : nullptr;
    if (cadRef == nullptr) return;
    const std::string rasterSource = cadRef->getRefOrgPath();
    const std::string rasterName = raster->getName();
    const std::string drawingName = FileInfoGetter::getFileName(source);
    CString notCopied;
    notCopied.Format("図面ファイル「%s」に対するラスタデータ「%s」は、コピーされませんでした。", drawingName.c_str(),
                     rasterName.c_str());
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (!workArea.isExistObjectEx(rasterSource)) {
        CString text;
        text.Format("図面ファイル「%s」に対するラスタデータ「%s」は、\n媒体内に存在しないため、コピーされませんでした。",
                    drawingName.c_str(), rasterName.c_str());
        AfxMessageBox(text, MB_OK);
        return;
    }
    if (!isPlainName(rasterName)) {
        AfxMessageBox(notCopied, MB_OK);
        return;
    }
    if (findSource(raster, rasterSource) != FOUND) {
        AfxMessageBox(notCopied, MB_OK);
        return;
    }
    copyOver(rasterSource, CommonFunction::getJoinPath(m_destination, rasterName));
}

// ---- Command::FileAppOpen ----

FileAppOpenReceiver::FileAppOpenReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

FileAppOpenReceiver::~FileAppOpenReceiver() = default;

std::string FileAppOpenReceiver::cadProgramPath() {
    std::string folder, exe;
    if (!readMachineString("SOFTWARE\\Orvane\\QUIBO\\Quibo発注者版", "InstallPath", folder)) return std::string();
    if (!readMachineString("SOFTWARE\\Orvane\\QUIBO\\Quibo発注者版", "Exe", exe) || exe.empty()) return std::string();
    folder = rz::normaliseSeparators(folder);
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return CommonFunction::getJoinPath(folder, rz::normaliseSeparators(exe));
}

bool FileAppOpenReceiver::openWithCadProgram(const std::string& path) {
    try {
        CoreMain* core = CoreMain::getInstance();
        if (core != nullptr) {
            std::string choice;
            if (readMachineString(core->getProductRegistryKey(brume::activeProductID()), "caddefault", choice) &&
                choice == "1")
                return false;
        }
        const std::string program = cadProgramPath();
        if (program.empty() || !FileInfoGetter::isExist(program)) return false;
        // an argument vector, never a command line a shell would read; the program gets the
        // disk's spelling, not the work area's upper-cased key
        const std::string file = rz::diskSpelling(path);
        std::string commandLine = rz::joinCommandLine({program, file});
        const std::string folder = FileInfoGetter::getParentPath(file);
        STARTUPINFO startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcess(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                           &startup, &process))
            return false;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    } catch (...) {
        return false;
    }
}

bool FileAppOpenReceiver::openWithAssociation(const std::string& path) {
    return shellOpen(path, std::string(), path, true);
}

bool FileAppOpenReceiver::shellOpen(const std::string& file, const std::string& parameters, const std::string& folder,
                                    bool showErrors) {
    HINSTANCE answer = ShellExecute(nullptr, "open", file.c_str(), parameters.empty() ? nullptr : parameters.c_str(),
                                    folder.c_str(), SW_SHOWNORMAL);
    const intptr_t result = reinterpret_cast<intptr_t>(answer);
    if (result > 32) return true;
    if (!showErrors) return false;
    if (result == SE_ERR_FNF || result == SE_ERR_PNF) {
        AfxMessageBox(format("%sが見つかりません。", rz::diskSpelling(file)).c_str(), MB_OK | MB_ICONWARNING);
    } else {
        AfxMessageBox("アプリケーションを起動できません。", MB_OK | MB_ICONWARNING);
    }
    return false;
}

bool FileAppOpenReceiver::action() {
    try {
        const std::string path = getTParameter<std::string>(m_pParameter, "GeneralStr")->getValue();
        const unsigned int id = getTParameter<unsigned int>(m_pParameter, "RorozObjectID")->getValue();
        const bool ordering = m_pParameter->isExistParameter("GeneralInt") &&
                              getTParameter<int>(m_pParameter, "GeneralInt")->getValue() != 0;
        IRoroz* object = nullptr;
        if (ordering) {
            if (!FileInfoGetter::isExist(path)) {
                AfxMessageBox("媒体内にファイルが存在しないため、表示することができません。", MB_OK);
                return false;
            }
            object = getManager<DmObjectManager>().getIRoroz(id);
        } else {
            WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
            if (!workArea.isExistObjectEx(path)) {
                AfxMessageBox("媒体内にファイルが存在しないため、表示することができません。", MB_OK);
                return false;
            }
            object = getManager<ObjectManager>().getIRoroz(id);
        }
        for (int prompt = 0; prompt < 3 && object != nullptr && !FileInfoGetter::isExist(path) &&
                             object->hasRole(ROLE_MEDIA);
             ++prompt) {
            if (!askForDisc(object)) return true;
        }
        if (isDrawingFile(path) && openWithCadProgram(path)) return true;
        return openWithAssociation(path);
    } catch (...) {
        return false;
    }
}

// ---- MenuCommand::FileClose ----

FileCloseReceiver::FileCloseReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

FileCloseReceiver::~FileCloseReceiver() = default;

bool FileCloseReceiver::action() {
    try {
        executeCommand(MenuCommand::WindowAllClose,
                       new CommandParameter(COMMAND_TYPE{brume::activeProductID(), MenuCommand::WindowAllClose, 0}));
    } catch (...) {
    }
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    SerializeOperator serializer;
    if (workArea.isCompleted() && !serializer.serialize()) {
        // the medium stays open: nothing is lost
        AfxMessageBox(SerializeOperator::failureText().c_str(), MB_OK | MB_ICONWARNING);
        return false;
    }
    Reciver::action();
    CoreMain::reInitialize(brume::activeProductID());
    return true;
}

// ---- 0x7000, 0x7005 ----

ContextMenuReceiver::ContextMenuReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

ContextMenuReceiver::~ContextMenuReceiver() = default;

bool ContextMenuReceiver::action() {
    ResourceManager& resources = brume::activeManager<ResourceManager>(MANAGER_RESOURCE);
    // the keys first: a request lacking one shows no menu
    CWnd* wnd = getTParameter<CWnd*>(m_pParameter, "CWnd")->getValue();
    const CPoint point = getTParameter<CPoint>(m_pParameter, "CPoint")->getValue();
    HMENU menu = resources.getMenu(getCommandID());
    if (menu == nullptr) return false;
    std::unique_ptr<void, void (*)(void*)> owned(menu, [](void* m) { DestroyMenu(static_cast<HMENU>(m)); });
    try {
        checkMenu(menu);
    } catch (...) {
        return false;
    }
    HMENU popup = GetSubMenu(menu, 0);
    CWnd* main = mainWindow();
    if (popup != nullptr)
        TrackPopupMenu(popup, TPM_RIGHTBUTTON, point.x, point.y, 0, main != nullptr ? main->GetSafeHwnd() : nullptr,
                       nullptr);
    if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) ::DrawMenuBar(wnd->GetSafeHwnd());
    return true;
}

bool ContextMenuReceiver::checkMenu(HMENU menu) {
    const unsigned int mode = getTParameter<unsigned int>(m_pParameter, "GeneralUint")->getValue();
    std::vector<unsigned int> removed;
    if (mode == 1) {
        removed.push_back(40992);
        WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        if (workArea.getProperties().getBoolProperty("NoConvert")) removed.push_back(40993);
    } else if (mode == 2) {
        removed.push_back(40993);
    } else {
        return true;
    }
    switch (getTParameter<FILE_SELECT_STATE>(m_pParameter, "FileSelectState")->getValue()) {
    case 1: removed.push_back(40994); break;
    case 3:
    case 5: removed.insert(removed.end(), {40994, 40995, 40999}); break;
    case 4: removed.insert(removed.end(), {40995, 40999}); break;
    case 6: removed.insert(removed.end(), {40994, 40996, 40998}); break;
    case 7: removed.insert(removed.end(), {40994, 40995, 40996, 40999, 40998}); break;
    default: break;
    }
    for (unsigned int id : removed) DeleteMenu(menu, id, MF_BYCOMMAND);
    return checkSeparator(menu);
}

bool ContextMenuReceiver::checkSeparator(HMENU menu) {
    HMENU popup = GetSubMenu(menu, 0);
    if (popup == nullptr) return true;
    int count = GetMenuItemCount(popup);
    if (count <= 0) return true;
    bool previousSeparator = true;  // a separator at the top goes
    for (int position = 0; position < count;) {
        const bool separator = GetMenuItemID(popup, position) == 0;
        if (separator && previousSeparator) {
            DeleteMenu(popup, static_cast<UINT>(position), MF_BYPOSITION);
            --count;
            continue;
        }
        previousSeparator = separator;
        ++position;
    }
    count = GetMenuItemCount(popup);
    if (count > 0 && GetMenuItemID(popup, count - 1) == 0) DeleteMenu(popup, static_cast<UINT>(count - 1), MF_BYPOSITION);
    return true;
}
