#include <tarrow/PreviewPanes.h>

#include <tarrow/Edition.h>
#include <tarrow/FileExtensions.h>

#include <tarrow/ImagingKit.h>

#include <brume/CoreMain.h>
#include <garnox/CommonFunction.h>

#include <ikit/ikit.h>

#include <mfc/exception.h>
#include <mfc/file.h>
#include <mfc/frame.h>
#include <mfc/winapp.h>

#include <win32/clipboard.h>
#include <win32/commctrl.h>
#include <win32/fileapi.h>
#include <win32/input.h>
#include <win32/mbstring.h>
#include <win32/menu.h>
#include <win32/metafile.h>
#include <win32/path.h>
#include <win32/progress.h>

#include <algorithm>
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

}  // namespace

IMPLEMENT_DYNCREATE(Attrib, CView)
BEGIN_MESSAGE_MAP(Attrib, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

Attrib::Attrib() = default;
Attrib::~Attrib() = default;

int Attrib::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    // made in a column at the right; OnSize places them
    const CRect column(std::max(0, lpCreateStruct->cx - 260), 0, std::max(10, lpCreateStruct->cx), 10);
    LOGFONT font{};
    ::GetObject(::GetStockObject(SYSTEM_FONT), sizeof font, &font);
    font.lfCharSet = 128;
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", "ＭＳ Ｐゴシック");
    font.lfHeight = 12;
    font.lfWidth = 0;
    m_font.CreateFontIndirect(&font);
    if (!m_label.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN, column, this,
                        IDC_LABEL) ||
        !m_caption.Create("付箋", WS_CHILD | WS_VISIBLE, column, this) ||
        !m_inspected.Create("検査 済", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, column, this, IDC_INSPECTED) ||
        !m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LVS_REPORT | LVS_SINGLESEL |
                           LVS_SHOWSELALWAYS,
                       column, this, IDC_ATTRIB_LIST))
        return -1;
    for (CWnd* control : {static_cast<CWnd*>(&m_label), static_cast<CWnd*>(&m_caption),
                          static_cast<CWnd*>(&m_inspected), static_cast<CWnd*>(&m_list)})
        control->SetFont(&m_font);
    // the caption as tall as its line of text, so the layout keeps it whole above the note
    {
        CClientDC dc(&m_caption);
        CFont* old = dc.SelectObject(&m_font);
        TEXTMETRIC metrics{};
        dc.GetTextMetrics(&metrics);
        dc.SelectObject(old);
        m_caption.SetWindowPos(nullptr, 0, 0, column.Width(), std::max<int>(column.Height(), metrics.tmHeight + 2),
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, "項目名", LVCFMT_LEFT, kNameColumnWidth);
    m_list.InsertColumn(1, "データ", LVCFMT_LEFT, 100);
    layout(lpCreateStruct->cx, lpCreateStruct->cy);
    return 0;
}

void Attrib::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    layout(cx, cy);
}

// The list in the upper two thirds, the check box under it, then the note's caption and the note
// to the bottom.
void Attrib::layout(int cx, int cy) {
    const int w = std::max(cx, m_minWidth), h = std::max(cy, m_minHeight);
    const int t = (h / 3) * 2;
    if (m_list.GetSafeHwnd() == nullptr) return;
    m_list.MoveWindow(5, 5, w - 10, t - 45);
    if (m_inspected.GetSafeHwnd() == nullptr) return;
    m_inspected.MoveWindow(5, t - 20, w - 10, 15);
    if (m_caption.GetSafeHwnd() == nullptr) return;
    CRect caption;
    m_caption.GetWindowRect(&caption);
    const int l = caption.Height();
    m_caption.MoveWindow(5, t, w - 10, l);
    if (m_label.GetSafeHwnd() == nullptr) return;
    m_label.MoveWindow(5, t + l, w - 10, h - 5 - (t + l));
}

Attrib::PREVIEW_RESULT Attrib::showView(double zoom) {
    (void)zoom;
    m_result = m_exist || m_paperFile ? SHOWN : NOT_IN_WORK_AREA;
    return m_result;
}

Attrib::PREVIEW_RESULT Attrib::pageBack() { return showView(1.0); }
Attrib::PREVIEW_RESULT Attrib::pageNext() { return showView(1.0); }

void Attrib::OnDraw(CDC* pDC) { (void)pDC; }

