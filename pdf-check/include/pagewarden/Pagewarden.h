// Pagewarden: checks one PDF file for the properties that delivery guidelines ask about
// (bookmarks, thumbnail, opening view, password and certificate security with the permissions they
// withhold, embedded fonts, paper size) and answers one pass-or-finding byte per property in a
// 21-byte result record; message texts for codes 1 to 17. A plug-in loaded by file name: every
// export is found by its name and by its ordinal (in brackets). No export throws.
#pragma once

// Both records are 21 bytes, indexed by property.
#define PDF_CHECK_RECORD_SIZE 21
// getPDFErrMsg's buffer: the longest text (56 bytes in CP932) and its terminating zero.
#define PDF_ERR_MSG_BUFFER_SIZE 57

#define PAGEWARDEN_API __attribute__((visibility("default")))

extern "C" {

// [1] Shows "うまくいったよ！" in a message box captioned "テスト" and answers the box's result.
PAGEWARDEN_API int runtest();
// [2] The structure scan with every option of bytes 0 to 19 set.
PAGEWARDEN_API unsigned char checkPDF(const char* pdf, unsigned char result[PDF_CHECK_RECORD_SIZE]);
// [3] The version in the file's first line plus 0.00001 ("%PDF-1.4" gives 1.40001); 0 when the
// file cannot be read, the line holds no "%PDF-" or nothing follows it.
PAGEWARDEN_API double getVersion(const char* pdf);
// [4] Copies the text of message `code` (1 to 17) into `buffer`, which needs
// PDF_ERR_MSG_BUFFER_SIZE bytes; any other code gives an empty text and false.
PAGEWARDEN_API unsigned char getPDFErrMsg(char* buffer, int code);
// [5] The structure scan with the caller's options.
PAGEWARDEN_API unsigned char checkPDFII(const char* pdf, unsigned char result[PDF_CHECK_RECORD_SIZE],
                         unsigned char options[PDF_CHECK_RECORD_SIZE]);
// [6] The structure scan, then the font listing of `pdffonts` for byte 18; answers the scan's result.
PAGEWARDEN_API unsigned char checkPDFIII(const char* pdffonts, const char* pdf, unsigned char result[PDF_CHECK_RECORD_SIZE],
                          unsigned char options[PDF_CHECK_RECORD_SIZE]);
// [7] The same as checkPDFV.
PAGEWARDEN_API unsigned char checkPDFIV(const char* kettrel, const char* pdffonts, const char* pdf,
                         unsigned char result[PDF_CHECK_RECORD_SIZE], unsigned char options[PDF_CHECK_RECORD_SIZE]);
// [8] The check the engine uses: the Kettrel program answers every property; when it cannot, the
// analysis in process answers the requested ones. Result byte k is 1 when the file meets property k
// (byte 18: no embedded font); byte 0 is 1 on a false answer when the file's structure could not be
// followed. A false answer holds no findings but, when the reading found standard password
// security before it stopped, bytes 3 to 17 of that security (byte 3 = 0 with byte 17 = 1); else
// bytes 3 and 17 are both 0. Option bytes of properties that do not apply may be cleared.
PAGEWARDEN_API unsigned char checkPDFV(const char* kettrel, const char* pdffonts, const char* pdf,
                        unsigned char result[PDF_CHECK_RECORD_SIZE], unsigned char options[PDF_CHECK_RECORD_SIZE]);

}  // extern "C"

// For callers that look the exports up.
typedef unsigned char (*CheckPDFVFunc)(const char*, const char*, const char*, unsigned char*, unsigned char*);
typedef unsigned char (*GetPDFErrMsgFunc)(char*, int);
typedef double (*GetVersionFunc)(const char*);
