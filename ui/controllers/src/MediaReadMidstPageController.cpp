#include <tarrow/MediaReadMidstPageController.h>

#include <tarrow/Edition.h>

#include <tarrow/MediaReadMidstPageObserver.h>
#include <tarrow/MediaReadPageBaseSubject.h>

#include "CMediaReadSheet.h"
#include "CMediaReadWizardPages.h"
#include "ImageReadSelectDlg.h"

#include <moldo/MediaInfo.h>

#include <brume/CoreMain.h>
#include <brume/StringUtil.h>
#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/handle.h>
#include <win32/sync.h>

#include <exception>

namespace {

const char kMediaChangeEvent[] = "MediaChange";
const char kCancelNotifyEvent[] = "MediaReadCancelNotify";

// Releases the worker waiting on the named event.
void release(const char* name) {
    HANDLE event = OpenEvent(EVENT_ALL_ACCESS, FALSE, name);
    if (event == nullptr) return;
    SetEvent(event);
    CloseHandle(event);
}

// Makes the library's resources MFC's for as long as it lives, whatever way it is left.
class LibraryResources {
public:
    LibraryResources() : m_previous(AfxGetResourceHandle()) {
        CoreMain* core = CoreMain::getInstance();
        HMODULE library = core != nullptr ? core->getLibraryHandle(tarrow::kLibraryFile) : nullptr;
        if (library != nullptr) AfxSetResourceHandle(library);
    }
    ~LibraryResources() { AfxSetResourceHandle(m_previous); }

private:
    HINSTANCE m_previous;
};

}  // namespace

MediaReadMidstPageController::MediaReadMidstPageController(unsigned int productID, Observer* observer)
    : MediaReadPageController<CMediaReadMidstPage>(productID, observer) {}

MediaReadMidstPageController::MediaReadMidstPageController(unsigned int productID, Observer* observer,
                                                           VisitorWnd* page)
    : MediaReadPageController<CMediaReadMidstPage>(productID, observer, page) {}

MediaReadMidstPageController::~MediaReadMidstPageController() = default;

bool MediaReadMidstPageController::showGuidance(UINT, std::string&) {
    return false;
}

bool MediaReadMidstPageController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kMediaChange: return nextMedium(reinterpret_cast<int*>(wParam), reinterpret_cast<void*>(lParam));
    case kCancelOff:
    case kCancelOn: {
        CMediaReadSheet* sheet = m_pWnd != nullptr ? tarrow::wizardSheetOf(m_pWnd) : nullptr;
        CWnd* cancel = sheet != nullptr ? sheet->GetDlgItem(IDCANCEL) : nullptr;
        if (cancel != nullptr) cancel->EnableWindow(message == kCancelOn);
        return false;
    }
    case kReadStopped:
        if (auto* observer = dynamic_cast<MediaReadMidstPageObserver*>(getObserver())) observer->cancelProc();
        return false;
    case kQuestion: return question(reinterpret_cast<int*>(wParam), reinterpret_cast<void*>(lParam));
    case WM_DESTROY:
        // a worker still waiting for an answer is let go (it keeps the answer it set: Cancel, No)
        release(kMediaChangeEvent);
        release(kCancelNotifyEvent);
        return false;
    default: return false;
    }
}

bool MediaReadMidstPageController::nextMedium(int* answer, void* request) {
    auto* info = static_cast<MediaInfo*>(request);
    auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(getSubject());
    if (answer == nullptr || info == nullptr) {
        release(kMediaChangeEvent);
        return true;
    }
    if (findNumberedMedium(subject, *info)) {
        *answer = 1;
        release(kMediaChangeEvent);
        return true;
    }
    return mediaChange(answer, request);
}

bool MediaReadMidstPageController::mediaChange(int* answer, void* request) {
    auto* info = static_cast<MediaInfo*>(request);
    HWND page = m_pWnd != nullptr ? m_pWnd->GetSafeHwnd() : nullptr;
    try {
        LibraryResources resources;
        ImageReadSelectDlg dialog(m_pWnd);
        dialog.setMsg(info->message);
        dialog.setXmlFilePath(info->filePath);
        dialog.setNum(info->mediaNum);
        const INT_PTR result = dialog.DoModal();
        // a page that went while the dialog was up has let the worker go: its answer and request
        // are no longer there to be written
        if (!::IsWindow(page)) return true;
        *answer = result == IDOK ? 1 : 2;
        if (result == IDOK) {
            info->filePath = dialog.getXmlFilePath();
            auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(getSubject());
            if (dialog.isHensu() && subject != nullptr) subject->setTargetBaseFile(dialog.getTargetBaseFile());
        }
    } catch (const std::exception&) {
        // the worker keeps the answer it had
    }
    release(kMediaChangeEvent);
    return true;
}

bool MediaReadMidstPageController::question(int* answer, void* request) {
    auto* info = static_cast<MediaInfo*>(request);
    if (answer != nullptr && info != nullptr) {
        HWND page = m_pWnd != nullptr ? m_pWnd->GetSafeHwnd() : nullptr;
        const int reply = AfxMessageBox(info->message.c_str(), MB_TOPMOST | MB_ICONINFORMATION | MB_YESNO);
        // a page that went meanwhile has let the worker go already
        if (!::IsWindow(page)) return false;
        if (reply == IDYES) *answer = IDYES;
    }
    release(kCancelNotifyEvent);
    return false;
}
