// The client edition's reading command: a medium-information root first (kept once stored), then
// the three-page wizard on the named or found management file, the main window off the screen
// meanwhile; a completed reading that ran the data check opens the check result.
#include <tarrow/Command.h>
#include <tarrow/MediaReadReceiver.h>

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadSheetSubject.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/WndManager.h>
#include <tarrow/WndType.h>

#include "CMediaReadSheet.h"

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

#include <memory>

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

    return tarrow::askMediaInfoRoot(tarrow::firstRootProposal(), true);
}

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
        ::SendMessage(main, WM_USER, MenuCommand::DataCheckResult, 0);
    return true;
}
