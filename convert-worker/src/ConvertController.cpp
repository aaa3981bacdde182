#include "ConvertController.h"

#include "ConvertMain.h"
#include "ConvertWorker.h"
#include "ListFile.h"

#include <net/NotifySender.h>
#include <net/Request.h>
#include <net/RequestAnalyser.h>

#include <win32/fileapi.h>
#include <win32/localsocket.h>
#include <win32/sync.h>
#include <win32/timeapi.h>

#include <algorithm>
#include <exception>

namespace {

const char kStarted[] = "＝＝＝ 変換開始 ＝＝＝";
const char kStartNotSent[] = "＝＝＝ 起動失敗(送信) ＝＝＝";
const char kNoThread[] = "＝＝＝ 起動失敗(接続) ＝＝＝";
const char kBegun[] = "開始 > ";
const char kEnded[] = "終了 > ";
const char kMovedForward[] = "＝＝＝ 順番を前へ前へ ＝＝＝:";
const char kListUnreadable[] = "＝＝＝ 一時ファイルの読込失敗 ＝＝＝";
const char kListAbandoned[] = "一時ファイルの読込に強制終了しました。";
const char kUnknownCommand[] = "＝＝＝ コマンド不明 ＝＝＝";
const char kEndReceived[] = "＝＝＝ 完了受信 ＝＝＝";
const char kStopReceived[] = "＝＝＝ 停止受信 ＝＝＝";
const char kKilled[] = "＝＝＝ 強制停止 ＝＝＝";
const char kStopping[] = "＝＝＝ 停止準備 ＝＝＝";
const char kSendFailed[] = "＝＝＝ 送信失敗 ＝＝＝";
const char kRetrySend[] = "＝＝＝ 変換完了送信(Retry) ＝＝＝";
const char kUnknownError[] = "＝＝＝ 変換不明エラー発生 ＝＝＝";
const char kConvertEnd[] = "＝＝＝ CMD_CONVERT_END ＝＝＝";
const char kFinalNotSent[] = "＝＝＝ 完了送信失敗 ＝＝＝";
const char kNotified[] = "＝＝＝ 停止通知 ＝＝＝";
const char kFinished[] = "＝＝＝ 終了 ＝＝＝";
const char kWorkerFailed[] = "変換ワーカーの生成に失敗しました。";
const char kUnknownFile[] = "ファイル不明";
const char kBadParameters[] = "パラメータが不正です。";
const char kListNotRead[] = "変換対象の一覧を読み込めませんでした。";

bool isFileRequest(const std::string& code) { return code == "#FS#" || code == "#FR#" || code == "#FI#"; }

}  // namespace

