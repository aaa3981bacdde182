// The general edition's reading command: the storage location asked for while none is stored,
// the wizard on the named or found management file; after it the data check result, the
// storage registration or the end of the program as the application type and the host ask.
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

void sendToMain(HWND main, unsigned int command) {
    if (main != nullptr) ::SendMessage(main, WM_USER, command, 0);
}

void postToMain(HWND main, unsigned int command) {
    if (main != nullptr) ::PostMessage(main, WM_USER, command, 0);
}

}  // namespace

bool MediaReadReceiver::selectMediaInfoRoot() {
    MediaInfoManager& media = brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO);
    std::string proposal = media.getRegistryMediaInfoRootPath();
    if (!proposal.empty() && proposal[0] != '!') return true;
    if (!proposal.empty()) {
        std::string cleared;
        for (char c : proposal) {
            if (c != '!') cleared += c;
        }
        proposal = cleared;
    } else {
        proposal = tarrow::firstRootProposal();
    }
    return tarrow::askMediaInfoRoot(proposal, false);
}

bool MediaReadReceiver::action() {
    tarrow::ResourceHandleGuard resources;
    tarrow::requireReadingManagers();
    if (!selectMediaInfoRoot()) return false;
    std::unique_ptr<Properties> start;
    MediaReadSheetSubject* sheetSubject = nullptr;
    CommandParameter* parameter = m_pParameter;
    CMediaReadSheet* sheet = tarrow::openReadingSheet(
        parameter, [this] { return findMediaIndexFile(); }, start, sheetSubject);
    if (sheet == nullptr) return false;
    WndManager& windows = brume::activeManager<WndManager>(MANAGER_WINDOW);
    int firstPage = 0;
    if (parameter != nullptr && parameter->isExistParameter("GeneralInt"))
        firstPage = getTParameter<int>(parameter, "GeneralInt")->getValue();
    sheet->setStartPageIndex(firstPage);

    HWND main = tarrow::mainWindowHandle();
    WINDOWPLACEMENT placement{};
    bool maximised = false;
    tarrow::moveMainWindowAside(main, placement, maximised);
    const INT_PTR result = sheet->DoModal();

    const unsigned int productID = getProductID();
    CoreMain* core = CoreMain::getInstance();
    const unsigned int appType = core != nullptr ? core->getAppType(productID) : 0;
    if (appType != 2) tarrow::restoreMainWindow(main, placement, maximised);
    if (sheetSubject != nullptr) sheetSubject->setDefaultProperty(nullptr);
    windows.destroyWnd(WndType::MediaRead, 0);

    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (workArea.isNgIndex()) postToMain(main, MenuCommand::AppExit);
    if (appType == 2) {
        if (result == IDOK) {
            if (!workArea.isProperties()) workArea.setProperties(new Properties());
            workArea.getProperties().setProperty("AutoInspectOutput", MasterItem(std::string("1")));
            sendToMain(main, MenuCommand::InspectionOutput);
        }
        postToMain(main, MenuCommand::AppExit);
    } else {
        CHostApp* host = AfxGetHostApp();
        if (host == nullptr || !host->stayOpen()) postToMain(main, MenuCommand::AppExit);
        if (result == IDOK) {
            if (tarrow::workAreaFlag(workArea, "DataCheck")) sendToMain(main, MenuCommand::DataCheckResult);
            if (tarrow::workAreaFlag(workArea, "AutoRegist")) sendToMain(main, MenuCommand::Hokantouroku);
        }
    }
    return true;
}
