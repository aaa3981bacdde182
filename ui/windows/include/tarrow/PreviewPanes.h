// The panes of the preview window (window type 33): the preview pane (Preview), which shows a
// delivered file page by page with its red-pen markup, and the file-attribute pane (Attrib). The
// observers write the public state below and then ask the pane to show itself; the controllers
// read it to enable their tools. Each setter only stores, each getter only returns.
#pragma once

#include <tarrow/PreviewSubjects.h>

#include <mfc/controls.h>
#include <mfc/listctrl.h>
#include <mfc/view.h>
#include <win32/types.h>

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
    // The checks every show makes before it draws: a paper file without its file shows its
    // picture, a file outside the work area nothing; then the page image must be a readable
    // picture (PNG, JPEG, TIFF, BMP or enhanced metafile) or a PDF. Failures are logged.
    PREVIEW_RESULT checkPage(bool htmlShown) const;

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
    enum { IDC_ATTRIB_LIST = 1041, IDC_INSPECTED = 1040, IDC_LABEL = 1152 };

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
    DECLARE_MESSAGE_MAP()

private:
    void layout(int cx, int cy);

    CListCtrl m_list;
    CButton m_inspected;
    CStatic m_caption;
    CEdit m_label;
};

// The preview pane. Its red-pen bar settings live in the imaging control's annotation object;
// without a control they are kept here.
class Preview : public CView, public PreviewPaneState, public RedBarSettings {
    DECLARE_DYNCREATE(Preview)
public:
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
    virtual PREVIEW_RESULT pageBack();
    virtual PREVIEW_RESULT pageNext();
    // The red-pen tool bar on or off. Switched on without a font name the bar takes "ＭＳ 明朝",
    // 36, the four settings off, pen 255 and background 0xFFFFFF; switched off, the bar's
    // settings are written back into `info`. False without the pane's window.
    virtual bool showEditToolBar(bool on, REDBAR_INFO& info);
    bool getEditToolBar() const { return m_editBar; }
    // The strokes not saved are let go before another page or file is handed over (the save
    // question was asked before).
    virtual bool StockVectorHandle();
    // The page's red-pen file (an SVG subset: one polyline per stroke, in the pen's colour)
    // written aside and renamed over the old one; false, with "modified" kept and the failure
    // logged, when it cannot be written.
    virtual bool SaveVector();
    // The page's strokes and red-pen file removed.
    virtual bool ClearVector();
    virtual void setExtImage(HICON icon) { m_extImage = icon; }
    HICON getExtImage() const { return m_extImage; }
    virtual bool dispZoom();
    virtual bool dispReduce();
    virtual bool dispAll();
    virtual bool dispMag();
    double getZoom() const { return m_zoom; }
    // The cursor file the range-zoom state chose (the application's "res" folder).
    void setCursorFile(const std::string& path) { m_cursorFile = path; }
    const std::string& getCursorFile() const { return m_cursorFile; }

    // RedBarSettings: the bar's current settings.
    bool readRedBarSettings(REDBAR_INFO& out) override;

    // The pen strokes drawn on the page since it was shown or saved, in page-image pixels.
    const std::vector<std::vector<POINT>>& getStrokes() const { return m_strokes; }
    // While the red-pen bar is on, a drag with the left button draws a stroke.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnDraw(CDC* pDC) override;

private:
    bool m_showXml = false;
    std::string m_showXmlPath;
    bool m_rangeZoom = false;
    bool m_editBar = false;
    REDBAR_INFO m_bar;
    HICON m_extImage = nullptr;
    double m_zoom = 1.0;
    std::string m_cursorFile;
    std::vector<std::vector<POINT>> m_strokes;
    bool m_drawing = false;
};
