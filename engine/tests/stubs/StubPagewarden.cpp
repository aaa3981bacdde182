// A stand-in for the PDF check library, for the engine tests only. checkPDFV answers from the
// file that ROROZ_TEST_PDF_ANSWER names:
//     flag <0|1>          the answer (or the line "throw": the call throws)
//     result <21 bytes>   the result record, as numbers
//     clear <bytes...>    option bytes the library clears (optional)
// and appends one line per call to the file that ROROZ_TEST_PDF_CALLS names: the three paths and
// the option bytes as they came, separated by "|". Built without checkPDFV as well (the "bare"
// variant) for a library that lacks the entry point.
#include <win32/module.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#ifndef STUB_PAGEWARDEN_BARE

namespace {

std::string setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

extern "C" RZ_EXPORT unsigned char checkPDFV(const char* kettrel, const char* pdffonts, const char* pdf,
                                              unsigned char result[21], unsigned char options[21]) {
    std::ofstream calls(setting("ROROZ_TEST_PDF_CALLS"), std::ios::app);
    calls << kettrel << "|" << pdffonts << "|" << pdf << "|";
    for (int i = 0; i < 21; ++i) calls << static_cast<int>(options[i]);
    calls << "\n";
    calls.close();

    std::ifstream answer(setting("ROROZ_TEST_PDF_ANSWER"));
    unsigned char flag = 0;
    for (std::string line; std::getline(answer, line);) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "throw") throw std::runtime_error("the PDF library failed");
        int value = 0;
        if (word == "flag" && words >> value) flag = static_cast<unsigned char>(value);
        for (int i = 0; word == "result" && i < 21 && words >> value; ++i) result[i] = static_cast<unsigned char>(value);
        while (word == "clear" && words >> value) {
            if (value >= 0 && value < 21) options[value] = 0;
        }
    }
    return flag;
}

#endif

extern "C" RZ_EXPORT int pagewardenStub() { return 1; }
