// The worker's controller: it runs on its own thread, takes the requests that arrive on the
// sockets into its command queue (lists become one file request per line), starts one conversion
// at a time, queues the notifications for the client and sends them, keeps the progress counters
// and the log, and decides when the program ends. One re-entrant lock guards the queues, the
// counters, the registered lines, the running set and the log.
// A file end of status 1 that cannot be sent is tried again after a pause growing from 50 ms to
// 1 s; a file whose conversion asks three times to be tried later ends with status 0; every wake-up
// (at least each 500 ms) checks that the client is still there, and without it the controller
// stops as on "#KK#".
// Log lines: "＝＝＝ 変換開始 ＝＝＝", "＝＝＝ 起動失敗(送信) ＝＝＝", "＝＝＝ 起動失敗(接続) ＝＝＝", "開始 > ",
// "終了 > ", "＝＝＝ 順番を前へ前へ ＝＝＝:", "＝＝＝ 一時ファイルの読込失敗 ＝＝＝", "一時ファイルの読込に強制終了しました。",
// "＝＝＝ コマンド不明 ＝＝＝", "＝＝＝ 完了受信 ＝＝＝", "＝＝＝ 停止受信 ＝＝＝", "＝＝＝ 強制停止 ＝＝＝",
// "＝＝＝ 停止準備 ＝＝＝", "＝＝＝ 送信失敗 ＝＝＝", "＝＝＝ 変換完了送信(Retry) ＝＝＝", "＝＝＝ 変換不明エラー発生 ＝＝＝",
// "＝＝＝ CMD_CONVERT_END ＝＝＝", "＝＝＝ 完了送信失敗 ＝＝＝", "＝＝＝ 停止通知 ＝＝＝", "＝＝＝ 終了 ＝＝＝".
#pragma once

#include "ConvertLog.h"

#include <net/critical_section.h>
#include <net/thread.h>

#include <win32/types.h>

#include <atomic>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

class ConvertWorker;
class Request;

class ConvertController : public process::thread {
public:
    ConvertController();
    ~ConvertController() override;

    // Starts the thread and sends "#CS#" with the worker's socket name; false when either fails.
    bool start(const std::string& socketName);
    void stop();
    // Takes ownership of the request (null is ignored).
    void addRequest(Request* request);
    // A conversion thread's last acts: its request back to the command queue, or its result.
    void requeue(ConvertWorker* worker, Request* request);
    void finish(ConvertWorker* worker, Request* request);
    // A conversion thread that ends without a result.
    void release(ConvertWorker* worker);
    // A line of the log, under the lock.
    void log(const std::string& text);
    // The final message was sent.
    bool finalSent() const { return finalSent_; }
    // The longest wait of the loop (kTick; tests lengthen it to keep the queue from turning).
    void setTick(DWORD milliseconds) { tick_ = milliseconds; }

    int run() override;
    virtual void reportConvertEventLocked(const std::string& path, const std::string& message, const std::string& disk);
    virtual void startConversion(Request* request);
    virtual bool isBusy();
    virtual ConvertWorker* createWorker(const std::string& line);
    virtual bool send(const Request& request);
    virtual bool isIdle();
    virtual void addRequestLocked(Request* request);
    virtual void pushCommand(Request* request);
    virtual void pushNotify(Request* request);
    virtual void reportConvertEvent(const std::string& path, const std::string& message, const std::string& disk);
    virtual void removeWorker(ConvertWorker* worker);
    virtual bool hasCommand();
    virtual bool hasNotify();
    virtual void rearm();
    virtual void registerFile(const Request& request);
    virtual void countFileEnd(const Request& request);
    virtual void reportWorkerFailure(const std::string& line);
    virtual void sendFinal(bool killed);
    virtual void stopWorkers();
    virtual void onConvertEnd();
    virtual void onKill();
    virtual void onStop();
    virtual void onStatus();
    virtual void appendCounters(Request& request);
    virtual bool isRegistered(const std::string& line);
    virtual bool moveToFront(const std::string& line);
    // Whether the client that started the worker still runs.
    virtual bool parentAlive();
    // Ends the application (through ConvertMain).
    virtual void closeMainWindow();

    // Pauses between attempts to send a file end, and how often a file may ask to be tried later.
    static constexpr DWORD kFirstPause = 50;
    static constexpr DWORD kLongestPause = 1000;
    static constexpr int kRetries = 3;
    static constexpr DWORD kTick = 500;
    static constexpr DWORD kWorkerWait = 120000;

protected:
    ConvertLog log_;

private:
    // Reads a list file; false (logged) when it cannot be read; lines refused whole go to the
    // client as "#CV#".
    bool readList(const std::string& path, std::vector<std::string>& lines);
    DWORD waitLimit();
    // One wake-up of the loop, under the lock; false when the loop ends.
    bool wake(DWORD woke, bool& commandTaken, bool& fileEndHandled, bool& killed);
    void handleCommand(bool& commandTaken, bool& killed);
    void handleNotify(bool& fileEndHandled, bool& killed);

    std::set<ConvertWorker*> running_;
    unsigned int maximum_ = 1;
    unsigned int accepted_ = 0;
    unsigned int ended_ = 0;
    std::deque<Request*> commands_;
    std::deque<Request*> notifications_;
    process::critical_section lock_;
    HANDLE runningEvent_;
    HANDLE stopEvent_;
    HANDLE commandEvent_;
    HANDLE notifyEvent_;
    std::deque<std::string> registered_;
    std::string socketName_;
    bool finalSent_ = false;
    // A file end waiting for its next attempt, and when that may be.
    Request* retrying_ = nullptr;
    ULONGLONG retryAt_ = 0;
    DWORD pause_ = 0;
    std::map<std::string, int> retries_;
    ULONGLONG lastParentCheck_ = 0;
    // A list request came (read or not): the idle worker has answered everything and may end.
    bool listTaken_ = false;
    std::atomic<DWORD> tick_{kTick};
};
