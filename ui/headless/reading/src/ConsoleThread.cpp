#include <readcheck/ConsoleThread.h>

#include <readcheck/Console.h>

#include <moldo/MediaInfo.h>

#include <brume/StringUtil.h>

#include <win32/handle.h>
#include <win32/path.h>
#include <win32/thread.h>

#include <exception>
#include <utility>

namespace {

const int kDone = 2;
const int kFailed = 3;
const int kMediumRequest = 1125;
const int kSuspended = 1128;
const int kNotKept = 1130;
const int kMediumNeverCame = 1131;
const int kQuestion = 1132;
// The answers of a person who says no: Cancel to a request for a medium, No to a question.
const int kAnswerCancel = 2;
// The answer that the medium asked for is in the folder given.
const int kAnswerChanged = 1;
const int kAnswerNo = 7;

}  // namespace

ConsoleThread::ConsoleThread(std::function<int(IThread*)> job, std::vector<std::string> media)
    : IThread(false), m_job(std::move(job)), m_media(std::move(media)), m_given(m_media.size(), false) {
    m_hThread = CreateThread(nullptr, 0, &ConsoleThread::body, this, CREATE_SUSPENDED, &m_threadID);
}

ConsoleThread::~ConsoleThread() {
    if (m_hThread == nullptr) return;
    // never started: it ends without running; a started one is waited for by its owner first
    if (getState() == STATE_RUNNING) TerminateThread(m_hThread, STATE_FAILURE);
    CloseHandle(m_hThread);
}

DWORD ConsoleThread::body(LPVOID parameter) {
    auto* self = static_cast<ConsoleThread*>(parameter);
    // the jobs end every failure of their own with an answer; anything else that escapes them
    // fails the run (a thread's own end, ExitThread, is no exception and passes through)
    try {
        return static_cast<DWORD>(self->m_job(self));
    } catch (const std::exception&) {
        return kFailed;
    }
}

void ConsoleThread::start() {
    if (m_hThread != nullptr) ResumeThread(m_hThread);
}

int ConsoleThread::notify(int message) {
    if (message == kDone || message == kFailed) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_notified = message;
    }
    return 0;
}

int ConsoleThread::notified() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_notified;
}

int ConsoleThread::stepProgress() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_pos < m_max) ++m_pos;
    return 0;
}

int ConsoleThread::setProgress(int position, int maximum, int message, void* data) {
    return setRangeSignal(position, maximum, message, data);
}

int ConsoleThread::stepNotify(int message, void* data) { return stepSignal(message, data); }

int ConsoleThread::stepSignal(int code, void* data) {
    stepProgress();
    return answer(code, data);
}

int ConsoleThread::setRangeSignal(int position, int maximum, int code, void* data) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_max = maximum;
        m_pos = position <= maximum ? position : maximum;
    }
    return answer(code, data);
}

int ConsoleThread::sendSignal(int code) { return answer(code, nullptr); }

int ConsoleThread::getPos() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_pos;
}

int ConsoleThread::getMax() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_max;
}

int ConsoleThread::answer(int code, void* data) {
    auto* info = static_cast<MediaInfo*>(data);
    switch (code) {
        case kMediumRequest: {
            if (info != nullptr) console::say(info->message);
            // each folder once: a folder that does not hold the medium asked for is not offered again
            const size_t n = info != nullptr ? info->mediaNum : 0;
            if (n >= 2 && n <= m_media.size() && !m_given[n - 1]) {
                m_given[n - 1] = true;
                info->filePath = rz::join(m_media[n - 1], rz::fileName(info->filePath));
                console::say(formatString("%u枚目の媒体: %s", static_cast<unsigned int>(n), m_media[n - 1].c_str()));
                return kAnswerChanged;
            }
            console::say("媒体の入れ替えは行いません。");
            return kAnswerCancel;
        }
        case kQuestion:
            if (info != nullptr) console::say(info->message);
            console::say("いいえ");
            return kAnswerNo;
        case kSuspended: console::say("媒体読込を途中で終了しました。"); return 0;
        case kNotKept: console::say("媒体読込を中止しました。読み込んだ内容は破棄されました。"); return 0;
        case kMediumNeverCame: console::say("媒体が挿入されなかったため、媒体読込を中止しました。"); return 0;
        default: return 0;
    }
}
