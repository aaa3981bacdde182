// The panes of the preview window (window type 33): the preview pane (Preview), which shows a
// delivered file page by page with its red-pen markup, and the file-attribute pane (Attrib). The
// observers write the public state below and then ask the pane to show itself; the controllers
// read it to enable their tools. Each setter only stores, each getter only returns.
#pragma once

#include <tarrow/IkControls.h>
#include <tarrow/PreviewSubjects.h>

#include <mfc/controls.h>
#include <mfc/htmlview.h>
#include <mfc/imagelist.h>
#include <mfc/listctrl.h>
#include <mfc/view.h>
#include <win32/types.h>

#include <map>
#include <string>
#include <vector>

// What both panes hold.
class PreviewPaneState {
public:
    // What the last show (or page turn) gave.
    enum PREVIEW_RESULT : int {
        NOT_SHOWN = -999,  // nothing shown yet
        SHOWN = 1,         // the page image, a PDF, the HTML rendering or the paper-file picture
        NOT_READY = 0,     // the controls are missing or did not take the image
        NOT_DISPLAYED = -1,
        NOT_IN_WORK_AREA = -2,  // the delivered file is not in the work area, and no paper file
        PAGE_MISSING = -3,
        PAGE_UNREADABLE = -4,  // empty or not an image
        NO_PDF_CONTROL = -5,
    };

    virtual ~PreviewPaneState() = default;

    virtual bool getModify() { return m_modify; }
    void setRasterFile(const std::string& path) { m_rasterFile = path; }
    const std::string& getRasterFile() const { return m_rasterFile; }
    void setVectorFile(const std::string& path) { m_vectorFile = path; }
    const std::string& getVectorFile() const { return m_vectorFile; }
    void setContextMenu(HMENU menu) { m_contextMenu = menu; }
    HMENU getContextMenu() const { return m_contextMenu; }
    void setMaxPage(long pages) { m_maxPage = pages; }
    long getMaxPage() const { return m_maxPage; }
    void setCurrentPage(long page) { m_currentPage = page; }
    long getCurrentPage() const { return m_currentPage; }
    void setExist(bool exist) { m_exist = exist; }
    bool getExist() const { return m_exist; }
    void setRealFileName(const std::string& name) { m_realFileName = name; }
    const std::string& getRealFileName() const { return m_realFileName; }
    void setVirtualFileFlg(bool on) { m_virtualFile = on; }
    bool getVirtualFileFlg() const { return m_virtualFile; }
    void setPaperFileFlg(bool on) { m_paperFile = on; }
    bool getPaperFileFlg() const { return m_paperFile; }

protected:
    std::string m_rasterFile;
    std::string m_vectorFile;
    HMENU m_contextMenu = nullptr;
    long m_currentPage = 1;
    long m_maxPage = 1;
    bool m_exist = false;
    bool m_modify = false;
    bool m_virtualFile = false;
    bool m_paperFile = false;
    std::string m_realFileName;
    PREVIEW_RESULT m_result = NOT_SHOWN;
};

// The file-attribute pane: the attribute list, the "検査 済" check box and the note edit.
class Attrib : public CView, public PreviewPaneState {
    DECLARE_DYNCREATE(Attrib)
public:
    enum { IDC_ATTRIB_LIST = 1120, IDC_INSPECTED = 1040, IDC_LABEL = 1152 };
    // The width of the list's name column as it starts; a longer name widens it.
    static const int kNameColumnWidth = 100;

    Attrib();
    ~Attrib() override;

    PREVIEW_RESULT getAttribResult() const { return m_result; }
    // Shows the state; the attribute pane has no image, so only the presence checks count.
    virtual PREVIEW_RESULT showView(double zoom);
    virtual PREVIEW_RESULT pageBack();
    virtual PREVIEW_RESULT pageNext();

    // The controls (made with the window).
    CListCtrl& getAttribList() { return m_list; }
    CButton& getInspectedCheck() { return m_inspected; }
    CEdit& getLabelEdit() { return m_label; }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);

protected:
    void OnDraw(CDC* pDC) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The pane's ground in the button-face colour: a control moved or hidden leaves nothing behind.
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    void layout(int cx, int cy);

    CListCtrl m_list;
    CButton m_inspected;
    CStatic m_caption;
    CEdit m_label;
    CFont m_font;
    int m_minWidth = 0;
    int m_minHeight = 0;
};

// The preview pane: the page image through the imaging kit's display control (a raster at fit
// or zoomed, or a metafile page) with its red-pen layer, a PDF through the PDF reader control,
// or the file's HTML rendering; a page counter and a progress bar below. The red-pen layer of a
// page is its annotation file, read with the page and written back by SaveVector.
class Preview : public CView, public PreviewPaneState, public RedBarSettings, public COleEventSink {
    DECLARE_DYNCREATE(Preview)
public:
    enum { IDC_IKDISP = 1184, IDC_IKFILE = 10001, IDC_IKCOMMON = 10002, IDC_PROGRESS = 1202, IDC_PDF = 10001,
           ID_HTML_PANE = 0xE900 };

    Preview();
    ~Preview() override;

    PREVIEW_RESULT getPreviewResult() const { return m_result; }
    void setShowXMLFlag(bool on) { m_showXml = on; }
    bool getShowXMLFlag() const { return m_showXml; }
    void setShowXMLPath(std::string path) { m_showXmlPath = std::move(path); }
    const std::string& getShowXMLPath() const { return m_showXmlPath; }
    void setDZoomState(bool on) { m_rangeZoom = on; }
    bool getDZoomState() const { return m_rangeZoom; }

