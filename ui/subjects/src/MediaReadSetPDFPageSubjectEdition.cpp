// The general edition's PDF settings page model: the settings page follows the data check page,
// whose choice names the next page, and the page keeps its commands without its master.
#include <tarrow/MediaReadSetPDFPageSubject.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/MediaReadDataCheckPageObserver.h>
#include <tarrow/MediaReadSheetWndController.h>

#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/PDFSettingMasterOperator.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>

#include <win32/mbstring.h>

#include <cstdlib>

bool MediaReadSetPDFPageSubjectFilter::onCancel(CommandParameter* parameter) {
    return MediaReadCheckPageBaseSubjectFilter::onCancel(parameter);
}

bool MediaReadSetPDFPageSubjectFilter::initUpdate() {
    // a master that is missing or does not load leaves the page without settings, not without
    // its commands: Next, Back and Cancel still work
    initData();
    return true;
}

bool MediaReadSetPDFPageSubjectFilter::onSetActive(CommandParameter* parameter) {
    if (!MediaReadCheckPageBaseSubjectFilter::onSetActive(parameter)) return false;
    auto* subject = dynamic_cast<MediaReadSetPDFPageSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    MediaReadSheetWndController* sheet = nullptr;
    for (const WindowManager::WindowType& window : windows.getWndList()) {
        if (window.type != 20) continue;
        sheet = dynamic_cast<MediaReadSheetWndController*>(window.mvc.controller);
        if (sheet != nullptr) break;
    }
    if (sheet == nullptr) return false;
    const std::map<int, WindowManager::WindowType> pages = sheet->getPageList();
    auto dataCheck = pages.find(5);
    auto* observer = dataCheck == pages.end() ? nullptr
                                              : dynamic_cast<MediaReadDataCheckPageObserver*>(dataCheck->second.mvc.observer);
    if (observer == nullptr) return false;
    subject->m_nNextPage = observer->isDSelect() ? 8 : 3;
    return initData();
}
