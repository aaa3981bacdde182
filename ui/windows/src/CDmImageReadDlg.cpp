#include "CDmImageReadDlg.h"

#include "ImageReadSelectDlg.h"

#include <tarrow/ResourceHandleGuard.h>

#include <moldo/DmImageOperator.h>
#include <moldo/DmImageSignal.h>
#include <moldo/DmProgressText.h>
#include <moldo/MediaInfo.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/IThread.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <tholm/DmWorkAreaManager.h>

#include <mfc/winapp.h>
#include <win32/handle.h>
#include <win32/sync.h>

#include <exception>
#include <memory>

namespace {

const char kMediaChangeEvent[] = "MediaChange";
const char kCancelNotifyEvent[] = "MediaReadCancelNotify";
const DWORD kAnswerStep = 500;
const char kMakingCancelled[] = "イメージ作成処理を中止します。";
const char kReadingCancelled[] = "発注図書の読込み処理を中止します。";
const char kMakingFailed[] = "発注図書を作成できませんでした。作成先は元のままです。";
const char kReadingFailed[] = "発注図書を読み込めませんでした。";
const char kSeeTheLog[] = "\n\n詳しくはログを確認してください。";

void release(const char* name) {
    HANDLE event = OpenEvent(EVENT_ALL_ACCESS, FALSE, name);
    if (event == nullptr) return;
    SetEvent(event);
    CloseHandle(event);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDmImageReadDlg, CDialog)
ON_MESSAGE(CDmImageReadDlg::WM_DM_SELECT_XML, &CDmImageReadDlg::onSelectXmlFile)
ON_MESSAGE(CDmImageReadDlg::WM_DM_FILE_NOT_FOUND, &CDmImageReadDlg::onFileNotFound)
ON_MESSAGE(CDmImageReadDlg::WM_DM_CANCEL_QUESTION, &CDmImageReadDlg::onCancelQuestion)
ON_MESSAGE(CDmImageReadDlg::WM_DM_PROGRESS, &CDmImageReadDlg::onJobProgress)
END_MESSAGE_MAP()

CDmImageReadDlg::CDmImageReadDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CDmImageReadDlg::CDmImageReadDlg(int create, DmImageOperator* job, CWnd* pParent)
    : CDialog(IDD, pParent),
      m_create(create),
      m_pOperator(job) {}

CDmImageReadDlg::~CDmImageReadDlg() = default;

void CDmImageReadDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS, m_progress);
}

BOOL CDmImageReadDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText("発注図書作成");
    m_progress.setShowText(false);
    m_window = GetSafeHwnd();
    try {
        if (m_pThread != nullptr) m_pThread->start();
    } catch (const std::exception&) {
        m_startFailed = true;
        m_pThread = nullptr;
        finish(IDCANCEL);
    }
    return TRUE;
}

void CDmImageReadDlg::OnCancel() {
    if (m_cancelRequested) return;
    m_cancelRequested = true;
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->EnableWindow(FALSE);
    // the job stops first: it must not go on while the person reads the message
    if (m_pOperator != nullptr) {
        if (m_create != 0) {
            // a medium already in place is made: no stop is announced, the job's end closes
            // the dialog as a making that ended well
            if (!m_pOperator->CreateCancel() && m_pThread != nullptr) return;
        } else {
            m_pOperator->ReadCancel();
        }
    }
    AfxMessageBox(m_create != 0 ? kMakingCancelled : kReadingCancelled, MB_ICONINFORMATION);
    // without a worker nobody reports the stop
    if (m_pThread == nullptr) finish(IDCANCEL);
}

void CDmImageReadDlg::finish(int result) {
    if (m_ended) return;
    m_ended = true;
    m_window = nullptr;
    EndDialog(result);
}

int CDmImageReadDlg::onProgress(int, int, unsigned int code, void* data) {
    const HWND window = m_window;
    auto post = [window](WPARAM what, LPARAM value) {
        return window != nullptr && ::PostMessage(window, WM_DM_PROGRESS, what, value);
    };
    switch (code) {
    case DmImageSignal::MediumRequest: {
        auto* request = static_cast<MediaInfo*>(data);
        if (request == nullptr) return IDCANCEL;
        return ask(WM_DM_SELECT_XML, request->message, request->filePath, IDCANCEL);
    }
    case DmImageSignal::ProgressText: {
        auto* record = static_cast<DmProgressText*>(data);
        if (record == nullptr || record->text == nullptr) return 1;
        auto* text = new std::string(*record->text);
        if (!post(code, reinterpret_cast<LPARAM>(text))) delete text;
        return 1;
    }
    case DmImageSignal::ItemRange: post(code, data != nullptr ? *static_cast<int*>(data) : 0); return 1;
    case DmImageSignal::FileRequest: {
        auto* answer = static_cast<unsigned int*>(data);
        std::string none;
        const int pressed = ask(WM_DM_FILE_NOT_FOUND, std::string(), none, IDABORT);
        if (answer != nullptr) *answer = static_cast<unsigned int>(pressed);
        post(DmImageSignal::ItemStep, 0);
        return 1;
    }
    case DmImageSignal::Done:
    case DmImageSignal::Failed:
    case DmImageSignal::Suspended:
    case DmImageSignal::Cancelled:
    case DmImageSignal::InternalCancel:
    case DmImageSignal::ItemStep:
    case DmImageSignal::NewMedium:
    case DmImageSignal::MediumDone: post(code, 0); return 1;
    default: return 1;
    }
}

