// Printing. Every printer DC records what each page draws (as the recording device does,
// win32/recording.h), and a finished document is kept with its pages for tests and for whoever
// asks. The default recording printer (createPrinterDC) sends nothing anywhere; the named
// printers (CreateDC) also draw each page onto a PDF document: the printer "PDF to folder" puts
// it into the folder its user chose, a CUPS destination receives it as a job.
#pragma once

#include <win32/clipboard.h>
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

// Device capabilities of printers beyond the display's (GetDeviceCaps).
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113

// The device mode: the fields that printing here uses, in the Windows layout of their start.
#define CCHDEVICENAME 32
#define CCHFORMNAME 32
#define DM_ORIENTATION 0x00000001u
#define DM_PAPERSIZE 0x00000002u
#define DM_PAPERLENGTH 0x00000004u
#define DM_PAPERWIDTH 0x00000008u
#define DM_COPIES 0x00000100u
#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2
#define DMPAPER_LETTER 1
#define DMPAPER_LEGAL 5
#define DMPAPER_A3 8
#define DMPAPER_A4 9
#define DMPAPER_A5 11
#define DMPAPER_B4 12
#define DMPAPER_B5 13
#define DM_SPECVERSION 0x0401
struct DEVMODEA {
    char dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    short dmOrientation;
    short dmPaperSize;
    short dmPaperLength;  // 0.1 mm
    short dmPaperWidth;  // 0.1 mm
    short dmScale;
    short dmCopies;
    short dmDefaultSource;
    short dmPrintQuality;
    short dmColor;
    short dmDuplex;
    short dmYResolution;
    short dmTTOption;
    short dmCollate;
    char dmFormName[CCHFORMNAME];
};
typedef DEVMODEA DEVMODE;
typedef DEVMODEA* LPDEVMODE;

// The names of a printer: offsets (in bytes from the start) of three zero-terminated texts that
// follow the header in the same block.
struct DEVNAMES {
    WORD wDriverOffset;
    WORD wDeviceOffset;
    WORD wOutputOffset;
    WORD wDefault;  // DN_DEFAULTPRN: the default printer
};
typedef DEVNAMES* LPDEVNAMES;
#define DN_DEFAULTPRN 0x0001

// A DC of the printer named `device` (`driver` and `output` are not used), with the paper and
// orientation of `mode` (the printer's defaults when null); null with ERROR_INVALID_PRINTER_NAME
// for a printer that is not there. The DC measures 600 pixels to the inch; the whole sheet is
// its printable area.
#define ERROR_INVALID_PRINTER_NAME 1801L
#define ERROR_PRINT_CANCELLED 63L
HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* mode);
inline HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* mode) {
    return CreateDCA(driver, device, output, mode);
}

// The print dialog's exchange block (the dialog itself is the application framework's).
#define PD_ALLPAGES 0x00000000u
#define PD_SELECTION 0x00000001u
#define PD_PAGENUMS 0x00000002u
#define PD_NOSELECTION 0x00000004u
#define PD_NOPAGENUMS 0x00000008u
#define PD_COLLATE 0x00000010u
#define PD_PRINTTOFILE 0x00000020u
#define PD_PRINTSETUP 0x00000040u
#define PD_NOWARNING 0x00000080u
#define PD_RETURNDC 0x00000100u
#define PD_RETURNIC 0x00000200u
#define PD_RETURNDEFAULT 0x00000400u
#define PD_SHOWHELP 0x00000800u
#define PD_ENABLEPRINTHOOK 0x00001000u
#define PD_ENABLEPRINTTEMPLATE 0x00004000u
#define PD_ENABLEPRINTTEMPLATEHANDLE 0x00010000u
#define PD_USEDEVMODECOPIES 0x00040000u
#define PD_USEDEVMODECOPIESANDCOLLATE 0x00040000u
#define PD_DISABLEPRINTTOFILE 0x00080000u
#define PD_HIDEPRINTTOFILE 0x00100000u
#define PD_NONETWORKBUTTON 0x00200000u
typedef UINT_PTR (*LPPRINTHOOKPROC)(HWND, UINT, WPARAM, LPARAM);
struct PRINTDLGA {
    DWORD lStructSize = sizeof(PRINTDLGA);
    HWND hwndOwner = nullptr;
    HGLOBAL hDevMode = nullptr;
    HGLOBAL hDevNames = nullptr;
    HDC hDC = nullptr;
    DWORD Flags = 0;
    WORD nFromPage = 0;
    WORD nToPage = 0;
    WORD nMinPage = 0;
    WORD nMaxPage = 0;
    WORD nCopies = 1;
    HINSTANCE hInstance = nullptr;
    LPARAM lCustData = 0;
    LPPRINTHOOKPROC lpfnPrintHook = nullptr;
    LPPRINTHOOKPROC lpfnSetupHook = nullptr;
    LPCSTR lpPrintTemplateName = nullptr;
    LPCSTR lpSetupTemplateName = nullptr;
    HGLOBAL hPrintTemplate = nullptr;
    HGLOBAL hSetupTemplate = nullptr;
};
typedef PRINTDLGA PRINTDLG;
typedef PRINTDLGA* LPPRINTDLG;

