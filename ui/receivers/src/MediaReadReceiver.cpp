#include <tarrow/MediaReadReceiver.h>

#include <tarrow/Command.h>
#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadSheetSubject.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/WndManager.h>
#include <tarrow/WndType.h>

#include "CMediaReadSheet.h"
#include "CStartFolderSelect.h"

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/LogPriority.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <fennix/ChangeManager.h>
#include <fennix/CommandUtils.h>

#include <brume/StringUtil.h>
#include <mfc/hostapp.h>
#include <mfc/winapp.h>

#include <win32/display.h>
#include <win32/drives.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/window.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const size_t kLongestRoot = 60;

}  // namespace

namespace tarrow {

void requireReadingManagers() {
    brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY);
    brume::activeManager<ChangeManager>(MANAGER_CHANGE);
    brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO);
    brume::activeManager<WndManager>(MANAGER_WINDOW);
}

CMediaReadSheet* openReadingSheet(CommandParameter* parameter, const std::function<std::string()>& found,
                                  std::unique_ptr<Properties>& start, MediaReadSheetSubject*& sheetSubject) {
    MediaReadPageBaseSubject::resetWizardChoices();
    WndManager& windows = brume::activeManager<WndManager>(MANAGER_WINDOW);
    auto* sheet = dynamic_cast<CMediaReadSheet*>(windows.showWnd(WndType::MediaRead, 0));
    if (sheet == nullptr) return nullptr;
    sheetSubject = dynamic_cast<MediaReadSheetSubject*>(windows.getWndType(WndType::MediaRead, 0).mvc.subject);
    start = std::make_unique<Properties>();
    if (sheetSubject != nullptr) sheetSubject->setDefaultProperty(start.get());
    if (parameter != nullptr && parameter->isExistParameter("GeneralStr")) {
        start->setProperty("ImagePath", MasterItem(getTParameter<std::string>(parameter, "GeneralStr")->getValue()));
    } else {
        const std::string file = found();
        if (!file.empty()) start->setProperty("ImagePath", MasterItem(file));
    }
    return sheet;
}

std::string firstRootProposal() {
    std::string proposal;
    rz::specialFolder(CSIDL_APPDATA, proposal);
    while (proposal.size() > 1 && proposal.back() == '/') proposal.pop_back();
    return proposal;
}

bool askMediaInfoRoot(std::string proposal, bool askAgainOnCancel) {
    MediaInfoManager& media = brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO);
    CFrameWnd* owner = brume::activeManager<WndManager>(MANAGER_WINDOW).getMainFrame();
    for (;;) {
        CStartFolderSelect dialog(owner, CString(proposal.c_str()),
                                  "媒体情報を保存する場所を指定します。\n空き容量の大きいドライブを指定してください。",
                                  "保存場所選択");
        if (dialog.DoModal() != IDOK) {
            // a person may be asked again; a run without a display has nobody to ask
            if (askAgainOnCancel && rz::display::mode() != rz::display::Mode::Headless) continue;
            CommonFunction::generalLogging("媒体情報の保存場所が指定されなかったため、媒体読込を中止しました。",
                                           PRIORITY_WARNING, nullptr);
            return false;
        }
        const std::string folder(static_cast<LPCTSTR>(dialog.GetPathName()));
        if (!tarrow::isFolderWritable(folder)) {
            const std::string text =
                formatString("指定されたフォルダに対して書込権限がありません。保存先フォルダを変更してください。\n%s",
                             folder.c_str());
            CommonFunction::generalLogging(text, PRIORITY_WARNING, nullptr);
            AfxMessageBox(text.c_str(), MB_ICONWARNING);
            proposal = folder;
            continue;
        }
        if (_mbslen(folder.c_str()) > kLongestRoot) {
            const std::string text =
                "指定した保存場所パスが長いため、媒体内のファイルをコピーできず媒体読込に失敗する可能性があります｡\n"
                "保存場所パスを短い場所に変更してください。";
            AfxMessageBox(text.c_str(), MB_ICONWARNING);
            CommonFunction::generalLogging(text, PRIORITY_WARNING, nullptr);
            proposal = folder;
            continue;
        }
        media.setMediaInfoRootPath(folder);
        media.deserialize();
        return true;
    }
}