BOOL Attrib::OnEraseBkgnd(CDC* pDC) {
    CRect box;
    pDC->GetClipBox(&box);
    pDC->FillSolidRect(&box, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

IMPLEMENT_DYNCREATE(Preview, CView)
BEGIN_MESSAGE_MAP(Preview, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_COMMAND(40060, &Preview::onMenuCancel)
    ON_COMMAND(40059, &Preview::onMenuClipCopy)
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

const COLORREF kMask = RGB(255, 0, 255);

// The text after the last dot of the name, case kept.
std::string extensionOf(const std::string& path) {
    const std::string name = rz::fileName(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// An entry of the kit's libraries, bound on first use.
template <class F>
F kitEntry(tarrow::ikit::Library library, const char* name) {
    if (!tarrow::ikit::isLoaded(library)) tarrow::ikit::bind();
    return tarrow::ikit::function<F>(library, name);
}

// A delivered CAD drawing: its vector picture is drawn on black.
bool isVectorDrawing(const std::string& realFile) {
    return tarrow::hasExtensionOf(realFile, {"SFC", "P21", "DXF", "DWG", "JWC", "JWW"});
}

// The metafile mark of the conversion library's pages.
bool isMarkedMetafile(const std::string& path) {
    HENHMETAFILE metafile = GetEnhMetaFileA(path.c_str());
    if (metafile == nullptr) return false;
    const UINT length = GetEnhMetaFileDescriptionW(metafile, 0, nullptr);
    std::u16string text;
    if (length != 0 && length != GDI_ERROR) {
        text.resize(length);
        GetEnhMetaFileDescriptionW(metafile, length, reinterpret_cast<WCHAR*>(&text[0]));
    }
    DeleteEnhMetaFile(metafile);
    const std::u16string mark = u"Orvane DrawToDCFromFile";
    return text.compare(0, mark.size(), mark) == 0 && (text.size() == mark.size() || text[mark.size()] == u'\0');
}

}  // namespace

Preview::Preview() = default;

Preview::~Preview() {
    delete m_pFont;
    delete m_pDisp;
    delete m_pFile;
    delete m_pCommon;
    delete m_pPage;
    delete m_pPdf;
    delete m_pProgress;
    delete m_pNoImage;
    delete m_pVirtualImage;
    delete m_pPaperImage;
    delete m_pExtImage;
}

int Preview::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    return onCreateCtrls() ? 0 : -1;
}

bool Preview::onCreateCtrls() {
    LOGFONT font{};
    ::GetObject(::GetStockObject(SYSTEM_FONT), sizeof font, &font);
    font.lfCharSet = 128;
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", "ＭＳ Ｐゴシック");
    font.lfHeight = 12;
    font.lfWidth = 0;
    m_pFont = new CFont;
    m_pFont->CreateFontIndirect(&font);

    m_pNoImage = new CImageList;
    m_pVirtualImage = new CImageList;
    m_pPaperImage = new CImageList;
    m_pExtImage = new CImageList;
    m_pNoImage->Create(202u, 32, 0, kMask);
    m_pVirtualImage->Create(203u, 32, 0, kMask);
    m_pPaperImage->Create(204u, 32, 0, kMask);
    m_pExtImage->Create(32, 32, ILC_COLOR32 | ILC_MASK, 0, 1);

    m_pFile = new CIkFile;
    if (!m_pFile->Create(nullptr, WS_CHILD, CRect(0, 0, 10, 10), this, IDC_IKFILE)) return false;
    m_pCommon = new CIkCommon;
    if (!m_pCommon->Create(nullptr, WS_CHILD, CRect(20, 20, 30, 30), this, IDC_IKCOMMON)) return false;
    CRect client;
    GetClientRect(&client);
    m_pDisp = new CIkDisp;
    if (!m_pDisp->Create(nullptr, WS_CHILD | WS_VISIBLE,
                         CRect(client.left + 5, 5, std::max(client.left + 6, client.right - 270),
                               std::max<LONG>(6, client.bottom - 20)),
                         this, IDC_IKDISP))
        return false;
    m_pDisp->SetOption(26, 1);
    m_pPage = new CStatic;
    if (!m_pPage->Create("", WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(0, 0, 10, 10), this, 0xFFFF)) return false;
    m_pPage->SetFont(m_pFont);
    m_pProgress = new CProgressCtrl;
    if (!m_pProgress->Create(WS_CHILD | PBS_SMOOTH, CRect(0, 0, 100, 10), this, IDC_PROGRESS)) return false;
    m_pProgress->ShowWindow(SW_HIDE);
    return true;
}

void Preview::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    if (m_pDisp == nullptr || m_pDisp->GetSafeHwnd() == nullptr) return;
    CRect client;
    GetClientRect(&client);
    client.right = std::max<LONG>(client.right, client.left + m_minWidth);
    client.bottom = std::max<LONG>(client.bottom, client.top + m_minHeight);
    const CRect disp(client.left + 5, client.top + 5, std::max(client.left + 5, client.right - 5),
                     std::max(client.top + 5, client.bottom - 20));
    m_pDisp->MoveWindow(&disp);
    const CRect row(disp.left, disp.bottom + 5, disp.right, std::max(disp.bottom + 5, client.bottom - 5));
    if (m_pPage != nullptr && m_pPage->GetSafeHwnd() != nullptr) {
        m_pPage->ShowWindow(SW_SHOW);
        m_pPage->MoveWindow(&row);
    }
    if (m_pProgress != nullptr && m_pProgress->GetSafeHwnd() != nullptr)
        m_pProgress->MoveWindow(row.left, row.top, 100, row.Height());
    const CRect cover = pictureRect();
    if (m_pPdf != nullptr && m_pPdf->GetSafeHwnd() != nullptr) {
        m_pPdf->MoveWindow(&cover, FALSE);
        if (m_pPage != nullptr) m_pPage->ShowWindow(SW_HIDE);
        m_pDisp->ShowWindow(SW_HIDE);
        m_pPdf->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
    } else {
        m_pDisp->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
    }
    if (m_pHtml != nullptr && m_pHtml->GetSafeHwnd() != nullptr && m_showXml) {
        m_pHtml->MoveWindow(&cover);
        m_pDisp->ShowWindow(SW_HIDE);
        m_pHtml->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
    }
    setFileImage();
}

// The display control's area in this view with the page row below it.
CRect Preview::pictureRect() const {
    CRect rect;
    m_pDisp->GetWindowRect(&rect);
    ScreenToClient(&rect);
    rect.bottom += 20;
    return rect;
}

bool Preview::initCtrls() {
    if (m_pDisp == nullptr) return false;
    m_pDisp->GetAnnotation().ShowToolBar(0);
    m_pDisp->SetSelectFrame(1);
    m_pDisp->SetOption(60, 0);
    m_pDisp->SetOption(54, 1);
    return true;
}

Preview::PREVIEW_RESULT Preview::showView(double zoom) {
    if (m_pDisp == nullptr) return m_result = NOT_READY;
    initCtrls();
    if (m_exist) {
        m_result = LoadImageFile(zoom);
        setCursorFile(rz::join(rz::join(CoreMain::getApplicationPath(), "res"), m_rangeZoom ? "Zoom.cur" : "Disp.cur"));
        updatePageInfo();
        setFileImage();
        return m_result;
    }
    freeImage();
    m_pDisp->SetBackColor(0xFFFFFF);
    m_pDisp->Refresh();
    m_result = m_paperFile ? SHOWN : NOT_IN_WORK_AREA;
    setFileImage();
    updatePageInfo();
    return m_result;
}

void Preview::destroyPdf() {
    if (m_pPdf == nullptr) return;
    if (m_pPdf->GetSafeHwnd() != nullptr) m_pPdf->DestroyWindow();
    delete m_pPdf;
    m_pPdf = nullptr;
    if (m_pDisp != nullptr) m_pDisp->ShowWindow(SW_SHOW);
}

Preview::PREVIEW_RESULT Preview::LoadImageFile(double zoom) {
    CIkAnnotation tool = m_pDisp->GetAnnotation();
    if (tool.GetToolBarX() != 0) m_pDisp->SetMouseIcon("");
    destroyPdf();
    freeImage();
    if (m_showXml) {
        if (m_pHtml == nullptr) {
            m_pHtml = new CHtmlView;
            if (!m_pHtml->Create(nullptr, nullptr, WS_CHILD, pictureRect(), this, ID_HTML_PANE, nullptr)) {
                m_pHtml = nullptr;  // a view that failed deletes itself
                CommonFunction::errorLogging(format("プレビューの表示に失敗しました。[%s]", m_showXmlPath));
                return NOT_DISPLAYED;
            }
        }
        m_pHtml->ShowWindow(SW_SHOW);
        const CRect cover = pictureRect();
        m_pHtml->MoveWindow(&cover);
        m_pDisp->ShowWindow(SW_HIDE);
        m_pHtml->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
        m_pHtml->Navigate2(m_showXmlPath.c_str());
        return SHOWN;
    }
    if (m_pHtml != nullptr && m_pHtml->GetSafeHwnd() != nullptr) m_pHtml->ShowWindow(SW_HIDE);
    m_pDisp->ShowWindow(SW_SHOW);
    const int64_t size = m_rasterFile.empty() ? -1 : rz::fileSize(m_rasterFile);
    if (size < 0) {
        CommonFunction::errorLogging(format("プレビューファイルが見つかりません。[%s]", m_rasterFile));
        return PAGE_MISSING;
    }
    // the client edition hands an empty file to the kit like any other
    if (size == 0 && !tarrow::kClientEdition) {
        CommonFunction::errorLogging(format("ファイルサイズが0KBのため処理を中止します。[%s]", m_rasterFile));
        return PAGE_UNREADABLE;
    }
    if (extensionOf(m_rasterFile) == "PDF") {
        m_pPdf = new CPdf;
        if (!m_pPdf->Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, IDC_PDF)) {
            delete m_pPdf;
            m_pPdf = nullptr;
            AfxMessageBox("Acrobat Readerがインストールされていないため、PDFファイルのプレビューを行なうことができません。", MB_OK);
            return NO_PDF_CONTROL;
        }
        m_pDisp->SetBackColor(0);
        if (m_pPage != nullptr) m_pPage->ShowWindow(SW_HIDE);
        ShowWindow(SW_SHOW);
        OnInitialUpdate_PDF();
        return SHOWN;
    }
    m_pFile->SetFileName(m_rasterFile);
    // a raster is decoded at the size it is shown; zooming in reads it again as needed
    CRect shown;
    m_pDisp->GetClientRect(&shown);
    m_pFile->SetLoadSize(shown.Width(), shown.Height());
    m_hScale = m_vScale = 1.0;
    const bool marked = isMarkedMetafile(m_rasterFile);
    if (marked) {
        IKINFO info{};
        auto fileType = kitEntry<IKFileTypeProc>(tarrow::ikit::IK6FILE, "IKFileType");
        if (fileType != nullptr && fileType(m_rasterFile.c_str(), 0, &info) != 0 && info.width > 0 && info.height > 0) {
            const int w = MulDiv(1000, info.width, 3600), h = MulDiv(1000, info.height, 3600);
            m_pFile->SetLoadSize(w, h);
            m_hScale = double(w) / info.width;
            m_vScale = double(h) / info.height;
        }
    }
    if (!m_pFile->Load()) {
        CommonFunction::errorLogging(format("プレビューファイルのロードに失敗しました。[%s]", m_rasterFile));
        return PAGE_UNREADABLE;
    }
    const long loaded = m_pFile->GetImageHandle();
    m_pCommon->SetImageHandle(loaded);
    if (!m_pCommon->Analyze()) return NOT_READY;
    const long kind = m_pCommon->GetImageKind();
    if (kind == 1) {
        m_pDisp->SetImageHandle(loaded);
        m_pDisp->SetBackColor(0xFFFFFF);
    } else if (kind == 2 || kind == 3) {
        // the kit reads a metafile as a vector picture: a converted drawing's picture goes below
        if (marked) setConvertedBase(false);
        CIkLayer layer = m_pDisp->GetLayer(0);
        layer.SetImageHandle(loaded);
        layer.SetVisible(true);
        m_pDisp->SetBackColor(isVectorDrawing(m_realFileName) ? 0 : 0xFFFFFF);
    } else {
        if (marked) setConvertedBase(true);
        CIkLayer layer = m_pDisp->GetLayer(0);
        layer.SetImageHandle(loaded);
        layer.SetVisible(true);
        m_pDisp->SetBackColor(0);
    }
    // the picture's size, for the red-pen layer
    m_pFile->ReadPictureSize();
    const long width = m_pFile->GetWidth(), height = m_pFile->GetHeight();
    long& handle = m_vectorHandles[m_vectorFile];
    if (handle == 0) {
        if (m_vectorFile.empty() || !rz::fileExists(m_vectorFile)) {
            auto create = kitEntry<IKCreateVectImageProc>(tarrow::ikit::IK6COM, "IKCreateVectImage");
            handle = create != nullptr ? static_cast<long>(create(width, height, 0, 0)) : 0;
        } else {
            m_pFile->SetFileName(m_vectorFile);
            m_pFile->SetLoadSize(0, 0);
            if (!m_pFile->Load()) {
                freeImage();
                // kept without a layer, so that clearing the red pen removes the damaged file
                m_vectorHandles[m_vectorFile] = 0;
                CommonFunction::errorLogging(format("朱書き情報のロードに失敗しました。[%s]", m_vectorFile));
                return PAGE_UNREADABLE;
            }
            handle = m_pFile->GetImageHandle();
        }
    }
    CIkLayer annotations = m_pDisp->GetLayer(1);
    annotations.SetImageHandle(handle);
    annotations.SetVisible(true);
    tool.SetEditing(true);
    StockVectorHandle();
    m_dispMode = zoom == 1.0 ? 1 : 3;
    m_pDisp->SetZoom(zoom);
    if (!m_pDisp->SetDispMode(m_dispMode)) {
        CommonFunction::errorLogging(format("プレビューの表示に失敗しました。[%s]", m_rasterFile));
        return NOT_DISPLAYED;
    }
    m_pDisp->Refresh();
    m_pDisp->SetFocus();
    return SHOWN;
}

void Preview::setConvertedBase(bool blank) {
    // the conversion writes the drawing's picture beside its metafile, of the same name
    const std::string picture = rz::join(rz::parentPath(m_rasterFile), rz::fileStem(m_rasterFile) + ".JPG");
    long base = 0;
    if (rz::fileExists(picture)) {
        auto load = kitEntry<IKFileLoadProc>(tarrow::ikit::IK6FILE, "IKFileLoad");
        base = load != nullptr ? static_cast<long>(load(picture.c_str(), 0, 0, 0, 0, 0, 0, 0)) : 0;
        if (base == 0) {
            CommonFunction::errorLogging(format("プレビューファイルのロードに失敗しました。[%s]", m_rasterFile));
            return;
        }
    } else if (blank) {
        auto create = kitEntry<IKCreateImageProc>(tarrow::ikit::IK6COM, "IKCreateImage");
        base = create != nullptr ? static_cast<long>(create(1000, 1000, 1, 0, 0, 0, 0, 0, 0, 0)) : 0;
    }
    if (base != 0) m_pDisp->SetImageHandle(base);
}

bool Preview::freeImage() {
    if (m_pDisp == nullptr || m_pCommon == nullptr) return true;
    if (const long main = m_pDisp->GetImageHandle()) {
        m_pCommon->SetImageHandle(main);
        m_pCommon->FreeImage();
        m_pDisp->SetImageHandle(0);
    }
    CIkLayer picture = m_pDisp->GetLayer(0);
    if (const long layer = picture.GetImageHandle()) {
        m_pCommon->SetImageHandle(layer);
        m_pCommon->FreeImage();
        picture.SetImageHandle(0);
    }
    CIkLayer annotations = m_pDisp->GetLayer(1);
    // the client edition keeps the red-pen layers of the window's files until it closes
    if (!tarrow::kClientEdition) releaseVectorHandles();
    annotations.SetImageHandle(0);
    m_pFile->SetImageHandle(0);
    m_pCommon->SetImageHandle(0);
    m_modify = false;
    return true;
}

void Preview::releaseVectorHandles() {
    for (const auto& entry : m_vectorHandles) {
        if (entry.second == 0 || m_pCommon == nullptr) continue;
        m_pCommon->SetImageHandle(entry.second);
        m_pCommon->FreeImage();
    }
    m_vectorHandles.clear();
    if (m_pCommon != nullptr) m_pCommon->SetImageHandle(0);
}

bool Preview::StockVectorHandle() {
    if (m_pDisp == nullptr) return false;
    if (const long handle = m_pDisp->GetLayer(1).GetImageHandle()) m_vectorHandles[m_vectorFile] = handle;
    return true;
}

bool Preview::SaveVector() {
    StockVectorHandle();
    bool all = true;
    for (const auto& entry : m_vectorHandles) {
        if (entry.first.empty() || entry.second == 0) continue;
        // written aside and renamed over the old file: a failed save leaves the old one whole
        m_pFile->SetImageHandle(entry.second);
        m_pFile->SetFileName(entry.first);
        if (!m_pFile->Save(18)) {
            CommonFunction::errorLogging(format("朱書き情報の保存に失敗しました。[%s]", entry.first));
            all = false;
        }
    }
    // a layer that could not be written stays to be saved
    m_modify = !all;
    setFileImage();
    return all;
}

bool Preview::ClearVector() {
    for (const auto& entry : m_vectorHandles) {
        if (!entry.first.empty() && rz::fileExists(entry.first)) DeleteFile(entry.first.c_str());
        if (entry.second != 0) {
            m_pCommon->SetImageHandle(entry.second);
            m_pCommon->FreeImage();
        }
    }
    m_vectorHandles.clear();
    m_modify = false;
    if (m_pDisp == nullptr) return true;
    CIkLayer annotations = m_pDisp->GetLayer(1);
    annotations.SetImageHandle(0);
    long picture = m_pDisp->GetImageHandle();
    if (picture == 0) picture = m_pDisp->GetLayer(0).GetImageHandle();
    IKINFO info{};
    auto imageType = kitEntry<IKGetImageTypeProc>(tarrow::ikit::IK6COM, "IKGetImageType");
    if (picture == 0 || imageType == nullptr || imageType(static_cast<uint32_t>(picture), &info) == 0) return true;
    auto create = kitEntry<IKCreateVectImageProc>(tarrow::ikit::IK6COM, "IKCreateVectImage");
    const long layer = create != nullptr ? static_cast<long>(create(info.width, info.height, 0, 0)) : 0;
    annotations.SetImageHandle(layer);
    annotations.SetVisible(true);
    m_pDisp->GetAnnotation().SetEditing(true);
    StockVectorHandle();
    m_pDisp->SetDispMode(m_dispMode);
    setFileImage();
    return true;
}

bool Preview::showEditToolBar(bool on, REDBAR_INFO& info) {
    if (m_pDisp == nullptr) return false;
    CIkAnnotation tool = m_pDisp->GetAnnotation();
    bool done = false;
    if (on) {
        m_pDisp->SetMousePointer(0);
        CRect window;
        m_pDisp->GetWindowRect(&window);
        tool.SetToolBarPos(static_cast<short>(window.right), static_cast<short>(window.top));
        tool.SetOption(0);
        tool.SetCaption("朱書き");
        REDBAR_INFO bar = info;
        if (bar.fontName.empty()) {
            bar = REDBAR_INFO();
            bar.fontName = "ＭＳ 明朝";
            bar.fontSize = 36;
            bar.penColor = 255;
            bar.backColor = 0xFFFFFF;
        }
        tool.SetFontName(bar.fontName);
        tool.SetFontSize(static_cast<short>(bar.fontSize));
        tool.SetStyle(0, bar.bold);
        tool.SetStyle(1, bar.italic);
        tool.SetStyle(2, bar.underline);
        tool.SetStyle(3, bar.strikeOut);
        tool.SetTextColor(bar.penColor);
        tool.SetBackColor(bar.backColor);
        m_bar = bar;
        m_pDisp->SetSelectFrame(0);
        done = tool.ShowToolBar(2);
        if (done) m_editBar = true;
    } else {
        if (m_editBar) readRedBarSettings(info);
        m_pDisp->SetMousePointer(15);
        m_pDisp->SetMouseIcon(m_cursorFile);
        m_pDisp->SetSelectFrame(1);
        done = tool.ShowToolBar(0);
        if (done) m_editBar = false;
    }
    return done;
}

bool Preview::readRedBarSettings(REDBAR_INFO& out) {
    if (m_pDisp == nullptr) {
        if (m_bar.fontName.empty()) return false;
        out = m_bar;
        return true;
    }
    CIkAnnotation tool = m_pDisp->GetAnnotation();
    if (tool.isNull() || tool.GetFontName().empty()) return false;
    out.fontName = tool.GetFontName();
    out.fontSize = tool.GetFontSize();
    out.bold = tool.GetStyle(0);
    out.italic = tool.GetStyle(1);
    out.underline = tool.GetStyle(2);
    out.strikeOut = tool.GetStyle(3);
    out.penColor = tool.GetTextColor();
    out.backColor = tool.GetBackColor();
    return true;
}

void Preview::setCursorFile(const std::string& path) {
    m_cursorFile = path;
    if (m_pDisp == nullptr || m_editBar) return;
    m_pDisp->SetMousePointer(15);
    m_pDisp->SetMouseIcon(path);
}

double Preview::getZoom() const { return m_pDisp != nullptr ? m_pDisp->GetZoom() : 1.0; }

bool Preview::zoomBy(double factor, bool in) {
    const double z = m_pDisp->GetZoom();
    if (in ? z >= m_zoomMax : z <= m_zoomMin) {
        setFileImage();
        return true;
    }
    double base = 0.0;
    if (m_dispMode == 1) {
        m_pFile->ReadPictureSize();
        const int w = static_cast<int>(m_pFile->GetWidth() * m_hScale + 0.5);
        const int h = static_cast<int>(m_pFile->GetHeight() * m_vScale + 0.5);
        CRect client;
        GetClientRect(&client);
        const int longer = std::max(w, h);
        const double fit = longer > 0 ? double(client.Width()) / longer : 0.0;
        m_zoomMax = fit * 10.0;
        m_zoomMin = fit * 0.1;
        base = fit;
    } else if (m_dispMode == 3) {
        base = z;
    }
    m_dispMode = 3;
    m_pDisp->SetZoom(base * factor);
    const bool applied = m_pDisp->SetDispMode(3);
    m_pDisp->Refresh();
    setFileImage();
    return applied;
}

bool Preview::dispZoom() { return m_pDisp != nullptr && zoomBy(2.0, true); }
bool Preview::dispReduce() { return m_pDisp != nullptr && zoomBy(0.5, false); }

bool Preview::dispAll() {
    if (m_pDisp == nullptr) return false;
    m_dispMode = 1;
    const bool applied = m_pDisp->SetDispMode(1);
    m_pDisp->Refresh();
    setFileImage();
    return applied;
}

bool Preview::dispMag() {
    if (m_pDisp == nullptr) return false;
    m_pDisp->SetZoom(1.0 / m_hScale);
    m_dispMode = 3;
    const bool applied = m_pDisp->SetDispMode(3);
    m_pDisp->Refresh();
    setFileImage();
    return applied;
}

void Preview::updatePageInfo() {
    if (m_pPdf != nullptr && m_pPdf->GetSafeHwnd() != nullptr) return;
    if (m_pPage == nullptr || m_pPage->GetSafeHwnd() == nullptr) return;
    m_pPage->ShowWindow(SW_SHOW);
    if (m_maxPage != 0) {
        char text[48];
        std::snprintf(text, sizeof text, "%ld / %ld", m_currentPage, m_maxPage);
        m_pPage->SetWindowText(text);
    }
}

Preview::PREVIEW_RESULT Preview::turnPage() {
    updatePageInfo();
    m_result = LoadImageFile(1.0);
    setFileImage();
    return m_result;
}

Preview::PREVIEW_RESULT Preview::pageBack() {
    if (m_currentPage <= 0) return NOT_READY;
    return turnPage();
}

Preview::PREVIEW_RESULT Preview::pageNext() {
    if (m_currentPage > m_maxPage) return NOT_READY;
    return turnPage();
}

bool Preview::showRelateList(bool show) {
    (void)show;
    CRect rect;
    GetWindowRect(&rect);
    return true;
}

void Preview::setFileImage() {
    if (m_pDisp == nullptr || m_pDisp->GetSafeHwnd() == nullptr) return;
    switch (m_result) {
    case SHOWN:
        if (m_virtualFile) {
            procDrawExtensionImage(m_pVirtualImage);
        } else if (m_paperFile) {
            procDrawExtensionImage(m_pPaperImage);
        } else if (m_pPdf != nullptr && m_pPdf->GetSafeHwnd() != nullptr) {
            m_pPdf->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
            m_pDisp->ShowWindow(SW_HIDE);
        } else if (m_showXml && m_pHtml != nullptr && m_pHtml->GetSafeHwnd() != nullptr) {
            m_pHtml->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
            m_pDisp->ShowWindow(SW_HIDE);
        } else {
            m_pDisp->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
        }
        return;
    case NOT_DISPLAYED:
    case NOT_IN_WORK_AREA: procDrawExtensionImage(m_pNoImage); return;
    case NOT_READY:
    case PAGE_MISSING:
    case PAGE_UNREADABLE:
    case NO_PDF_CONTROL: procDrawExtensionImage(m_pExtImage); return;
    default: return;
    }
}

bool Preview::procDrawExtensionImage(CImageList* list) {
    if (list == nullptr || m_pDisp == nullptr) return false;
    m_pDisp->UpdateWindow();
    m_pDisp->SetDispMode(0);
    CDC* dc = m_pDisp->GetWindowDC();
    if (dc == nullptr) return false;
    list->Draw(dc, 0, CPoint(0, 0), ILD_NORMAL);
    m_pDisp->ReleaseDC(dc);
    return true;
}

void Preview::setExtImage(HICON icon) {
    m_extImage = icon;
    if (m_pExtImage == nullptr) return;
    while (m_pExtImage->GetImageCount() > 0) m_pExtImage->Remove(0);
    if (icon != nullptr) m_pExtImage->Add(icon);
    m_pExtImage->SetBkColor(CLR_NONE);
}

void Preview::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    if (m_pDisp != nullptr) {
        CIkAnnotation tool = m_pDisp->GetAnnotation();
        if (bActivate && m_editBar) {
            tool.ShowToolBar(2);
            if (m_pPdf != nullptr && m_pPdf->GetSafeHwnd() != nullptr) m_pPdf->UpdateWindow();
        } else {
            tool.ShowToolBar(0);
        }
    }
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void Preview::OnInitialUpdate_PDF() {
    if (m_pPdf == nullptr) return;
    if (!m_pPdf->LoadFile(m_rasterFile))
        CommonFunction::errorLogging(format("プレビューファイルのロードに失敗しました。[%s]", m_rasterFile));
    if (m_pPdf->GetSafeHwnd() == nullptr) return;
    const CRect cover = pictureRect();
    m_pPdf->MoveWindow(&cover, FALSE);
}

bool Preview::canTurnPdfPage(int step) const {
    if (m_pPdf == nullptr || m_pPdf->GetSafeHwnd() == nullptr) return false;
    const long page = m_pPdf->GetCurrentPage();
    return page >= 1 && page + step >= 1 && page + step <= m_pPdf->GetPageCount();
}

bool Preview::turnPdfPage(int step) {
    if (!canTurnPdfPage(step)) return false;
    return m_pPdf->SetCurrentPage(m_pPdf->GetCurrentPage() + step);
}

void Preview::OnDestroy() {
    freeImage();
    releaseVectorHandles();
    if (m_pDisp != nullptr) {
        m_pDisp->SetMousePointer(0);
        m_pDisp->SetMouseIcon("");
    }
    CView::OnDestroy();
}

BOOL Preview::OnEraseBkgnd(CDC* pDC) {
    if (pDC == nullptr) return TRUE;
    CRect box;
    pDC->GetClipBox(&box);
    pDC->FillSolidRect(&box, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void Preview::OnPaint() {
    PAINTSTRUCT ps{};
    ::BeginPaint(GetSafeHwnd(), &ps);
    ::EndPaint(GetSafeHwnd(), &ps);
    setFileImage();
}

void Preview::OnDraw(CDC* pDC) { (void)pDC; }

// ---- the controls' events

BOOL Preview::OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) {
    auto arg = [&](size_t i) { return i < args.size() ? args[i].asLong() : 0; };
    if (id == IDC_IKDISP) {
        switch (event) {
        case 3: OnMouseUpImageCtrl(static_cast<short>(arg(0)), arg(2), arg(3)); return TRUE;
        case 2: OnMouseDownImageCtrl(static_cast<short>(arg(0))); return TRUE;
        case DISPID_MOUSEDOWN: OnMouseDownCtrl(static_cast<short>(arg(0)), arg(2), arg(3)); return TRUE;
        case DISPID_MOUSEUP: OnMouseUpCtrl(static_cast<short>(arg(0)), arg(2), arg(3)); return TRUE;
        case 8: return TRUE;
        case 9: dispReduce(); return TRUE;
        case 10: dispZoom(); return TRUE;
        case DISPID_MOUSEMOVE: OnMouseMoveIkdisp1(); return TRUE;
        case 6:
            if (arg(0) != 1) m_modify = true;
            return TRUE;
        default: return FALSE;
        }
    }
    if (id == IDC_IKFILE && event == 1 && m_pFile != nullptr) {
        OnProgressIkfile1(static_cast<short>(arg(0)));
        return TRUE;
    }
    return FALSE;
}

void Preview::frameOff() {
    m_pDisp->SetSelectFrame(0);
    m_pDisp->SetSelectFrame(1);
}

void Preview::OnMouseDownImageCtrl(short button) {
    m_mouseDown = true;
    m_pDisp->SetOption(75, 1);
    if (m_selecting && button == 1) frameOff();
}

void Preview::OnMouseUpImageCtrl(short button, long x, long y) {
    if (!m_mouseDown) return;
    m_mouseDown = false;
    const long a = m_pDisp->GetSelLeft(), b = m_pDisp->GetSelTop(), c = m_pDisp->GetSelRight(), d = m_pDisp->GetSelBottom();
    setFileImage();
    if (a != 0 || b != 0 || c != 0 || d != 0) {
        m_selecting = true;
        if (button == 1 && m_rangeZoom) onDZoom(a, b, c, d);
        return;
    }
    if (button == 1)
        onLeftButtonUpImage(CPoint(x, y));
    else if (button == 2)
        onRightButtonUpImage(CPoint(x, y));
}

bool Preview::onLeftButtonUpImage(const CPoint& point) { return clickZoom(point, true); }
bool Preview::onRightButtonUpImage(const CPoint& point) { return clickZoom(point, false); }

// A click on the picture: a pending selection is only dismissed; in red-pen mode, at the limit or
// without the selection frame nothing happens; else the picture zooms in (out) at the point.
bool Preview::clickZoom(const CPoint& point, bool in) {
    if (m_selecting) {
        m_selecting = false;
        return true;
    }
    if (m_editBar) return true;
    const double z = m_pDisp->GetZoom();
    if (in ? z >= m_zoomMax : z <= m_zoomMin) return true;
    if (m_pDisp->GetSelectFrame() == 0) return true;
    m_pDisp->SetOffsets(0, 0);
    m_pDisp->SetZoomPoint(point.x, point.y);
    m_pDisp->ZoomCenter();
    return in ? dispZoom() : dispReduce();
}

bool Preview::onDZoom(long a, long b, long c, long d) {
    m_dispMode = 3;
    m_pDisp->SetDispMode(3);
    m_pDisp->ZoomRect(a, b, c, d);
    frameOff();
    m_selecting = false;
    return true;
}

void Preview::OnMouseDownCtrl(short button, long x, long y) {
    if (button == 2 && m_selecting) {
        onPopUpImage();
    } else if (button == 1) {
        m_selStart = CPoint(x, y);
    }
}

void Preview::OnMouseUpCtrl(short button, long x, long y) {
    if (button != 1 || m_rangeZoom) return;
    m_selEnd = CPoint(x, y);
    setFileImage();
}

void Preview::onPopUpImage() {
    HMENU menu = m_contextMenu != nullptr ? ::GetSubMenu(m_contextMenu, 0) : nullptr;
    if (menu != nullptr) {
        POINT at{0, 0};
        ::GetCursorPos(&at);
        CWnd* main = AfxGetMainWnd();
        if (main != nullptr) main->DrawMenuBar();
        ::TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, GetSafeHwnd(), nullptr);
        if (main != nullptr) main->DrawMenuBar();
    }
    m_selecting = true;
}

void Preview::onMenuCancel() {
    if (m_pDisp != nullptr) frameOff();
    m_selecting = false;
}

void Preview::onMenuClipCopy() {
    if (m_pDisp == nullptr) return;
    const CRect area(std::min(m_selStart.x, m_selEnd.x), std::min(m_selStart.y, m_selEnd.y),
                     std::max(m_selStart.x, m_selEnd.x), std::max(m_selStart.y, m_selEnd.y));
    m_pDisp->SetSelectFrame(0);
    m_pDisp->UpdateWindow();
    CDC* source = m_pDisp->GetWindowDC();
    HBITMAP copy = nullptr;
    if (source != nullptr && area.Width() > 0 && area.Height() > 0) {
        copy = ::CreateCompatibleBitmap(source->GetSafeHdc(), area.Width(), area.Height());
        HDC memory = ::CreateCompatibleDC(source->GetSafeHdc());
        HGDIOBJ old = ::SelectObject(memory, copy);
        ::BitBlt(memory, 0, 0, area.Width(), area.Height(), source->GetSafeHdc(), area.left, area.top, SRCCOPY);
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
    }
    if (source != nullptr) m_pDisp->ReleaseDC(source);
    m_pDisp->SetSelectFrame(1);
    if (copy != nullptr) {
        if (::OpenClipboard(GetSafeHwnd())) {
            ::EmptyClipboard();
            ::SetClipboardData(CF_BITMAP, copy);
            ::CloseClipboard();
        } else {
            ::DeleteObject(copy);
        }
    }
    m_selecting = false;
}

void Preview::OnMouseMoveIkdisp1() {
    auto imageType = kitEntry<IKGetImageTypeProc>(tarrow::ikit::IK6COM, "IKGetImageType");
    CWnd* main = AfxGetMainWnd();
    auto* frame = main != nullptr ? dynamic_cast<CFrameWnd*>(main) : nullptr;
    if (frame == nullptr) return;
    IKINFO info{};
    const long image = m_pDisp->GetImageHandle();
    if (imageType != nullptr && image != 0 && imageType(static_cast<uint32_t>(image), &info) != 0 && info.kind == 1) {
        char text[160];
        std::snprintf(text, sizeof text, "イメージサイズ： 横(%u) × 縦(%u) = 画素数 %u ピクセル", unsigned(info.width),
                      unsigned(info.height), unsigned(info.width) * unsigned(info.height));
        frame->SetMessageText(text);
    } else {
        frame->SetMessageText("");
    }
}

void Preview::OnProgressIkfile1(short percent) {
    if (m_pProgress == nullptr || m_pProgress->GetSafeHwnd() == nullptr) return;
    if (percent <= 1) m_pProgress->ShowWindow(SW_SHOW);
    if (percent >= 100) {
        m_pProgress->SetPos(percent);
        m_pProgress->ShowWindow(SW_HIDE);
        percent = 0;
    }
    m_pProgress->SendMessage(PBM_SETPOS, static_cast<WPARAM>(percent), 0);
}
