// Printer DCs and their documents (see win32/printer.h): every page is recorded; a named
// printer's pages are also drawn onto a PDF document in a private folder of ours, which EndDoc
// hands on (gdi/printers.h) and which is removed however the document ends.
#include "gdi/canvas.h"
#include "gdi/dc.h"
#include "gdi/printers.h"

#include <win32/display.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/printer.h>
#include <win32/text.h>
#include <win32/window.h>
#include <win32/wingdi.h>

#include <cairo-pdf.h>

#include <cstdio>
#include <mutex>
#include <unordered_map>

namespace rz::gdi {

struct PrintJob {
    std::string printer;
    std::string folder;  // the private folder that holds the PDF while it is written
    std::string file;
    cairo_surface_t* pdf = nullptr;

    ~PrintJob() {
        if (pdf) cairo_surface_destroy(pdf);
        if (!folder.empty()) rz::removeTree(folder, rz::tempFolder());
    }
};

}  // namespace rz::gdi

namespace {

struct Spool {
    std::mutex mu;
    std::unordered_map<HDC, rz::print::Document> open;  // documents started, by DC
    std::unordered_map<HDC, bool> inPage;
    std::vector<rz::print::Document> done;
};

Spool& spool() {
    static auto* s = new Spool;
    return *s;
}

std::shared_ptr<rz::gdi::DCObject> printerOf(HDC dc) {
    std::shared_ptr<rz::gdi::DCObject> d = rz::gdi::dcOf(dc);
    return d && d->printerPage.cx > 0 && d->record ? d : nullptr;
}

// Runs `step` on the printer DC's open document under the spool's lock; SP_ERROR without one.
template <class Step>
int onDocument(HDC dc, Step step) {
    std::shared_ptr<rz::gdi::DCObject> d = printerOf(dc);
    if (!d) return SP_ERROR;
    Spool& s = spool();
    std::lock_guard<std::mutex> lock(s.mu);
    auto found = s.open.find(dc);
    if (found == s.open.end()) return SP_ERROR;
    return step(*d, s, found->second, s.inPage[dc]);
}

// A new PDF document for a named printer's job, in a private folder; null when none can be made.
std::shared_ptr<rz::gdi::PrintJob> startJob(const rz::gdi::DCObject& d, const std::string& name) {
    auto job = std::make_shared<rz::gdi::PrintJob>();
    job->printer = d.job ? d.job->printer : std::string();
    job->folder = rz::makePrivateFolder("print-");
    if (job->folder.empty()) return nullptr;
    job->file = rz::join(job->folder, "job.pdf");
    const double points = 72.0 / d.printerDpi;
    job->pdf =
        cairo_pdf_surface_create(rz::osPath(job->file).c_str(), d.printerPage.cx * points, d.printerPage.cy * points);
    if (cairo_surface_status(job->pdf) != CAIRO_STATUS_SUCCESS) return nullptr;
    // drawing is in the printer's pixels
    cairo_surface_set_device_scale(job->pdf, points, points);
    cairo_pdf_surface_set_metadata(job->pdf, CAIRO_PDF_METADATA_TITLE, rz::toUtf8(name).c_str());
    return job;
}

// The length and FNV-1a hash of a file.
void measureFile(const std::string& file, size_t& size, uint64_t& digest) {
    size = 0;
    digest = 1469598103934665603ull;
    FILE* f = std::fopen(rz::osPath(file).c_str(), "rb");
    if (!f) return;
    unsigned char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
        for (size_t i = 0; i < n; ++i) digest = (digest ^ buffer[i]) * 1099511628211ull;
        size += n;
    }
    std::fclose(f);
}

int finish(HDC dc, bool aborted) {
    std::shared_ptr<rz::gdi::PrintJob> job;
    std::shared_ptr<rz::gdi::DCObject> d = printerOf(dc);
    rz::print::Document document;
    int result = onDocument(dc, [&](rz::gdi::DCObject& o, Spool& s, rz::print::Document& open, bool& inPage) {
        if (inPage && !aborted) return SP_ERROR;
        o.page = nullptr;
        job = o.job && o.job->pdf ? o.job : nullptr;
        document = std::move(open);
        s.open.erase(dc);
        s.inPage.erase(dc);
        return 1;
    });
    if (result == SP_ERROR) return SP_ERROR;
    document.aborted = aborted;
    if (job) {
        // the DC keeps a fresh job for its next document; this one ends here
        d->job = std::make_shared<rz::gdi::PrintJob>();
        d->job->printer = job->printer;
        cairo_surface_finish(job->pdf);
        bool written = cairo_surface_status(job->pdf) == CAIRO_STATUS_SUCCESS;
        if (!aborted) {
            if (written) measureFile(job->file, document.size, document.digest);
            DWORD error = ERROR_SUCCESS;
            if (!written || !rz::gdi::deliver(job->printer, job->file, document.name, document.output, error)) {
                document.failed = true;
                document.output.clear();
                SetLastError(written ? error : ERROR_DISK_FULL);
                result = SP_ERROR;
            }
        }
        job.reset();  // the private folder goes
    }
    Spool& s = spool();
    std::lock_guard<std::mutex> lock(s.mu);
    s.done.push_back(std::move(document));
    return result;
}

}  // namespace

