// The recording printer (see win32/printer.h).
#include "gdi/canvas.h"
#include "gdi/dc.h"

#include <win32/display.h>
#include <win32/printer.h>
#include <win32/wingdi.h>

#include <mutex>
#include <unordered_map>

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

int finish(HDC dc, bool aborted) {
    return onDocument(dc, [&](rz::gdi::DCObject&, Spool& s, rz::print::Document& document, bool& inPage) {
        if (inPage && !aborted) return SP_ERROR;
        document.aborted = aborted;
        s.done.push_back(std::move(document));
        s.open.erase(dc);
        s.inPage.erase(dc);
        return 1;
    });
}

}  // namespace

int StartDoc(HDC dc, const DOCINFO* info) {
    if (!printerOf(dc)) return SP_ERROR;
    Spool& s = spool();
    std::lock_guard<std::mutex> lock(s.mu);
    if (s.open.count(dc)) return SP_ERROR;
    rz::print::Document& document = s.open[dc];
    document.name = info != nullptr && info->lpszDocName != nullptr ? info->lpszDocName : "";
    s.inPage[dc] = false;
    return 1;
}

int StartPage(HDC dc) {
    return onDocument(dc, [](rz::gdi::DCObject& d, Spool&, rz::print::Document&, bool& inPage) {
        if (inPage) return SP_ERROR;
        inPage = true;
        d.record->clear();
        return 1;
    });
}

int EndPage(HDC dc) {
    return onDocument(dc, [](rz::gdi::DCObject& d, Spool&, rz::print::Document& document, bool& inPage) {
        if (!inPage) return SP_ERROR;
        inPage = false;
        document.pages.push_back(*d.record);
        d.record->clear();
        return 1;
    });
}

int EndDoc(HDC dc) {
    return finish(dc, false);
}

int AbortDoc(HDC dc) {
    return finish(dc, true);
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
