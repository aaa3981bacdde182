#include "ConvertWorker.h"

#include "ConvertController.h"
#include "ConvertMain.h"

#include <net/Request.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/profile.h>
#include <win32/sync.h>
#include <win32/thread.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>

namespace {

const char kSizeOver[] = "ファイルサイズオーバー";

// The process-wide count of live workers and its event, set while none lives.
std::mutex g_liveLock;
long g_live = 0;
HANDLE liveEvent() {
    static HANDLE event = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    return event;
}

bool isPdf(const std::string& path) { return rz::mbEqualsNoCase(rz::extension(path), "PDF"); }

// An absolute folder that cannot step up ("." or ".." among its parts).
bool cleanFolder(const std::string& folder) { return rz::isAbsolute(folder) && !rz::hasDotComponent(folder); }

}  // namespace

ConvertWorker::ConvertWorker(ConvertController* controller, const std::string& line)
    : process::thread(true), controller_(controller), line_(line) {
    std::lock_guard<std::mutex> guard(g_liveLock);
    if (g_live++ == 0) ResetEvent(liveEvent());
}

ConvertWorker::~ConvertWorker() {
    std::lock_guard<std::mutex> guard(g_liveLock);
    if (--g_live == 0) SetEvent(liveEvent());
}

long ConvertWorker::liveCount() {
    std::lock_guard<std::mutex> guard(g_liveLock);
    return g_live;
}

bool ConvertWorker::waitForNone(DWORD milliseconds) { return WaitForSingleObject(liveEvent(), milliseconds) == WAIT_OBJECT_0; }

bool ConvertWorker::begin() { return process::thread::begin(); }

void ConvertWorker::requestStop() { stopRequested_ = true; }

bool ConvertWorker::isRunning() { return !stopRequested_; }

void ConvertWorker::prepare() {}

int ConvertWorker::run() {
    setPriority(THREAD_PRIORITY_BELOW_NORMAL);
    convert();
    // Ended without a result (asked to stop): the controller forgets it all the same.
    if (!reported_) controller_->release(this);
    return 0;
}

std::vector<std::string> ConvertWorker::fields(const std::string& line) {
    // A tab is never the second byte of a double-byte character: a byte split is exact.
    std::vector<std::string> out;
    size_t at = 0;
    for (;;) {
        const size_t tab = line.find('\t', at);
        out.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos) break;
        at = tab + 1;
    }
    return out;
}

std::string ConvertWorker::failurePayload(int status, const std::string& line) {
    const std::vector<std::string> f = fields(line);
    const std::string source = f.size() == 3 ? f[0] : std::string();
    const std::string disk = f.size() == 3 ? f[2] : std::string();
    return std::to_string(status) + "\t" + source + "\t\t\t\t\t0\t" + disk;
}

bool ConvertWorker::enoughSpace(int64_t freeBytes, int64_t size) { return freeBytes - 2 * size > kSpareBytes; }

void ConvertWorker::convert() {
    std::string disk;
    try {
        prepare();
        const std::vector<std::string> f = fields(line_);
        if (f.size() != 3 || !cleanFolder(f[1])) {
            checkResult(5, std::string());
            return;
        }
        source_ = f[0];
        target_ = f[1];
        disk = f[2];
        if (_access(source_.c_str(), 0) != 0 || rz::folderExists(source_)) {
            // said as what it is (the client's "not there"), not as a conversion that failed
            reportFailure(kSourceMissing, disk);
            return;
        }
        size_ = rz::fileSize(source_);
        if (!hasDiskSpace()) {
            sendDiskFull();
            return;
        }
        const std::string name = rz::fileStem(source_);
        const std::string ini = rz::join(rz::join(rz::applicationFolder(), "Wendle"), "Wendle.ini");
        if (rz::fileExists(ini)) {
            char value[1024] = {0};
            GetPrivateProfileStringA("opt", "ThumbMaxFileSize", "0", value, sizeof value, ini.c_str());
            const long long limit = std::atoll(value);
            if (limit > 0 && size_ > limit) {
                checkResult(4, kSizeOver);
                return;
            }
        }
        ConvertFactory::CONV_PARAM param{};
        param.srcPath = source_.c_str();
        param.dstFolder = target_.c_str();
        param.baseName = name.c_str();
        std::unique_ptr<ConvertFactory> factory(createFactory());
        ConvertMain* main = ConvertMain::getInstance();
        factory->setPDFThumbnail(main && main->m_pdfThumbnail);
        if (!checkResult(factory->initialize(&param), disk) || !isRunning()) return;
        const unsigned int pages = isPdf(source_) ? 1u : factory->getMaxPage();
        for (unsigned int page = 1; page <= pages; ++page)
            if (!checkResult(factory->next(page), disk) || !isRunning()) return;
        if (checkResult(factory->finalize(), disk)) reportSuccess(param, disk);
    } catch (const std::exception&) {
        if (!reported_) checkResult(0, disk);
    }
}

ConvertFactory* ConvertWorker::createFactory() { return new ConvertFactory(); }

bool ConvertWorker::hasDiskSpace() {
    // The target folder is where the files go (a medium itself has no free space); it is made
    // here when it is missing.
    if (!rz::folderExists(target_) && !rz::createFolderTree(target_)) return false;
    ULARGE_INTEGER available{}, total{}, free{};
    if (!GetDiskFreeSpaceExA(target_.c_str(), &available, &total, &free)) return false;
    return enoughSpace(static_cast<int64_t>(available.QuadPart), size_);
}

bool ConvertWorker::checkResult(int result, const std::string& disk) {
    switch (result) {
    case ConvertFactory::CONV_SUCCESS: return true;
    case ConvertFactory::CONV_RETRY: sendRetry(); return false;
    case ConvertFactory::CONV_UNSUPPORTED: reportFailure(2, disk); return false;
    default: reportFailure(0, disk); return false;
    }
}

void ConvertWorker::sendFileEnd() {
    reported_ = true;
    controller_->finish(this, new Request("#FE#", result_));
}

void ConvertWorker::sendRetry() {
    reported_ = true;
    controller_->requeue(this, new Request("#FR#", line_));
}

void ConvertWorker::sendDiskFull() {
    result_ = "7";
    reported_ = true;
    controller_->finish(this, new Request("#CT#", result_));
}

void ConvertWorker::reportFailure(int status, const std::string& disk) {
    result_ = std::to_string(status) + "\t" + source_ + "\t\t\t\t\t0\t" + disk;
    sendFileEnd();
}

void ConvertWorker::reportSuccess(const ConvertFactory::CONV_PARAM& param, const std::string& disk) {
    const int pages = isPdf(source_) ? 1 : param.pageCount;
    const std::string markup = rz::join(target_, rz::fileStem(source_) + ".~RED");
    result_ = "1\t" + source_ + "\t" + param.outPath1 + "\t" + param.outPath3 + "\t" + markup + "\t" + param.outPath2 +
              "\t" + std::to_string(pages) + "\t" + disk;
    sendFileEnd();
}
