/*
 * Reads a PDF into memory through poppler, renders one page to a bitmap with cairo and blits that
 * bitmap on WM_PAINT. The bitmap is a cache: loading a file, changing the page or resizing the
 * window drops it, and the next paint renders it again at the current client size. A static object
 * registers the control's factory when the library is loaded and takes it away on unload.
 */
#include <pdfctrl/pdfctrl.h>

#include <mfc/olecontrol.h>

#include <win32/fileapi.h>
#include <win32/module.h>
#include <win32/wingdi.h>

#include <cairo.h>
#include <poppler.h>

#include <algorithm>
#include <cmath>

RZ_LIBRARY_TRACE("RzPdfCtrl")

namespace rz::pdf {

const char kPdfClsid[] = "{CA8A9780-280D-11CF-A24D-444553540000}";

namespace {

constexpr int64_t kMaxFile = 512LL * 1024 * 1024;

class PdfControl : public COleControl {
public:
    ~PdfControl() override {
        dropPage();
        if (m_document != nullptr) g_object_unref(m_document);
    }

    bool getProperty(DISPID id, COleVariant& value) override {
        if (id == kPageCount) {
            value = COleVariant::i4(pageCount());
            return true;
        }
        if (id == kCurrentPage) {
            value = COleVariant::i4(m_document != nullptr ? m_current + 1 : 0);
            return true;
        }
        return false;
    }

    // False means the id or the value was not taken. Pages count from 1 here and from 0 in
    // m_current, so with 5 pages loaded, 5 is stored as 4 and 0 or 6 is refused. Setting the page
    // already shown succeeds without a redraw.
    bool putProperty(DISPID id, const COleVariant& value) override {
        if (id != kCurrentPage) return false;
        // a page outside the file is refused; the page shown stays
        const long page = value.asLong();
        if (m_document == nullptr || page < 1 || page > pageCount()) return false;
        if (page - 1 != m_current) {
            m_current = static_cast<int>(page - 1);
            dropPage();
            if (window() != nullptr) InvalidateRect(window(), nullptr, FALSE);
        }
        return true;
    }

    // The return value says whether the call was understood; whether the file could be read goes
    // into result.
    bool invoke(DISPID id, const std::vector<COleVariant>& args, COleVariant& result) override {
        if (id != 2 || args.empty()) return false;
        result = COleVariant::boolean(load(args[0].strVal));
        return true;
    }

    bool onMessage(UINT message, WPARAM, LPARAM, LRESULT& result) override {
        // Claims the erase as done, because paint() fills the whole client area itself; erasing
        // first would only add flicker.
        if (message == WM_ERASEBKGND) {
            result = 1;
            return true;
        }
        // The bitmap was fitted to the old size. The message is still reported as unhandled, so
        // its other processing goes on.
        if (message == WM_SIZE) dropPage();
        if (message != WM_PAINT) return false;
        paint();
        result = 0;
        return true;
    }

private:
    int pageCount() const { return m_document != nullptr ? poppler_document_get_n_pages(m_document) : 0; }

    // The old document is released before the new file is looked at, so a failed load leaves no
    // document and a page count of 0.
    bool load(const std::string& path) {
        dropPage();
        m_current = 0;
        if (m_document != nullptr) g_object_unref(m_document);
        m_document = nullptr;
        const int64_t size = rz::fileSize(path);
        std::string bytes;
        if (size <= 0 || size > kMaxFile || !rz::readWholeFile(path, bytes)) return false;
        // g_bytes_new copies the buffer and the document keeps its own reference, so both bytes
        // and data may go once it is made.
        GBytes* data = g_bytes_new(bytes.data(), bytes.size());
        GError* error = nullptr;
        m_document = poppler_document_new_from_bytes(data, nullptr, &error);
        g_bytes_unref(data);
        if (error != nullptr) g_error_free(error);
        // A document without pages counts as a failed load; a non-null m_document thus has a page
        // 0 for m_current to name.
        if (m_document != nullptr && poppler_document_get_n_pages(m_document) < 1) {
            g_object_unref(m_document);
            m_document = nullptr;
        }
        if (window() != nullptr) InvalidateRect(window(), nullptr, FALSE);
        return m_document != nullptr;
    }

