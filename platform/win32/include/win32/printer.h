// Printing: the printer is a recording device. A printer DC records what each page draws (as the
// recording device does, win32/recording.h), and a finished document is kept with its pages for
// tests and for whoever asks; nothing goes to a spooler.
#pragma once

#include <win32/recording.h>
#include <win32/window.h>

#include <string>
#include <vector>

struct DOCINFO {
    int cbSize = sizeof(DOCINFO);
    LPCSTR lpszDocName = nullptr;
    LPCSTR lpszOutput = nullptr;
    LPCSTR lpszDatatype = nullptr;
    DWORD fwType = 0;
};

// A document on a printer DC: StartDoc, then StartPage … EndPage for each page, then EndDoc (or
// AbortDoc). Each answers a positive number, or SP_ERROR (-1) out of order or on another DC.
#define SP_ERROR (-1)
int StartDoc(HDC dc, const DOCINFO* info);
int StartPage(HDC dc);
int EndPage(HDC dc);
int EndDoc(HDC dc);
int AbortDoc(HDC dc);

namespace rz::print {

// The default printer: A4 portrait at the display's resolution.
SIZE defaultPageSize();
// A new printer DC of the default printer; DeleteDC frees it.
HDC createPrinterDC();

struct Document {
    std::string name;
    std::vector<std::vector<rz::rec::Entry>> pages;  // each page's entries, in page coordinates
    bool aborted = false;
};
// The documents ended (or aborted) since the start or the last clear, oldest first.
std::vector<Document> printedDocuments();
void clearPrintedDocuments();

}  // namespace rz::print
