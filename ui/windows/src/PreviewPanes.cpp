#include <tarrow/PreviewPanes.h>

#include <garnox/CommonFunction.h>

#include <win32/fileapi.h>
#include <win32/input.h>

#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

std::string format(const char* pattern, const std::string& value) {
    std::string text(std::strlen(pattern) + value.size(), '\0');
    const int n = std::snprintf(&text[0], text.size() + 1, pattern, value.c_str());
    text.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return text;
}

// The file starts as one of the pictures the pane draws, or a PDF.
bool isDrawable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[44] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const std::streamsize n = in.gcount();
    auto starts = [&](const char* magic, size_t size) {
        return static_cast<size_t>(n) >= size && std::memcmp(head, magic, size) == 0;
    };
    if (starts("\x89PNG\r\n\x1a\n", 8) || starts("\xff\xd8\xff", 3) || starts("II*\0", 4) ||
        starts("MM\0*", 4) || starts("BM", 2) || starts("%PDF-", 5))
        return true;
    // An enhanced metafile: record 1 (the header) with " EMF" at byte 40.
    return n >= 44 && head[0] == 1 && head[1] == 0 && head[2] == 0 && head[3] == 0 &&
           std::memcmp(head + 40, " EMF", 4) == 0;
}

}  // namespace

PreviewPaneState::PREVIEW_RESULT PreviewPaneState::checkPage(bool htmlShown) const {
    if (!m_exist) return m_paperFile ? SHOWN : NOT_IN_WORK_AREA;
    if (htmlShown) return SHOWN;
    const int64_t size = m_rasterFile.empty() ? -1 : rz::fileSize(m_rasterFile);
    if (size < 0) {
        CommonFunction::errorLogging(format("プレビューファイルが見つかりません。[%s]", m_rasterFile));
        return PAGE_MISSING;
    }
    if (size == 0) {
        CommonFunction::errorLogging(format("ファイルサイズが0KBのため処理を中止します。[%s]", m_rasterFile));
        return PAGE_UNREADABLE;
    }
    if (!isDrawable(m_rasterFile)) {
        CommonFunction::errorLogging(format("プレビューの表示に失敗しました。[%s]", m_rasterFile));
        return PAGE_UNREADABLE;
    }
    return SHOWN;
}

IMPLEMENT_DYNCREATE(Attrib, CView)
BEGIN_MESSAGE_MAP(Attrib, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

Attrib::Attrib() = default;
Attrib::~Attrib() = default;

int Attrib::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    const CRect none(0, 0, 10, 10);
    if (!m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, none, this, IDC_ATTRIB_LIST) ||
        !m_inspected.Create("検査 済", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, none, this, IDC_INSPECTED) ||
        !m_caption.Create("付箋", WS_CHILD | WS_VISIBLE, none, this) ||
        !m_label.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, none, this, IDC_LABEL))
        return -1;
    m_list.InsertColumn(0, "項目名", LVCFMT_LEFT, 100);
    m_list.InsertColumn(1, "データ", LVCFMT_LEFT, 160);
    layout(lpCreateStruct->cx, lpCreateStruct->cy);
    return 0;
}

void Attrib::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    layout(cx, cy);
}

// The list above; under it the check box, the caption and the note, 80 pixels high.
void Attrib::layout(int cx, int cy) {
    if (m_list.GetSafeHwnd() == nullptr) return;
    const int note = 80, line = 20;
    const int listBottom = cy - note - 2 * line > 0 ? cy - note - 2 * line : 0;
    m_list.MoveWindow(0, 0, cx, listBottom);
    m_inspected.MoveWindow(4, listBottom, cx > 4 ? cx - 4 : 0, line);
    m_caption.MoveWindow(4, listBottom + line, cx > 4 ? cx - 4 : 0, line);
    m_label.MoveWindow(0, listBottom + 2 * line, cx, cy - listBottom - 2 * line > 0 ? cy - listBottom - 2 * line : 0);
}

Attrib::PREVIEW_RESULT Attrib::showView(double zoom) {
    (void)zoom;
    m_result = m_exist || m_paperFile ? SHOWN : NOT_IN_WORK_AREA;
    return m_result;
}

Attrib::PREVIEW_RESULT Attrib::pageBack() { return showView(1.0); }
Attrib::PREVIEW_RESULT Attrib::pageNext() { return showView(1.0); }

void Attrib::OnDraw(CDC* pDC) { (void)pDC; }

IMPLEMENT_DYNCREATE(Preview, CView)

Preview::Preview() = default;
Preview::~Preview() = default;

