// Fuzz target: the static analysis of a delivered PDF file (structure, outline, opening view,
// thumbnail, security, fonts and page sizes), the header rule on its first line, and the same
// bytes read as the font lister's listing. Counts drawn from the facts must stay within them.
#include "FontPass.h"
#include "PdfAnalysis.h"

#include <testkit/fuzzkit.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = rz::fuzz::folder("pdf") + "/REPORT.PDF";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    rz::fuzz::writeFile(path, bytes);
    const pagewarden::PdfFacts facts = pagewarden::analysePdf(path, pagewarden::kEverything);
    if (facts.embeddedFonts() > static_cast<int>(facts.fonts.size()) ||
        facts.pagesFailing(pagewarden::isA4PortraitOrA3Landscape) > static_cast<int>(facts.pages.size()))
        rz::fuzz::fail("a count beyond the facts it counts");
    if (facts.reading != pagewarden::Reading::Complete && (facts.outlineItems != 0 || facts.firstPageThumbnail))
        rz::fuzz::fail("structure facts of a file whose reading did not complete");
    const double version = pagewarden::firstLineVersion(path);
    if (version < 0 || version > 1000) rz::fuzz::fail("a header version out of range");
    pagewarden::headerVersion(bytes);
    pagewarden::readFontList(path);
    return 0;
}