ConvertController::ConvertController()
    : process::thread(false),
      runningEvent_(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      stopEvent_(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      commandEvent_(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      notifyEvent_(CreateEvent(nullptr, FALSE, FALSE, nullptr)) {
    log_.open();
    ConvertMain::setViewerOption(log_);
}

ConvertController::~ConvertController() {
    CloseHandle(runningEvent_);
    CloseHandle(stopEvent_);
    CloseHandle(commandEvent_);
    CloseHandle(notifyEvent_);
    for (Request* r : commands_) delete r;
    for (Request* r : notifications_) delete r;
    commands_.clear();
    notifications_.clear();
    ConvertMain::resetViewerOption(log_);
    log_.close();
    registered_.clear();
}

void ConvertController::log(const std::string& text) {
    process::auto_lock guard(&lock_);
    log_.line(text);
}

bool ConvertController::start(const std::string& socketName) {
    {
        process::auto_lock guard(&lock_);
        socketName_ = socketName;
        ResetEvent(runningEvent_);
        if (!begin()) {
            log_.line(kNoThread);
            return false;
        }
    }
    WaitForSingleObject(runningEvent_, INFINITE);
    process::auto_lock guard(&lock_);
    const bool sent = send(Request("#CS#", socketName_));
    log_.line(sent ? kStarted : kStartNotSent);
    return sent;
}

void ConvertController::stop() {
    log(kStopping);
    SetEvent(stopEvent_);
}

void ConvertController::addRequest(Request* request) {
    if (!request) return;
    process::auto_lock guard(&lock_);
    addRequestLocked(request);
}

bool ConvertController::readList(const std::string& path, std::vector<std::string>& lines) {
    std::vector<ListLine> read;
    if (!ListFile::read(path, read)) {
        log_.line(kListUnreadable + path);
        // answered, so that the client does not wait for files it will never hear of
        reportConvertEvent(path, kListNotRead, std::string());
        return false;
    }
    for (const ListLine& line : read) {
        if (line.refused)
            reportConvertEvent(kUnknownFile, kBadParameters, std::string());
        else
            lines.push_back(line.text);
    }
    return true;
}

void ConvertController::addRequestLocked(Request* request) {
    const std::string code = request->code;
    if (code == "#CE#" || code == "#CT#" || code == "#KK#") {
        commands_.push_front(request);
        SetEvent(commandEvent_);
        return;
    }
    if (code != "#FS#" && code != "#FI#") {
        pushCommand(request);
        SetEvent(commandEvent_);
        return;
    }
    const std::string path = request->body;
    delete request;
    // a list counts as work taken even when it names nothing: once idle, the worker ends
    listTaken_ = true;
    try {
        std::vector<std::string> lines;
        if (!readList(path, lines)) return;
        std::vector<std::string> waiting;
        for (const std::string& line : lines) {
            if (code == "#FI#" && isRegistered(line)) {
                waiting.push_back(line);
                continue;
            }
            auto* file = new Request("#FS#", line);
            pushCommand(file);
            registerFile(*file);
        }
        if (!waiting.empty()) {
            // The first waiting file comes first, the others after it in reverse list order.
            std::rotate(waiting.begin(), waiting.begin() + 1, waiting.end());
            log_.line(kMovedForward + waiting.back());
            for (const std::string& line : waiting) moveToFront(line);
        }
        DeleteFileA(path.c_str());
        SetEvent(commandEvent_);
    } catch (const std::exception&) {
        log_.line(kListAbandoned);
    }
}

void ConvertController::pushCommand(Request* request) { commands_.push_back(request); }

void ConvertController::pushNotify(Request* request) {
    notifications_.push_back(request);
    countFileEnd(*request);
    SetEvent(notifyEvent_);
}

void ConvertController::registerFile(const Request& request) {
    if (request.code != "#FS#") return;
    registered_.push_back(request.body);
    ++accepted_;
}

void ConvertController::countFileEnd(const Request& request) {
    if (request.code == "#FE#") ++ended_;
}

bool ConvertController::isRegistered(const std::string& line) {
    return std::find(registered_.begin(), registered_.end(), line) != registered_.end();
}

bool ConvertController::moveToFront(const std::string& line) {
    for (auto it = commands_.begin(); it != commands_.end(); ++it) {
        if ((*it)->body != line) continue;
        Request* request = *it;
        commands_.erase(it);
        request->code = "#FI#";
        commands_.push_front(request);
        return true;
    }
    return false;
}

bool ConvertController::isBusy() { return running_.size() >= maximum_; }

bool ConvertController::isIdle() { return commands_.empty() && notifications_.empty() && running_.empty(); }

bool ConvertController::hasCommand() { return !commands_.empty(); }

bool ConvertController::hasNotify() { return !notifications_.empty(); }

void ConvertController::rearm() {
    if (hasNotify())
        SetEvent(notifyEvent_);
    else if (hasCommand())
        SetEvent(commandEvent_);
}

void ConvertController::requeue(ConvertWorker* worker, Request* request) {
    process::auto_lock guard(&lock_);
    if (++retries_[request->body] > kRetries) {
        // Asked too often to be tried later: the file ends as a failure.
        retries_.erase(request->body);
        const std::string line = request->body;
        delete request;
        pushNotify(new Request("#FE#", ConvertWorker::failurePayload(0, line)));
    } else {
        request->code = "#FS#";
        commands_.push_back(request);
    }
    removeWorker(worker);
}

void ConvertController::finish(ConvertWorker* worker, Request* request) {
    process::auto_lock guard(&lock_);
    pushNotify(request);
    removeWorker(worker);
}

void ConvertController::release(ConvertWorker* worker) {
    process::auto_lock guard(&lock_);
    removeWorker(worker);
}

void ConvertController::removeWorker(ConvertWorker* worker) { running_.erase(worker); }

ConvertWorker* ConvertController::createWorker(const std::string& line) { return new ConvertWorker(this, line); }

void ConvertController::startConversion(Request* request) {
    ConvertWorker* worker = createWorker(request->body);
    if (worker && worker->begin()) {
        running_.insert(worker);
        log_.line(kBegun + request->body);
        return;
    }
    delete worker;
    reportWorkerFailure(request->body);
}

void ConvertController::reportWorkerFailure(const std::string& line) {
    std::vector<std::string> fields = ConvertWorker::fields(line);
    if (fields.size() == 3)
        reportConvertEvent(fields[0], kWorkerFailed, fields[2]);
    else
        reportConvertEvent(kUnknownFile, kBadParameters, std::string());
}

void ConvertController::reportConvertEventLocked(const std::string& path, const std::string& message,
                                                 const std::string& disk) {
    process::auto_lock guard(&lock_);
    reportConvertEvent(path, message, disk);
}

void ConvertController::reportConvertEvent(const std::string& path, const std::string& message,
                                           const std::string& disk) {
    pushNotify(new Request("#CV#", "0\t" + path + "\t" + message + "\t" + disk));
}

bool ConvertController::send(const Request& request) {
    ConvertMain* main = ConvertMain::getInstance();
    if (!main || !main->m_communicator) return false;
    Request copy(request.code, request.body);
    return main->m_communicator->send(&copy);
}

void ConvertController::onStatus() {
    const std::string state = ended_ == accepted_ ? "5" : "4";
    pushNotify(new Request("#SS#", state + "\t" + std::to_string(ended_) + "\t" + std::to_string(accepted_)));
}

void ConvertController::stopWorkers() {
    for (ConvertWorker* worker : running_) worker->requestStop();
}

void ConvertController::onConvertEnd() {
    stopWorkers();
    log_.line(kEndReceived);
    stop();
}

void ConvertController::onStop() {
    stopWorkers();
    log_.line(kStopReceived);
    stop();
}

void ConvertController::onKill() {
    try {
        stopWorkers();
        running_.clear();
        log_.line(kKilled);
        stop();
    } catch (...) {
    }
}

void ConvertController::appendCounters(Request& request) {
    request.body += "\t" + std::to_string(ended_) + "\t" + std::to_string(accepted_);
    log_.line(kEnded + request.body);
}

void ConvertController::sendFinal(bool killed) {
    Request final(killed ? "#CT#" : "#CE#", killed ? "1" : "");
    if (!killed) log(kConvertEnd);
    finalSent_ = send(final);
    if (!finalSent_) log(kFinalNotSent);
}

bool ConvertController::parentAlive() { return rz::parentProcessId() == ConvertMain::parentProcess(); }

void ConvertController::closeMainWindow() {
    if (ConvertMain* main = ConvertMain::getInstance()) main->closeMainWindow();
}

DWORD ConvertController::waitLimit() {
    process::auto_lock guard(&lock_);
    const DWORD tick = tick_;
    if (!retrying_) return tick;
    const ULONGLONG now = GetTickCount64();
    return retryAt_ <= now ? 0 : static_cast<DWORD>(std::min<ULONGLONG>(tick, retryAt_ - now));
}

void ConvertController::handleCommand(bool& commandTaken, bool& killed) {
    if (commands_.empty()) return;
    commandTaken = true;
    Request* request = commands_.front();
    commands_.pop_front();
    const std::string code = request->code;
    if (isFileRequest(code)) {
        if (isBusy()) {
            // Back into the queue; an "#FI#" keeps its place in front.
            if (code == "#FI#") {
                request->code = "#FS#";
                commands_.push_front(request);
            } else {
                request->code = "#FS#";
                commands_.push_back(request);
            }
            return;
        }
        startConversion(request);
    } else if (code == "#SS#") {
        onStatus();
    } else if (code == "#CT#") {
        onStop();
        killed = true;
    } else if (code == "#CE#") {
        onConvertEnd();
    } else if (code == "#KK#") {
        onKill();
        killed = true;
    } else {
        log_.line(kUnknownCommand);
        rearm();
    }
    delete request;
}

void ConvertController::handleNotify(bool& fileEndHandled, bool& killed) {
    if (notifications_.empty()) return;
    Request* request = notifications_.front();
    if (request == retrying_ && GetTickCount64() < retryAt_) return;  // its pause is not over
    notifications_.pop_front();
    if (request->code == "#FE#") {
        fileEndHandled = true;
        const int status = request->body.empty() ? 1 : request->body[0] - '0';
        const std::string kept = request->body;
        appendCounters(*request);
        const bool sent = send(*request);
        if (status == 1 && !sent) {
            log_.line(kRetrySend);
            rearm();
            request->body = kept;
            notifications_.push_back(request);
            pause_ = pause_ == 0 ? kFirstPause : std::min(pause_ * 2, kLongestPause);
            retrying_ = request;
            retryAt_ = GetTickCount64() + pause_;
            return;
        }
        if (request == retrying_) retrying_ = nullptr;
        if (sent) pause_ = 0;
        delete request;
        if (isIdle())
            stop();
        else
            rearm();
        return;
    }
    const bool sent = send(*request);
    if (sent) {
        rearm();
    } else {
        log_.line(kSendFailed);
        onKill();
        killed = true;
    }
    if (request->code == "#CT#") stop();
    delete request;
}

bool ConvertController::wake(DWORD woke, bool& commandTaken, bool& fileEndHandled, bool& killed) {
    if (woke == WAIT_OBJECT_0) return false;
    const ULONGLONG now = GetTickCount64();
    if (now - lastParentCheck_ >= tick_) {
        lastParentCheck_ = now;
        if (!parentAlive()) {
            // Nobody is left to tell: a file end waiting for another attempt goes too.
            onKill();
            killed = true;
            return true;
        }
    }
    if (woke == WAIT_OBJECT_0 + 1)
        handleCommand(commandTaken, killed);
    else if (woke == WAIT_OBJECT_0 + 2)
        handleNotify(fileEndHandled, killed);
    else if ((commandTaken || listTaken_) && isIdle())
        stop();
    else
        rearm();
    return true;
}

int ConvertController::run() {
    SetEvent(runningEvent_);
    bool commandTaken = false, fileEndHandled = false, killed = false;
    HANDLE events[3] = {stopEvent_, commandEvent_, notifyEvent_};
    for (bool going = true; going;) {
        const DWORD woke = WaitForMultipleObjects(3, events, FALSE, waitLimit());
        {
            process::auto_lock guard(&lock_);
            try {
                going = wake(woke, commandTaken, fileEndHandled, killed);
            } catch (...) {
                log_.line(kUnknownError);
                onKill();
                killed = true;
                going = false;
            }
        }
        if (going) Sleep(0);
    }
    ConvertWorker::waitForNone(kWorkerWait);
    if (!fileEndHandled) killed = false;
    sendFinal(killed);
    log(kNotified);
    closeMainWindow();
    log(kFinished);
    return 0;
}
