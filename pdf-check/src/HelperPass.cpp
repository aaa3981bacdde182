#include "HelperPass.h"

#include "CheckRecord.h"
#include "KettrelExchange.h"

#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>

namespace pagewarden {

namespace {
// A result file is a few hundred bytes; a larger one is not Kettrel's answer.
constexpr int64_t kMaxResultBytes = 64 * 1024;
}  // namespace

bool runHelperPass(const std::string& kettrel, const std::string& fontLister, const std::string& pdf,
                   unsigned char* result, const unsigned char* options, DWORD waitMs) {
    if (!anyOption(options)) return true;
    PassFolder folder;
    if (!folder.ok()) return false;
    KettrelRequest request{folder.file("roroz_pdf_check.txt"), rz::absolutePath(pdf), folder.path(), fontLister};
    const std::string requestFile = folder.file("pdfcheck.dat");
    std::string text;
    if (request.pdf.empty() || !formatRequest(request, text) || !writeExchangeFile(requestFile, text))
        return false;

    DWORD exitCode = 0;
    RunOutcome outcome = runBounded({kettrel, requestFile}, std::string(), waitMs, exitCode);
    folder.remove(requestFile);
    if (outcome != RunOutcome::Ended || !rz::fileExists(request.resultFile)) return false;
    int64_t size = rz::fileSize(request.resultFile);
    if (size < 0 || size > kMaxResultBytes ||
        !rz::setFileAttributesNoFollow(request.resultFile, FILE_ATTRIBUTE_NORMAL))
        return false;

    unsigned char answer[kRecordSize];
    std::copy(result, result + kRecordSize, answer);
    bool complete = readResult(request.resultFile, answer);
    folder.remove(request.resultFile);
    if (complete) std::copy(answer, answer + kRecordSize, result);
    return complete;
}

}  // namespace pagewarden
