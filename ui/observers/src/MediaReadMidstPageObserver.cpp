#include <tarrow/MediaReadMidstPageObserver.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/ImageReadThread.h>
#include <tarrow/ReadingMarks.h>

#include "CMediaReadMidstPage.h"
#include "CMediaReadSheet.h"

#include <moldo/ImageOperator.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/Category.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingEvent.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ThreadManager.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>
#include <win32/animate.h>
#include <win32/handle.h>
#include <win32/listbox.h>
#include <win32/sync.h>

#include <exception>
#include <memory>

namespace {

const char kReadFailed[] = "媒体読込に失敗しました。処理を中止します。";
const char kCancelling[] = "キャンセル処理中です。しばらくお待ちください。";
const char kMediaChangeEvent[] = "MediaChange";
const char kCancelNotifyEvent[] = "MediaReadCancelNotify";
const UINT kPageMediaChange = WM_USER + 101;
const UINT kPageCancelOff = WM_USER + 104;
const UINT kPageCancelOn = WM_USER + 105;
const UINT kPageStopped = WM_USER + 106;
const UINT kPageQuestion = WM_USER + 108;
const UINT kAnnounceRequest = Command::StartReading;
const int kAnswerCancel = 2;
// How long a closing wizard waits for the worker of a reading that has reported its end.
const DWORD kEndedWorkerWait = 5000;

unsigned int activeProduct() {
    CoreMain* core = CoreMain::getInstance();
    return core != nullptr ? core->getActiveProductID() : 0;
}


ThreadManager& threads() {
    return brume::activeManager<ThreadManager>(MANAGER_THREAD);
}

}  // namespace

MediaReadMidstPageObserver::MediaReadMidstPageObserver() = default;

MediaReadMidstPageObserver::~MediaReadMidstPageObserver() {
    // a reading that still runs is stopped and waited for (a bounded time) by its worker object;
    // until then it must not report to this observer any more
    m_closing = true;
    ImageReadThread* running = nullptr;
    ImageReadThread* last = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        running = m_pThread;
        last = m_lastThread;
        m_pThread = nullptr;
        m_pImageOperator = nullptr;
    }
    // a reading that has reported its end may still be finishing on its worker: it is let end
    // (a bounded time) and freed with the wizard, while the managers its job uses are still there,
    // rather than at the program's end
    if (running == nullptr && last != nullptr) {
        try {
            threads().waitThread(last, kEndedWorkerWait);
        } catch (const std::exception&) {
            // no thread manager: nothing keeps the worker
        }
    }
    if (running != nullptr && running->getState() == IThread::STATE_RUNNING) {
        running->abandon();
        try {
            threads().removeThread(running);
        } catch (const std::exception&) {
            // no thread manager: the worker stays as it is
        }
    }
    try {
        deleteData();
    } catch (const std::exception&) {
        // the product is gone already
    }
}

bool MediaReadMidstPageObserver::initUpdate() {
    return true;
}

bool MediaReadMidstPageObserver::getNextPageIndex(CommandParameter*) {
    return true;
}

bool MediaReadMidstPageObserver::onInit(CommandParameter*) { return initData(); }

bool MediaReadMidstPageObserver::onPageCommand(unsigned int commandID, CommandParameter* parameter) {
    switch (commandID) {
    case Command::WizardCancel: return onCancel(parameter);
    case Command::ImageReadLogLine: return appendLog(parameter);
    default: return false;
    }
}

CMediaReadMidstPage* MediaReadMidstPageObserver::page() {
    return dynamic_cast<CMediaReadMidstPage*>(getTargetWindow());
}

CMediaReadSheet* MediaReadMidstPageObserver::sheet() {
    CWnd* window = getTargetWindow();
    if (window == nullptr || window->GetSafeHwnd() == nullptr) return nullptr;
    return dynamic_cast<CMediaReadSheet*>(CWnd::FromHandlePermanent(::GetParent(window->GetSafeHwnd())));
}

bool MediaReadMidstPageObserver::onPage(const std::function<void(CMediaReadMidstPage&)>& step) {
    HWND window = m_pageWindow;
    if (window == nullptr || !::IsWindow(window)) return false;
    // the page is looked up on its own thread, where it cannot go meanwhile
    bool ran = false;
    const std::function<void()> onThread = [this, &step, &ran] {
        CMediaReadMidstPage* target = page();
        if (target == nullptr) return;
        ran = true;
        step(*target);
    };
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
        onThread();
    } else {
        ::SendMessage(window, CMediaReadMidstPage::kRunOnPage, 0, reinterpret_cast<LPARAM>(&onThread));
    }
    return ran;
}

bool MediaReadMidstPageObserver::initData() {
    CMediaReadMidstPage* target = page();
    if (target == nullptr) return false;
    target->SendDlgItemMessage(1004, LB_RESETCONTENT, 0, 0);
    m_bCancel = false;
    return imageRead();
}

