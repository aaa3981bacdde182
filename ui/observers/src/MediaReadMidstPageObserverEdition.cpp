// The general edition's reader is the engine's. At the end of a complete reading the wizard
// finishes by itself a moment later unless the host keeps it open (the application type 2 always
// finishes). A cancelled reading starts again from the design page; a failed one stops the page,
// said in a box unless the application type is 1.
#include <tarrow/MediaReadMidstPageObserver.h>

#include "CMediaReadSheet.h"

#include <brume/CoreMain.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>

namespace {

unsigned int appType() {
    CoreMain* core = CoreMain::getInstance();
    return core != nullptr ? core->getAppType(core->getActiveProductID()) : 0;
}

// The automatic Finish: it fires once.
void pressFinish(HWND sheet, UINT, UINT_PTR id, DWORD) {
    KillTimer(sheet, id);
    ::PostMessage(sheet, PSM_PRESSBUTTON, PSBTN_FINISH, 0);
}

}  // namespace

ImageOperator* MediaReadMidstPageObserver::createImageOperator(Properties* request) {
    return new ImageOperator(request);
}

int MediaReadMidstPageObserver::pageAfterCancel() { return 1; }

bool MediaReadMidstPageObserver::saysReadFailure() { return appType() != 1; }

bool MediaReadMidstPageObserver::stopsAfterFailure() { return true; }

void MediaReadMidstPageObserver::finishAfterReading(unsigned int product) {
    CHostApp* host = AfxGetHostApp();
    const bool keepOpen = host != nullptr && host->keepWizardOpen();
    CMediaReadSheet* wizard = sheet();
    if (wizard != nullptr && (appType() == 2 || !keepOpen)) {
        ::SetTimer(wizard->GetSafeHwnd(), product, kFinishDelay, &pressFinish);
    }
}