    void dropPage() {
        if (m_page != nullptr) DeleteObject(m_page);
        m_page = nullptr;
    }

    // The current page fitted into the window, drawn once per size and page.
    void render(int width, int height) {
        PopplerPage* page = poppler_document_get_page(m_document, m_current);
        if (page == nullptr) return;
        double w = 0, h = 0;
        poppler_page_get_size(page, &w, &h);
        // Written as a negation so that NaN sizes are turned away too, before the divisions below.
        if (!(w > 0 && h > 0)) {
            g_object_unref(page);
            return;
        }
        // The smaller ratio keeps the whole page visible. A 595 x 842 page in an 800 x 600 window
        // gets min(1.345, 0.713), which gives a bitmap of 424 x 600.
        const double scale = std::min(width / w, height / h);
        // At least one pixel, so that a very narrow page still yields a valid surface.
        const int pw = std::max(1, std::min(32767, static_cast<int>(std::lround(w * scale))));
        const int ph = std::max(1, std::min(32767, static_cast<int>(std::lround(h * scale))));
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            // no memory for the page at this size: nothing is drawn
            cairo_surface_destroy(surface);
            g_object_unref(page);
            return;
        }
        cairo_t* cr = cairo_create(surface);
        // Poppler draws just the page's content, so the paper has to be painted first.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, scale, scale);
        poppler_page_render(page, cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        g_object_unref(page);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = pw;
        // A negative height makes the DIB top-down, matching cairo's row order.
        info.bmiHeader.biHeight = -ph;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        const int stride = cairo_image_surface_get_stride(surface);
        std::vector<uint8_t> rows(size_t(pw) * size_t(ph) * 4);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || data == nullptr || stride < pw * 4) {
            cairo_surface_destroy(surface);
            return;
        }
        // Copied row by row because cairo's stride may be wider than the pw * 4 bytes the DIB
        // expects.
        for (int y = 0; y < ph; ++y)
            std::copy(data + size_t(y) * stride, data + size_t(y) * stride + size_t(pw) * 4, rows.begin() + size_t(y) * pw * 4);
        cairo_surface_destroy(surface);
        m_page = CreateBitmap(pw, ph, 1, 32, nullptr);
        if (m_page != nullptr) SetDIBits(nullptr, m_page, 0, static_cast<UINT>(ph), rows.data(), &info, DIB_RGB_COLORS);
        m_pageSize = SIZE{pw, ph};
    }

    void paint() {
        PAINTSTRUCT ps{};
        HDC dc = BeginPaint(window(), &ps);
        if (dc == nullptr) return;
        RECT client{0, 0, 0, 0};
        GetClientRect(window(), &client);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        if (m_document != nullptr && client.right > 0 && client.bottom > 0) {
            // If rendering fails, m_page stays null, just the grey background shows and the next
            // paint tries again.
            if (m_page == nullptr) render(client.right, client.bottom);
            if (m_page != nullptr) {
                HDC memory = CreateCompatibleDC(dc);
                HGDIOBJ old = SelectObject(memory, m_page);
                BitBlt(dc, (client.right - m_pageSize.cx) / 2, (client.bottom - m_pageSize.cy) / 2, m_pageSize.cx,
                       m_pageSize.cy, memory, 0, 0, SRCCOPY);
                // A bitmap still selected into a DC cannot be deleted, so it is taken out here for
                // dropPage() to free later.
                SelectObject(memory, old);
                DeleteDC(memory);
            }
        }
        EndPaint(window(), &ps);
    }

    PopplerDocument* m_document = nullptr;
    int m_current = 0;  // the page shown, from 0
    HBITMAP m_page = nullptr;
    // Meaningful only while m_page is set.
    SIZE m_pageSize{0, 0};
};

struct Registration {
    Registration() { registerControl(); }
    ~Registration() { rz::afx::unregisterControl(kPdfClsid); }
};
const Registration s_registration;

}  // namespace

void registerControl() {
    rz::afx::registerControl(kPdfClsid, [] { return std::unique_ptr<COleControl>(new PdfControl); });
}

}  // namespace rz::pdf