bool MediaReadMidstPageObserver::imageRead() {
    // the reading that was open goes only now that a new one starts; kept, nothing starts
    if (!tarrow::closeOpenReading()) {
        cancelProc();
        return false;
    }
    // the work area takes the request over once the reading has started
    auto* request = new Properties();
    auto* parameter = new CommandParameter();
    parameter->setParameter("PropParameter", new TParameter<Properties*>(request));
    if (!runDefaultCommand(activeProduct(), Command::CollectReadData, parameter)) {
        delete request;
        cancelProc();
        return false;
    }
    m_pProperties = request;
    if (CWnd* main = AfxGetMainWnd()) {
        if (main->GetSafeHwnd() != nullptr)
            main->SendMessage(WM_USER, kAnnounceRequest, reinterpret_cast<LPARAM>(request));
    }
    beginMediaReadThread();
    return true;
}

bool MediaReadMidstPageObserver::beginMediaReadThread() {
    std::unique_ptr<ImageOperator> job;
    bool jobOwnsRequest = false;
    try {
        job.reset(createImageOperator(m_pProperties));
        // a reading stopped before the work area took the request frees it with the job
        job->ownRecord();
        jobOwnsRequest = true;
        auto* worker = new ImageReadThread(job.get(), &ImageOperator::readImage, this,
                                           &MediaReadMidstPageObserver::onReadMedia, true);
        ImageOperator* reader = job.release();
        ThreadManager& manager = threads();
        manager.slim();
        if (!manager.setThread(worker)) {
            delete worker;
            throw BrumeException("スレッドの登録に失敗しました。");
        }
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_pImageOperator = reader;
            m_pThread = worker;
            m_lastThread = worker;
        }
        CMediaReadMidstPage* target = page();
        m_pageWindow = target != nullptr ? target->GetSafeHwnd() : nullptr;
        worker->start();
        return true;
    } catch (const std::exception&) {
        // no reading runs: the job that owns the request frees it as it goes; without a job
        // nobody else takes it
        if (job) {
            job.reset();
        }
        Properties* request = m_pProperties;
        cancelProc();
        if (!jobOwnsRequest) {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_pThread == nullptr) delete request;
        }
        try {
            LoggingEvent event(LoggingManager::IMAGEREAD_LOG, kReadFailed, 300, nullptr);
            brume::activeManager<LoggingManager>(MANAGER_LOGGING).logging(&event);
        } catch (const std::exception&) {
            // the system log below still says it
        }
        CommonFunction::generalLogging(kReadFailed, PRIORITY_ERROR, nullptr);
        return false;
    }
}

bool MediaReadMidstPageObserver::endMediaReadThread() {
    ThreadManager& manager = threads();
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_pThread != nullptr && manager.removeThread(m_pThread)) m_pThread = nullptr;
    return true;
}

bool MediaReadMidstPageObserver::deleteData() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_pImageOperator = nullptr;
    }
    threads().slim();
    std::lock_guard<std::mutex> guard(m_lock);
    m_pThread = nullptr;
    return true;
}

bool MediaReadMidstPageObserver::cancelProc() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_pProperties = nullptr;
        m_pImageOperator = nullptr;
        m_pThread = nullptr;
    }
    CMediaReadSheet* wizard = sheet();
    if (wizard == nullptr) return false;
    if (CWnd* cancel = wizard->GetDlgItem(IDCANCEL)) cancel->EnableWindow(TRUE);
    wizard->SetActivePage(pageAfterCancel());
    return true;
}

bool MediaReadMidstPageObserver::onCancel(CommandParameter* parameter) {
    m_bCancel = true;
    bool cancelled = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_pImageOperator != nullptr) {
            m_pImageOperator->cancel();
            cancelled = true;
        }
    }
    if (!cancelled && parameter != nullptr) {
        parameter->deleteParameter("Generalbool");
        parameter->setParameter("Generalbool", new TParameter<bool>(false));
    }
    // the job notices the request at its next test, which a large file being copied puts off for
    // seconds: the page says at once that it was heard (the lines of the job wait meanwhile)
    if (cancelled) {
        if (CMediaReadMidstPage* shown = page()) {
            if (shown->m_stcStatus.GetSafeHwnd() != nullptr) shown->m_stcStatus.SetWindowText(kCancelling);
        }
    }
    if (CMediaReadSheet* wizard = sheet()) {
        if (CWnd* cancel = wizard->GetDlgItem(IDCANCEL)) cancel->EnableWindow(FALSE);
    }
    return true;
}