namespace rz::print {

// The default printer: A4 portrait at the display's resolution.
SIZE defaultPageSize();
// A new printer DC of the default printer; DeleteDC frees it.
HDC createPrinterDC();
// A DC of the same page as a printer DC at `dpi` pixels per inch, for showing a page on the
// screen: it measures as a printer (its page, its resolution) and draws into the bitmap selected
// into it; it belongs to no job. Null for a DC that is no printer's or a page too small to show.
HDC createPreviewDC(HDC printer, int dpi);

struct Document {
    std::string name;
    std::vector<std::vector<rz::rec::Entry>> pages;  // each page's entries, in page coordinates
    bool aborted = false;
    std::string printer;  // a named printer's; empty for the recording printer
    std::string output;  // the PDF file the PDF printer wrote (program path)
    bool failed = false;  // EndDoc could not hand the document on; nothing was written
    size_t size = 0;  // a named printer's PDF: its length in bytes
    uint64_t digest = 0;  // and its FNV-1a hash (64 bits), to know it again where it went
};
// The documents ended (or aborted) since the start or the last clear, oldest first.
std::vector<Document> printedDocuments();
void clearPrintedDocuments();

// The printer that writes PDF files into a folder.
extern const char* const kPdfPrinter;  // "PDF to folder"
// The printers there are: the PDF printer first, then the CUPS destinations (the scheduler's and
// those added below), by name.
std::vector<std::string> printerNames();
// The printer that a job without a choice goes to: the scheduler's default destination, or the
// PDF printer when there is none.
std::string defaultPrinterName();
// Adds a destination reached directly at an IPP address ("ipp://127.0.0.1:8631/ipp/print"),
// beside the scheduler's; false for an address that is not ipp:// or ipps://.
bool addIppPrinter(const std::string& name, const std::string& uri);
void removeIppPrinters();

// The PDF printer's folder, kept per user; empty while the user has chosen none (or the folder
// is gone), and then a job to the PDF printer fails at EndDoc. Setting it answers false for a path that is no folder.
std::string pdfFolder();
bool setPdfFolder(const std::string& folder);
// Asks the user for the PDF printer's folder in the folder browser (starting at the present
// one) and keeps the choice; false when the user cancels.
bool askPdfFolder(HWND owner);

// The printer's paper: its size in 0.1 mm for a DMPAPER_ number (0 × 0 for an unknown one).
SIZE paperSize(int paper);
// A device mode of `printer` in a new global block (A4 portrait unless told), and its names;
// the caller owns both (GlobalFree). Null for a printer that is not there.
HGLOBAL makeDevMode(const std::string& printer, int paper = DMPAPER_A4, int orientation = DMORIENT_PORTRAIT);
HGLOBAL makeDevNames(const std::string& printer);
// The printer named in a DEVNAMES block; empty for a bad block.
std::string deviceOf(HGLOBAL devNames);
// A copy of a global block (null for null), for a second owner.
HGLOBAL copyBlock(HGLOBAL block);
// A DC of the printer that a DEVNAMES block names, with a DEVMODE block's paper (null: the
// printer's defaults); null when the block names no printer there.
HDC createDC(HGLOBAL devNames, HGLOBAL devMode);
// What a failed print shows a person.
std::string failureText();

}  // namespace rz::print