int StartDoc(HDC dc, const DOCINFO* info) {
    std::shared_ptr<rz::gdi::DCObject> d = printerOf(dc);
    if (!d) return SP_ERROR;
    const std::string name = info != nullptr && info->lpszDocName != nullptr ? info->lpszDocName : "";
    {
        Spool& s = spool();
        std::lock_guard<std::mutex> lock(s.mu);
        if (s.open.count(dc)) return SP_ERROR;
    }
    if (d->job) {
        std::shared_ptr<rz::gdi::PrintJob> job = startJob(*d, name);
        if (!job) {
            SetLastError(ERROR_DISK_FULL);
            return SP_ERROR;
        }
        d->job = job;
    }
    Spool& s = spool();
    std::lock_guard<std::mutex> lock(s.mu);
    if (s.open.count(dc)) return SP_ERROR;
    rz::print::Document& document = s.open[dc];
    document.name = name;
    document.printer = d->job ? d->job->printer : std::string();
    s.inPage[dc] = false;
    return 1;
}

int StartPage(HDC dc) {
    return onDocument(dc, [](rz::gdi::DCObject& d, Spool&, rz::print::Document&, bool& inPage) {
        if (inPage) return SP_ERROR;
        inPage = true;
        d.record->clear();
        if (d.job && d.job->pdf) d.page = d.job->pdf;
        return 1;
    });
}

int EndPage(HDC dc) {
    return onDocument(dc, [](rz::gdi::DCObject& d, Spool&, rz::print::Document& document, bool& inPage) {
        if (!inPage) return SP_ERROR;
        inPage = false;
        document.pages.push_back(*d.record);
        d.record->clear();
        if (d.page) cairo_surface_show_page(d.page);
        d.page = nullptr;
        return 1;
    });
}

int EndDoc(HDC dc) { return finish(dc, false); }

int AbortDoc(HDC dc) { return finish(dc, true); }

HDC CreateDCA(LPCSTR, LPCSTR device, LPCSTR, const DEVMODEA* mode) {
    const std::string name = device != nullptr ? device : "";
    if (!rz::gdi::printerExists(name)) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return nullptr;
    }
    SIZE paper = rz::print::paperSize(DMPAPER_A4);
    bool landscape = false;
    if (mode != nullptr) {
        SIZE chosen{0, 0};
        if (mode->dmFields & DM_PAPERSIZE) chosen = rz::print::paperSize(mode->dmPaperSize);
        if (chosen.cx <= 0 && (mode->dmFields & (DM_PAPERWIDTH | DM_PAPERLENGTH)) == (DM_PAPERWIDTH | DM_PAPERLENGTH) &&
            mode->dmPaperWidth > 0 && mode->dmPaperLength > 0)
            chosen = SIZE{mode->dmPaperWidth, mode->dmPaperLength};
        if (chosen.cx > 0) paper = chosen;
        landscape = (mode->dmFields & DM_ORIENTATION) && mode->dmOrientation == DMORIENT_LANDSCAPE;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    std::shared_ptr<rz::gdi::DCObject> d = rz::gdi::dcOf(dc);
    if (!d) return nullptr;
    const int dpi = rz::gdi::kPrinterDpi;
    SIZE page{paper.cx * dpi / 254, paper.cy * dpi / 254};
    if (landscape) std::swap(page.cx, page.cy);
    d->printerPage = page;
    d->printerDpi = dpi;
    d->record = std::make_shared<std::vector<rz::rec::Entry>>();
    d->visible = rz::gdi::Region(RECT{0, 0, page.cx, page.cy});
    d->job = std::make_shared<rz::gdi::PrintJob>();
    d->job->printer = name;
    return dc;
}

namespace rz::print {

SIZE defaultPageSize() {
    // 210 × 297 mm
    const int dpi = rz::display::logPixels();
    return SIZE{210 * dpi * 10 / 254, 297 * dpi * 10 / 254};
}

HDC createPrinterDC() {
    HDC dc = CreateCompatibleDC(nullptr);
    std::shared_ptr<rz::gdi::DCObject> d = rz::gdi::dcOf(dc);
    if (!d) return nullptr;
    const SIZE page = defaultPageSize();
    d->printerPage = page;
    d->record = std::make_shared<std::vector<rz::rec::Entry>>();
    d->visible = rz::gdi::Region(RECT{0, 0, page.cx, page.cy});
    return dc;
}

HDC createPreviewDC(HDC printer, int dpi) {
    std::shared_ptr<rz::gdi::DCObject> from = rz::gdi::dcOf(printer);
    if (!from || from->printerPage.cx <= 0 || from->printerPage.cy <= 0 || dpi <= 0) return nullptr;
    const int fromDpi = from->printerDpi > 0 ? from->printerDpi : rz::display::logPixels();
    const SIZE page{MulDiv(from->printerPage.cx, dpi, fromDpi), MulDiv(from->printerPage.cy, dpi, fromDpi)};
    if (page.cx < 1 || page.cy < 1) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    std::shared_ptr<rz::gdi::DCObject> d = rz::gdi::dcOf(dc);
    if (!d) return nullptr;
    d->printerPage = page;
    d->printerDpi = dpi;
    d->record = std::make_shared<std::vector<rz::rec::Entry>>();
    d->visible = rz::gdi::Region(RECT{0, 0, page.cx, page.cy});
    return dc;
}

std::vector<Document> printedDocuments() {
    Spool& s = spool();
    std::lock_guard<std::mutex> lock(s.mu);
    return s.done;
}

void clearPrintedDocuments() {
    Spool& s = spool();
    std::lock_guard<std::mutex> lock(s.mu);
    s.done.clear();
}

}  // namespace rz::print