LRESULT CDmImageReadDlg::onJobProgress(WPARAM wParam, LPARAM lParam) {
    switch (static_cast<unsigned int>(wParam)) {
    case DmImageSignal::Done: finish(IDOK); break;
    case DmImageSignal::Failed:
        // a failure is no cancel: it says what could not be done and why
        if (!m_cancelRequested) {
            const std::string why = m_pOperator != nullptr ? m_pOperator->getFailure() : std::string();
            std::string text = m_create != 0 ? kMakingFailed : kReadingFailed;
            text += why.empty() ? std::string(kSeeTheLog) : "\n\n" + why;
            AfxMessageBox(text.c_str(), MB_ICONERROR);
        }
        finish(IDCANCEL);
        break;
    case DmImageSignal::ProgressText: {
        std::unique_ptr<std::string> text(reinterpret_cast<std::string*>(lParam));
        SetDlgItemText(IDC_MESSAGE, text->c_str());
        break;
    }
    case DmImageSignal::Suspended:
        if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->EnableWindow(FALSE);
        break;
    case DmImageSignal::Cancelled:
    case DmImageSignal::InternalCancel:
        // the job has stopped: a cancel waited for just this
        m_pThread = nullptr;
        if (m_cancelRequested) finish(IDCANCEL);
        break;
    case DmImageSignal::ItemRange: m_progress.setRange(0, static_cast<int>(lParam)); break;
    case DmImageSignal::ItemStep: m_progress.stepIt(); break;
    case DmImageSignal::NewMedium: m_progress.setPos(0); break;
    case DmImageSignal::MediumDone: {
        int low = 0, high = 0;
        m_progress.getRange(low, high);
        m_progress.setPos(high);
        break;
    }
    default: break;
    }
    return 0;
}

int CDmImageReadDlg::ask(UINT message, const std::string& text, std::string& path, int unanswered) {
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, kMediaChangeEvent);
    if (event == nullptr) return unanswered;
    ResetEvent(event);
    unsigned int serial = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        serial = ++m_serial;
        m_question = Question{serial, false, unanswered, text, path};
    }
    const HWND window = m_window;
    int result = unanswered;
    if (window != nullptr && !m_cancelRequested && ::PostMessage(window, message, serial, 0)) {
        for (;;) {
            if (WaitForSingleObject(event, kAnswerStep) != WAIT_TIMEOUT) {
                std::lock_guard<std::mutex> guard(m_lock);
                if (m_question.serial == serial && m_question.answered) break;
                continue;
            }
            // a dialog that was cancelled or went cannot answer any more
            if (!::IsWindow(window) || m_window == nullptr || m_cancelRequested) break;
        }
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_question.serial == serial && m_question.answered) {
            result = m_question.answer;
            path = m_question.path;
        }
        m_question = Question{};
    }
    CloseHandle(event);
    return result;
}

void CDmImageReadDlg::answer(unsigned int serial, int value, const std::string* path) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_question.serial == serial) {
            m_question.answered = true;
            m_question.answer = value;
            if (path != nullptr) m_question.path = *path;
        }
    }
    release(kMediaChangeEvent);
}

LRESULT CDmImageReadDlg::onSelectXmlFile(WPARAM wParam, LPARAM) {
    const unsigned int serial = static_cast<unsigned int>(wParam);
    std::string message, path;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_question.serial != serial) return 0;
        message = m_question.message;
        path = m_question.path;
    }
    int result = IDCANCEL;
    ShowWindow(SW_HIDE);
    try {
        tarrow::ResourceHandleGuard resources;
        ImageReadSelectDlg dialog(this);
        dialog.setMsg(message);
        dialog.setXmlFilePath(path);
        result = static_cast<int>(dialog.DoModal());
        if (result == IDOK) path = dialog.getXmlFilePath();
    } catch (const std::exception&) {
        result = IDCANCEL;
    }
    if (!m_ended) ShowWindow(SW_SHOW);
    answer(serial, result, &path);
    return 0;
}

LRESULT CDmImageReadDlg::onFileNotFound(WPARAM wParam, LPARAM) {
    const unsigned int serial = static_cast<unsigned int>(wParam);
    int pressed = IDABORT;
    ShowWindow(SW_HIDE);
    try {
        DmWorkAreaManager& workArea = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
        Properties& properties = workArea.getProperties();
        const std::string missing =
            properties.isExistPropety("PastePath") ? properties.getProperty("PastePath").toString() : std::string();
        const std::string text =
            formatString("[ %s ]ファイルの検索に失敗しました。", FileInfoGetter::getFileName(missing).c_str());
        pressed =
            ::MessageBox(GetSafeHwnd(), text.c_str(), "Rillow", MB_SYSTEMMODAL | MB_ICONWARNING | MB_ABORTRETRYIGNORE);
    } catch (const std::exception&) {
        pressed = IDABORT;
    }
    if (!m_ended) ShowWindow(SW_SHOW);
    answer(serial, pressed, nullptr);
    return 0;
}

LRESULT CDmImageReadDlg::onCancelQuestion(WPARAM wParam, LPARAM lParam) {
    auto* reply = reinterpret_cast<int*>(wParam);
    auto* request = reinterpret_cast<MediaInfo*>(lParam);
    if (reply != nullptr && request != nullptr &&
        AfxMessageBox(request->message.c_str(), MB_TOPMOST | MB_ICONINFORMATION | MB_YESNO) == IDYES)
        *reply = IDYES;
    release(kCancelNotifyEvent);
    return 0;
}