    virtual PREVIEW_RESULT showView(double zoom);
    virtual bool showRelateList(bool show);
    virtual PREVIEW_RESULT pageBack();
    virtual PREVIEW_RESULT pageNext();
    // The red-pen tool bar on or off. Switched on without a font name the bar takes "ＭＳ 明朝",
    // 36, the four settings off, pen 255 and background 0xFFFFFF; switched off, the bar's
    // settings are written back into `info`.
    virtual bool showEditToolBar(bool on, REDBAR_INFO& info);
    bool getEditToolBar() const { return m_editBar; }
    // The page's red-pen layer kept in memory under its file's path.
    virtual bool StockVectorHandle();
    // Every red-pen layer held written to its file (aside, then renamed); a failure is logged
    // ("朱書き情報の保存に失敗しました。[%s]"), keeps "modified" set and the others are written.
    virtual bool SaveVector();
    // The red-pen files removed and the page given an empty layer.
    virtual bool ClearVector();
    virtual void setExtImage(HICON icon);
    HICON getExtImage() const { return m_extImage; }
    virtual bool dispZoom();
    virtual bool dispReduce();
    virtual bool dispAll();
    virtual bool dispMag();
    // Releases every image the pane holds (the client edition keeps the red-pen layers, released
    // by ClearVector and when the pane closes).
    bool freeImage();
    double getZoom() const;
    double getZoomMax() const { return m_zoomMax; }
    double getZoomMin() const { return m_zoomMin; }
    short getDispMode() const { return m_dispMode; }
    // The pointer file over the picture (the range-zoom or the display pointer), applied at once.
    void setCursorFile(const std::string& path);
    const std::string& getCursorFile() const { return m_cursorFile; }

    // RedBarSettings: the bar's current settings.
    bool readRedBarSettings(REDBAR_INFO& out) override;
    // COleEventSink: the controls' events.
    BOOL OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) override;

    CIkDisp* getDispCtrl() const { return m_pDisp; }
    CIkFile* getFileCtrl() const { return m_pFile; }
    CPdf* getPdfCtrl() const { return m_pPdf; }
    // A PDF shown by the PDF control turns its own pages: whether the page `step` pages on (1 or
    // -1) is one of the file's, and the turn itself (false, nothing turned, when it is not).
    bool canTurnPdfPage(int step) const;
    bool turnPdfPage(int step);
    CHtmlView* getHtmlView() const { return m_pHtml; }
    CStatic* getPageStatic() const { return m_pPage; }
    bool getSelecting() const { return m_selecting; }
    // The kit's handle of the red-pen layer kept for each file.
    const std::map<std::string, long>& getVectorHandles() const { return m_vectorHandles; }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void onMenuCancel();
    afx_msg void onMenuClipCopy();
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

protected:
    void OnDraw(CDC* pDC) override;
    virtual bool procDrawExtensionImage(CImageList* list);
    DECLARE_MESSAGE_MAP()

private:
    bool onCreateCtrls();
    bool initCtrls();
    PREVIEW_RESULT LoadImageFile(double zoom);
    PREVIEW_RESULT turnPage();
    void updatePageInfo();
    void setFileImage();
    void OnInitialUpdate_PDF();
    void destroyPdf();
    bool zoomBy(double factor, bool in);
    bool onDZoom(long a, long b, long c, long d);
    bool onLeftButtonUpImage(const CPoint& point);
    bool onRightButtonUpImage(const CPoint& point);
    bool clickZoom(const CPoint& point, bool in);
    void onPopUpImage();
    void OnMouseUpImageCtrl(short button, long x, long y);
    void OnMouseDownImageCtrl(short button);
    void OnMouseDownCtrl(short button, long x, long y);
    void OnMouseUpCtrl(short button, long x, long y);
    void OnMouseMoveIkdisp1();
    void OnProgressIkfile1(short percent);
    void frameOff();
    CRect pictureRect() const;
    // A converted drawing's base picture: its ".JPG" beside the metafile, else (with `blank`) a
    // blank page of 1000 x 1000.
    void setConvertedBase(bool blank);
    void releaseVectorHandles();

    CIkDisp* m_pDisp = nullptr;
    CPdf* m_pPdf = nullptr;
    CIkFile* m_pFile = nullptr;
    CIkCommon* m_pCommon = nullptr;
    CHtmlView* m_pHtml = nullptr;
    CStatic* m_pPage = nullptr;
    CProgressCtrl* m_pProgress = nullptr;
    std::map<std::string, long> m_vectorHandles;
    bool m_editBar = false;
    CFont* m_pFont = nullptr;
    int m_minWidth = 0;
    int m_minHeight = 0;
    short m_dispMode = 2;
    CPoint m_selStart{0, 0};
    CPoint m_selEnd{0, 0};
    bool m_selecting = false;
    CImageList* m_pNoImage = nullptr;
    CImageList* m_pVirtualImage = nullptr;
    CImageList* m_pPaperImage = nullptr;
    CImageList* m_pExtImage = nullptr;
    double m_zoomMax = 10.0;
    double m_zoomMin = 0.1;
    bool m_showXml = false;
    std::string m_showXmlPath;
    bool m_mouseDown = false;
    bool m_rangeZoom = false;
    double m_hScale = 1.0;
    double m_vScale = 1.0;
    REDBAR_INFO m_bar;  // the bar's settings when the display control is missing
    HICON m_extImage = nullptr;
    std::string m_cursorFile;
};
