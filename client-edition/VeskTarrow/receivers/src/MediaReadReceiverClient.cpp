// The client edition's reading command: a medium-information root first (kept once stored), then
// the three-page wizard on the named or found management file, the main window off the screen
// meanwhile; a completed reading that ran the data check opens the check result.
#include <tarrow/MediaReadReceiver.h>

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadSheetSubject.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/WndManager.h>
#include <tarrow/WndType.h>

#include "CMediaReadSheet.h"
#include "CStartFolderSelect.h"

#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>

#include <fennix/ChangeManager.h>
#include <fennix/CommandParameter.h>
#include <fennix/CommandUtils.h>
#include <fennix/TParameter.h>

#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/winapp.h>

#include <win32/display.h>
#include <win32/folders.h>
#include <win32/mbstring.h>

#include <memory>

namespace {

const size_t kLongestRoot = 60;
const unsigned int kCheckResult = 0x6067;

}  // namespace

bool MediaReadReceiver::selectMediaInfoRoot() {
    MediaInfoManager& media = brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO);
    const std::string stored = media.getRegistryMediaInfoRootPath();
    if (!stored.empty() && stored[0] == '!') {
        std::string cleared;
        for (char c : stored) {
            if (c != '!') cleared += c;
        }
        media.setMediaInfoRootPath(cleared);
        media.deserialize();
        return true;
    }
    if (!stored.empty()) return true;

    // a Linux root has no drive: the first proposal is the user's application-data folder
    std::string proposal;
    rz::specialFolder(CSIDL_APPDATA, proposal);
    while (proposal.size() > 1 && proposal.back() == '/') proposal.pop_back();
    CFrameWnd* owner = brume::activeManager<WndManager>(MANAGER_WINDOW).getMainFrame();
    for (;;) {
        CStartFolderSelect dialog(owner, CString(proposal.c_str()),
                                  "媒体情報を保存する場所を指定します。\n空き容量の大きいドライブを指定してください。",
                                  "保存場所選択");
        if (dialog.DoModal() != IDOK) {
            // a person is asked again; a run without a display has nobody to ask
            if (rz::display::mode() != rz::display::Mode::Headless) continue;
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

std::string MediaReadReceiver::findMediaIndexFile() { return tarrow::findIndexFileOnOpticalRoots(m_pParameter); }

bool MediaReadReceiver::action() {
    tarrow::ResourceHandleGuard resources;
    tarrow::requireReadingManagers();
    if (!selectMediaInfoRoot()) return false;
    std::unique_ptr<Properties> start;
    MediaReadSheetSubject* sheetSubject = nullptr;
    CMediaReadSheet* sheet = tarrow::openReadingSheet(
        m_pParameter, [this] { return findMediaIndexFile(); }, start, sheetSubject);
    if (sheet == nullptr) return false;
    WndManager& windows = brume::activeManager<WndManager>(MANAGER_WINDOW);

    HWND main = tarrow::mainWindowHandle();
    WINDOWPLACEMENT placement{};
    bool maximised = false;
    tarrow::moveMainWindowAside(main, placement, maximised);
    const INT_PTR result = sheet->DoModal();
    tarrow::restoreMainWindow(main, placement, maximised);
    if (sheetSubject != nullptr) sheetSubject->setDefaultProperty(nullptr);
    windows.destroyWnd(WndType::MediaRead, 0);

    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (result == IDOK && tarrow::workAreaFlag(workArea, "DataCheck") && main != nullptr)
        ::SendMessage(main, WM_USER, kCheckResult, 0);
    return true;
}