bool MediaReadMidstPageObserver::appendLog(CommandParameter* parameter) {
    const int priority = getTParameter<int>(parameter, "PriorityValue")->getValue();
    if (m_bCancel && priority != 605) return true;
    CMediaReadMidstPage* target = page();
    if (target == nullptr) return false;
    const std::string text = getTParameter<std::string>(parameter, "GeneralStr")->getValue();
    if (priority != 608) {
        target->SendDlgItemMessage(1004, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    switch (priority) {
    case 601:
    case 603:
    case 604:
    case 605:
    case 607:
    case 608: target->m_stcStatus.SetWindowText(text.c_str()); break;
    default: break;
    }
    if (priority == 605) target->showReadEnd(true);
    return true;
}

int MediaReadMidstPageObserver::askAndWait(UINT message, const char* eventName, bool manualReset, void* data) {
    HANDLE event = CreateEvent(nullptr, manualReset ? TRUE : FALSE, FALSE, eventName);
    if (event == nullptr) return kAnswerCancel;
    ResetEvent(event);
    int answer = kAnswerCancel;
    HWND window = m_pageWindow;
    // a page that is gone cannot answer: the worker keeps Cancel
    if (window == nullptr ||
        !::PostMessage(window, message, reinterpret_cast<WPARAM>(&answer), reinterpret_cast<LPARAM>(data))) {
        CloseHandle(event);
        return answer;
    }
    // the page sets the event once it has written the answer, or when it goes
    while (WaitForSingleObject(event, kAnswerStep) == WAIT_TIMEOUT) {
        if (!::IsWindow(window) || m_closing) break;
    }
    CloseHandle(event);
    return answer;
}

void MediaReadMidstPageObserver::readEnded() {
    Properties* request = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        request = m_pProperties;
        m_pImageOperator = nullptr;
    }
    const unsigned int product = activeProduct();
    onPage([this, request, product](CMediaReadMidstPage&) {
        // the thread manager is tidied on the page's thread, not from inside the thread it manages
        deleteData();
        auto* parameter = new CommandParameter();
        parameter->setParameter("PropParameter", new TParameter<Properties*>(request));
        runDefaultCommand(product, Command::MediaReadComplete, parameter);
        finishAfterReading(product);
    });
}

void MediaReadMidstPageObserver::readFailed() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_pImageOperator = nullptr;
    }
    onPage([this](CMediaReadMidstPage& target) {
        deleteData();
        target.m_stcStatus.SetWindowText(kReadFailed);
        if (saysReadFailure()) AfxMessageBox(kReadFailed, MB_ICONWARNING);
        if (stopsAfterFailure()) target.PostMessage(kPageStopped, 0, 0);
    });
}

int MediaReadMidstPageObserver::onReadMedia(int, int, unsigned int code, void* data) {
    // the worker never looks at the page itself: it only posts and sends to the page's window
    HWND window = m_pageWindow;
    if (window == nullptr && code != 2 && code != 3) return code == 1125 || code == 1132 ? kAnswerCancel : 1;
    // only the range codes carry a count behind their data; others pass a plain value there (the
    // number of the item that starts) or nothing
    const int value = (code == 1135 || code == 1138) && data != nullptr ? *static_cast<int*>(data) : 0;
    switch (code) {
    case 2: readEnded(); return 1;
    case 3: readFailed(); return 1;
    case 1125: return askAndWait(kPageMediaChange, kMediaChangeEvent, false, data);
    case 1128:
    case 1129:
        if (window != nullptr) ::PostMessage(window, code == 1128 ? kPageCancelOff : kPageCancelOn, 0, 0);
        return 1;
    case 1130:
    case 1131:
        onPage([](CMediaReadMidstPage& shown) {
            shown.m_allProgress.setPos(0);
            shown.m_readProgress.setPos(0);
        });
        if (window != nullptr) ::PostMessage(window, kPageStopped, 0, 0);
        return 1;
    case 1132: {
        onPage([](CMediaReadMidstPage& shown) { shown.showReadEnd(false); });
        const int answer = askAndWait(kPageQuestion, kCancelNotifyEvent, true, data);
        if (answer == IDYES) m_bCancel = false;
        return answer;
    }
    case 1135: onPage([value](CMediaReadMidstPage& shown) { shown.m_allProgress.setRange(0, value); }); return 1;
    case 1136: onPage([](CMediaReadMidstPage& shown) { shown.m_allProgress.stepIt(); }); return 1;
    case 1137: onPage([](CMediaReadMidstPage& shown) { shown.m_allProgress.setPos(0); }); return 1;
    case 1138: onPage([value](CMediaReadMidstPage& shown) { shown.m_readProgress.setRange(0, value); }); return 1;
    case 1139: onPage([](CMediaReadMidstPage& shown) { shown.m_readProgress.stepIt(); }); return 1;
    case 1140: onPage([](CMediaReadMidstPage& shown) { shown.m_readProgress.setPos(0); }); return 1;
    case 1141:
        onPage([](CMediaReadMidstPage& shown) {
            int low = 0;
            int high = 0;
            shown.m_allProgress.getRange(low, high);
            shown.m_allProgress.setPos(high);
            shown.m_animate.Stop();
            shown.m_animate.Play(CMediaReadMidstPage::kDoneFrame, CMediaReadMidstPage::kDoneFrame, 0);
        });
        return 1;
    case 1142:
        onPage([](CMediaReadMidstPage& shown) {
            int low = 0;
            int high = 0;
            shown.m_readProgress.getRange(low, high);
            shown.m_readProgress.setPos(high);
        });
        return 1;
    default: return 1;
    }
}
