// The library's eight exports. Each answers through its return value and the records only: no
// exception leaves it.
#include <pagewarden/Pagewarden.h>

#include "CheckRecord.h"
#include "FontPass.h"
#include "HelperPass.h"
#include "Messages.h"
#include "PdfAnalysis.h"

#include <win32/module.h>
#include <win32/window.h>

#include <cstring>

#define PAGEWARDEN_EXPORT extern "C" PAGEWARDEN_API

RZ_ORDINAL_TABLE({1, "runtest"}, {2, "checkPDF"}, {3, "getVersion"}, {4, "getPDFErrMsg"}, {5, "checkPDFII"},
                 {6, "checkPDFIII"}, {7, "checkPDFIV"}, {8, "checkPDFV"});

namespace {

std::string text(const char* s) { return s ? std::string(s) : std::string(); }

unsigned char structureScan(const char* pdf, unsigned char* result, unsigned char* options) {
    if (!result || !options) return 0;
    try {
        return pagewarden::answerFromAnalysis(text(pdf), result, options, pagewarden::kStructure) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace

PAGEWARDEN_EXPORT int runtest() { return MessageBox(nullptr, "うまくいったよ！", "テスト", MB_OK); }

PAGEWARDEN_EXPORT unsigned char checkPDF(const char* pdf, unsigned char result[PDF_CHECK_RECORD_SIZE]) {
    unsigned char options[PDF_CHECK_RECORD_SIZE] = {};
    std::memset(options, 1, 20);
    return structureScan(pdf, result, options);
}

PAGEWARDEN_EXPORT double getVersion(const char* pdf) {
    try {
        return pagewarden::firstLineVersion(text(pdf));
    } catch (...) {
        return 0;
    }
}

PAGEWARDEN_EXPORT unsigned char getPDFErrMsg(char* buffer, int code) {
    if (!buffer) return 0;
    const char* message = pagewarden::findingText(code);
    std::strcpy(buffer, message ? message : "");
    return message ? 1 : 0;
}

PAGEWARDEN_EXPORT unsigned char checkPDFII(const char* pdf, unsigned char result[PDF_CHECK_RECORD_SIZE],
                                           unsigned char options[PDF_CHECK_RECORD_SIZE]) {
    return structureScan(pdf, result, options);
}

PAGEWARDEN_EXPORT unsigned char checkPDFIII(const char* pdffonts, const char* pdf,
                                            unsigned char result[PDF_CHECK_RECORD_SIZE],
                                            unsigned char options[PDF_CHECK_RECORD_SIZE]) {
    unsigned char answer = structureScan(pdf, result, options);
    if (!result || !options) return answer;
    try {
        pagewarden::runFontPass(text(pdffonts), text(pdf), result, options);
    } catch (...) {
    }
    return answer;
}

PAGEWARDEN_EXPORT unsigned char checkPDFV(const char* kettrel, const char* pdffonts, const char* pdf,
                                          unsigned char result[PDF_CHECK_RECORD_SIZE],
                                          unsigned char options[PDF_CHECK_RECORD_SIZE]) {
    if (!result || !options) return 0;
    try {
        result[0] = 0;
        std::memset(result + 1, 1, 19);
        if (pagewarden::runHelperPass(text(kettrel), text(pdffonts), text(pdf), result, options)) return 1;
        // Kettrel could not answer: every requested property, fonts and sizes included, is read here.
        return pagewarden::answerFromAnalysis(text(pdf), result, options, pagewarden::partsAskedFor(options)) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

PAGEWARDEN_EXPORT unsigned char checkPDFIV(const char* kettrel, const char* pdffonts, const char* pdf,
                                           unsigned char result[PDF_CHECK_RECORD_SIZE],
                                           unsigned char options[PDF_CHECK_RECORD_SIZE]) {
    return checkPDFV(kettrel, pdffonts, pdf, result, options);
}
