// Kettrel: the PDF access program of the PDF checks. Started with the path of a request file, it
// analyses the PDF file the request names and writes the result file beside the request. Exit codes:
// 0 answered, 1 no usable request, 2 the file's structure could not be followed, 3 the result could
// not be written. Nothing is written but the result file, and only inside the request's own folder.
#include "KettrelExchange.h"
#include "OutsidePass.h"
#include "PdfAnalysis.h"

#include <win32/fileapi.h>
#include <win32/path.h>

namespace {
// A request is seven short lines.
constexpr int64_t kMaxRequestBytes = 64 * 1024;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 1;
    const std::string requestFile = rz::absolutePath(rz::programPath(argv[1]));
    std::string text;
    int64_t size = rz::fileSize(requestFile);
    if (size < 0 || size > kMaxRequestBytes || !rz::readWholeFile(requestFile, text)) return 1;
    pagewarden::KettrelRequest request;
    if (!pagewarden::parseRequest(text, request) || request.folder != rz::parentPath(requestFile)) return 1;

    pagewarden::PdfFacts facts = pagewarden::analysePdf(request.pdf, pagewarden::kEverything);
    if (facts.reading != pagewarden::Reading::Complete) return 2;
    return pagewarden::writeExchangeFile(request.resultFile, pagewarden::formatResult(facts)) ? 0 : 3;
}