Preview::PREVIEW_RESULT Preview::showView(double zoom) {
    m_zoom = zoom;
    m_result = checkPage(m_showXml);
    if (m_result == SHOWN && GetSafeHwnd() != nullptr) Invalidate();
    return m_result;
}

Preview::PREVIEW_RESULT Preview::pageBack() { return showView(m_zoom); }
Preview::PREVIEW_RESULT Preview::pageNext() { return showView(m_zoom); }

bool Preview::showEditToolBar(bool on, REDBAR_INFO& info) {
    if (on) {
        if (info.fontName.empty()) {
            m_bar = REDBAR_INFO();
            m_bar.fontName = "ＭＳ 明朝";
            m_bar.fontSize = 36;
            m_bar.penColor = 255;
            m_bar.backColor = 0xFFFFFF;
        } else {
            m_bar = info;
        }
    } else if (m_editBar) {
        info = m_bar;
    }
    m_editBar = on;
    return true;
}

bool Preview::readRedBarSettings(REDBAR_INFO& out) {
    if (m_bar.fontName.empty()) return false;
    out = m_bar;
    return true;
}

bool Preview::StockVectorHandle() {
    m_strokes.clear();
    m_drawing = false;
    m_modify = false;
    return true;
}

bool Preview::SaveVector() {
    if (m_vectorFile.empty()) return false;
    char colour[8];
    const unsigned long pen = static_cast<unsigned long>(m_bar.penColor);
    std::snprintf(colour, sizeof colour, "#%02lX%02lX%02lX", pen & 0xFF, (pen >> 8) & 0xFF, (pen >> 16) & 0xFF);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">\n";
    for (const std::vector<POINT>& stroke : m_strokes) {
        svg += "<polyline fill=\"none\" stroke=\"";
        svg += colour;
        svg += "\" points=\"";
        for (size_t i = 0; i < stroke.size(); ++i) {
            if (i != 0) svg += ' ';
            svg += std::to_string(stroke[i].x) + "," + std::to_string(stroke[i].y);
        }
        svg += "\"/>\n";
    }
    svg += "</svg>\n";
    if (!rz::writeFileAtomic(m_vectorFile, svg)) {
        CommonFunction::errorLogging(format("朱書き情報の保存に失敗しました。[%s]", m_vectorFile));
        return false;
    }
    m_modify = false;
    return true;
}

bool Preview::ClearVector() {
    m_strokes.clear();
    m_drawing = false;
    if (!m_vectorFile.empty() && rz::fileExists(m_vectorFile)) DeleteFile(m_vectorFile.c_str());
    m_modify = false;
    if (GetSafeHwnd() != nullptr) Invalidate();
    return true;
}

LRESULT Preview::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_editBar && (message == WM_LBUTTONDOWN || (m_drawing && (message == WM_MOUSEMOVE || message == WM_LBUTTONUP)))) {
        const double zoom = m_zoom > 0 ? m_zoom : 1.0;
        POINT at{static_cast<LONG>(static_cast<short>(LOWORD(lParam)) / zoom),
                 static_cast<LONG>(static_cast<short>(HIWORD(lParam)) / zoom)};
        if (message == WM_LBUTTONDOWN) {
            m_strokes.push_back({at});
            m_drawing = true;
            SetCapture();
        } else {
            m_strokes.back().push_back(at);
            m_modify = true;
            if (message == WM_LBUTTONUP) {
                m_drawing = false;
                ReleaseCapture();
            }
        }
        Invalidate();
        return 0;
    }
    return CView::WindowProc(message, wParam, lParam);
}

bool Preview::dispZoom() {
    m_zoom *= 2.0;
    return true;
}
bool Preview::dispReduce() {
    m_zoom /= 2.0;
    return true;
}
bool Preview::dispAll() {
    m_zoom = 1.0;
    return true;
}
bool Preview::dispMag() {
    m_zoom = 1.0;
    return true;
}

void Preview::OnDraw(CDC* pDC) {
    if (pDC == nullptr || m_strokes.empty()) return;
    CPen pen(PS_SOLID, 2, static_cast<COLORREF>(m_bar.penColor != 0 ? m_bar.penColor : 255));
    CPen* previous = pDC->SelectObject(&pen);
    const double zoom = m_zoom > 0 ? m_zoom : 1.0;
    for (const std::vector<POINT>& stroke : m_strokes) {
        for (size_t i = 0; i < stroke.size(); ++i) {
            const int x = static_cast<int>(stroke[i].x * zoom), y = static_cast<int>(stroke[i].y * zoom);
            if (i == 0)
                pDC->MoveTo(x, y);
            else
                pDC->LineTo(x, y);
        }
    }
    pDC->SelectObject(previous);
}