HWND mainWindowHandle() {
    CWinThread* thread = AfxGetThread();
    CWnd* mainWnd = thread != nullptr ? thread->GetMainWnd() : nullptr;
    return mainWnd != nullptr ? mainWnd->GetSafeHwnd() : nullptr;
}

bool isFolderWritable(const std::string& folder) { return rz::probeFolderWritable(folder, "_orvane_den_order.txt"); }

bool workAreaFlag(WorkAreaManager& workArea, const char* key) {
    if (!workArea.isProperties()) return false;
    Properties& properties = workArea.getProperties();
    return properties.isExistPropety(key) && properties.getBoolProperty(key);
}

void moveMainWindowAside(HWND main, WINDOWPLACEMENT& placement, bool& maximised) {
    placement = WINDOWPLACEMENT{};
    placement.length = sizeof placement;
    maximised = false;
    if (main == nullptr || !::GetWindowPlacement(main, &placement)) return;
    if (placement.showCmd == SW_SHOWMAXIMIZED) {
        placement.showCmd = SW_SHOWNORMAL;
        ::SetWindowPlacement(main, &placement);
        maximised = true;
    }
    ::SetWindowPos(main, nullptr, -GetSystemMetrics(SM_CXSCREEN), -GetSystemMetrics(SM_CYSCREEN), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER);
    ::ShowWindow(main, SW_SHOW);
}

void restoreMainWindow(HWND main, WINDOWPLACEMENT placement, bool maximised) {
    if (main == nullptr) return;
    if (maximised) {
        placement.showCmd = SW_SHOWMAXIMIZED;
        placement.flags |= WPF_RESTORETOMAXIMIZED;
    } else {
        placement.showCmd = SW_SHOWNORMAL;
    }
    ::SetWindowPlacement(main, &placement);
}

}  // namespace tarrow

MediaReadReceiver::MediaReadReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

MediaReadReceiver::~MediaReadReceiver() = default;

std::string MediaReadReceiver::findMediaIndexFile() { return tarrow::findIndexFileOnOpticalRoots(m_pParameter); }

std::string tarrow::findIndexFileOnOpticalRoots(CommandParameter* parameter) {
    std::vector<MasterData> switches, names;
    try {
        CommonMasterOperator common(CommonFunction::getCommonMaster(MASTER_COMMON), false);
        if (!common.initData()) return std::string();
        if (common.getData(switches, "詳細設定", "1") == 0 ||
            std::atoi(switches.front().getParam(CommonMasterOperator::DRT_DATA).toString().c_str()) == 0)
            return std::string();
        if (common.getData(names, "INDEX管理ファイル", "") == 0) return std::string();
    } catch (const std::exception&) {
        return std::string();
    }
    char drives[260] = {};
    const DWORD length = GetLogicalDriveStrings(sizeof drives, drives);
    if (length == 0 || length >= sizeof drives) return std::string();
    for (const char* drive = drives; *drive != '\0'; drive += std::strlen(drive) + 1) {
        if (GetDriveType(drive) != DRIVE_CDROM) continue;
        for (const MasterData& record : names) {
            const std::string pattern = std::string(drive) + record.getParam(CommonMasterOperator::DRT_DATA).toString();
            WIN32_FIND_DATAA data;
            HANDLE find = FindFirstFileA(pattern.c_str(), &data);
            if (find == INVALID_HANDLE_VALUE) continue;
            FindClose(find);
            // the match's folder part comes from the pattern
            std::string folder = pattern.substr(0, pattern.rfind('/') + 1);
            const std::string found = folder + data.cFileName;
            if (parameter != nullptr) {
                parameter->deleteParameter("GeneralStr");
                parameter->setParameter("GeneralStr", new TParameter<std::string>(found));
            }
            return found;
        }
    }
    return std::string();
}

