// One file request converted on a thread of its own at below-normal priority, through the
// conversion library, page by page: it checks the request line (three fields, a target folder
// that is absolute and has no "." or ".." in it), the source, the free space of the target folder
// and the size limit of "Wendle/Wendle.ini" (section "opt", key "ThumbMaxFileSize") in the
// application folder, and hands exactly one result to the controller: a file end ("#FE#"), the
// request back for later ("#FR#") or a disk-space stop ("#CT#" with "7"); nothing when it was asked
// to stop. The object deletes itself when its thread ends.
#pragma once

#include <brennick/ConvertFactory.h>

#include <net/thread.h>

#include <win32/types.h>

#include <atomic>
#include <string>
#include <vector>

class ConvertController;

class ConvertWorker : public process::thread {
public:
    // Free space that must be left beyond twice the source's size.
    static constexpr int64_t kSpareBytes = 500LL * 1048576;
    // The file-end status of a source that is not there.
    static constexpr int kSourceMissing = 3;

    ConvertWorker(ConvertController* controller, const std::string& line);
    ~ConvertWorker() override;

    int run() override;
    virtual bool begin();
    virtual void requestStop();
    virtual void convert();
    virtual ConvertFactory* createFactory();
    virtual bool hasDiskSpace();
    virtual bool checkResult(int result, const std::string& disk);
    virtual bool isRunning();
    virtual void prepare();
    virtual void sendFileEnd();
    virtual void sendRetry();
    virtual void sendDiskFull();
    virtual void reportSuccess(const ConvertFactory::CONV_PARAM& param, const std::string& disk);
    virtual void reportFailure(int status, const std::string& disk);

    // The fields of a request line, split at tabs.
    static std::vector<std::string> fields(const std::string& line);
    // The file end of a failure of a request line.
    static std::string failurePayload(int status, const std::string& line);
    // Whether `freeBytes` leave more than kSpareBytes beyond twice `size`.
    static bool enoughSpace(int64_t freeBytes, int64_t size);
    // Workers alive in the process; waits (at most `milliseconds`) until none is.
    static long liveCount();
    static bool waitForNone(DWORD milliseconds);

private:
    ConvertController* controller_;
    std::string line_;
    std::string source_;
    std::string target_;
    std::string result_;
    std::atomic<bool> stopRequested_{false};
    bool reported_ = false;
    int64_t size_ = 0;
};
