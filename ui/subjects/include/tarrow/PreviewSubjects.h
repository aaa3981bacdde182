// The models of the preview window's panes (window type 33): the preview pane's and the
// file-attribute pane's. Both remember the object the user selected, the file shown for it (the
// object itself or a real file reached through its relations), the page shown with its image and
// red-pen files, the label and inspected flag, and the pane switches; the preview's also holds the
// red-pen editing state, the red-pen bar settings and the range-zoom switch. The twins share their
// state through PaneSubjectState and FilePaneState. User-interface thread only.
#pragma once

#include <fennix/Subject.h>

#include <string>
#include <vector>

class ViewNode;

// The settings of the preview's red-pen tool bar: the font, its size, bold, italic, underline and
// strike-out, and the two colours (Windows colour values). The seven numbers travel in this order.
struct REDBAR_INFO {
    std::string fontName;
    long fontSize = 0;
    long bold = 0;
    long italic = 0;
    long underline = 0;
    long strikeOut = 0;
    long penColor = 0;
    long backColor = 0;
};

// A pane whose red-pen tool bar the preview subject saves (the preview pane): the bar's current
// settings; false when it has none to give.
class RedBarSettings {
public:
    virtual ~RedBarSettings() = default;
    virtual bool readRedBarSettings(REDBAR_INFO& out) = 0;
};

// What the base subjects of both panes hold.
class PaneSubjectState {
public:
    virtual ~PaneSubjectState() = default;

    const std::string& getDisplayPath() const { return m_displayPath; }
    void setDisplayPath(const std::string& path) { m_displayPath = path; }
    // The red-pen file of the shown page (in the work area); empty until a real file is shown.
    const std::string& getRedPath() const { return m_redPath; }
    void setRedPath(const std::string& path) { m_redPath = path; }
    // The image file of the shown page; empty in the attribute pane.
    const std::string& getPageImagePath() const { return m_pageImagePath; }
    void setPageImagePath(const std::string& path) { m_pageImagePath = path; }
    bool getInspectedFlag() const { return m_inspected; }
    void setInspectedFlag(bool inspected) { m_inspected = inspected; }
    // 0 until something is shown.
    unsigned int getShownObjectID() const { return m_shownID; }
    void setShownObjectID(unsigned int id) { m_shownID = id; }

private:
    std::string m_displayPath;
    std::string m_redPath;
    std::string m_pageImagePath;
    bool m_inspected = false;
    unsigned int m_shownID = 0;
};

// What the file subjects of both panes add. Switch A and B are the pane's own (see each subject).
class FilePaneState {
public:
    virtual ~FilePaneState() = default;

    unsigned int getSelectedObjectID() const { return m_selectedID; }
    void setSelectedObjectID(unsigned int id) { m_selectedID = id; }
    const std::string& getLabel() const { return m_label; }
    void setLabel(const std::string& label) { m_label = label; }
    bool getSwitchA() const { return m_switchA; }
    void setSwitchA(bool on) { m_switchA = on; }
    bool getSwitchB() const { return m_switchB; }
    void setSwitchB(bool on) { m_switchB = on; }
    bool getRedPenMode() const { return m_redPenMode; }
    void setRedPenMode(bool on) { m_redPenMode = on; }
    bool getRedPenPending() const { return m_redPenPending; }
    void setRedPenPending(bool pending) { m_redPenPending = pending; }
    long getPageCount() const { return m_pageCount; }
    void setPageCount(long pages) { m_pageCount = pages; }
    // 1-based.
    long getCurrentPage() const { return m_currentPage; }
    void setCurrentPage(long page) { m_currentPage = page; }
    // The name part of the selected object's name.
    const std::string& getFileName() const { return m_fileName; }
    void setFileName(const std::string& name) { m_fileName = name; }
    // The view-tree node of the selected object (not owned); null until one is found.
    ViewNode* getViewNode() const { return m_viewNode; }
    void setViewNode(ViewNode* node) { m_viewNode = node; }
    // Set when the shown file is a management file with an HTML rendering.
    bool getHtmlPreview() const { return m_htmlPreview; }
    const std::string& getHtmlPreviewPath() const { return m_htmlPreviewPath; }
    void setHtmlPreview(bool on, const std::string& path) {
        m_htmlPreview = on;
        m_htmlPreviewPath = path;
    }
    // Whether each page of the shown file has a red-pen file, page 1 first.
    std::vector<bool>& getRedPenPresent() { return m_redPresent; }

protected:
    FilePaneState(bool switchA, bool switchB) : m_switchA(switchA), m_switchB(switchB) {}

private:
    unsigned int m_selectedID = 0;
    std::string m_label;
    bool m_switchA;
    bool m_switchB;
    bool m_redPenMode = false;
    bool m_redPenPending = false;
    long m_pageCount = 1;
    long m_currentPage = 1;
    std::string m_fileName;
    ViewNode* m_viewNode = nullptr;
    bool m_htmlPreview = false;
    std::string m_htmlPreviewPath;
    std::vector<bool> m_redPresent;
};

class AttribBaseSubject : public Subject, public PaneSubjectState {
public:
    ~AttribBaseSubject() override;

protected:
    explicit AttribBaseSubject(unsigned int productID);
};

class PreviewBaseSubject : public Subject, public PaneSubjectState {
public:
    ~PreviewBaseSubject() override;

protected:
    explicit PreviewBaseSubject(unsigned int productID);
};

// Switch A: the XML attributes are shown (initially on). Switch B: flipped by the related-list
// toggle and read by nobody (initially off).
class FileAttribSubject : public AttribBaseSubject, public FilePaneState {
public:
    explicit FileAttribSubject(unsigned int productID);
    ~FileAttribSubject() override;

    bool getXmlAttributeView() const { return getSwitchA(); }

protected:
    SubjectFilter* createFilter() override;
};

// Switch A: the related-file list is shown (initially off). Switch B: the XML-attribute pane is
// shown (initially on).
class FilePreviewSubject : public PreviewBaseSubject, public FilePaneState {
public:
    explicit FilePreviewSubject(unsigned int productID);
    ~FilePreviewSubject() override;

    bool getRelateListView() const { return getSwitchA(); }
    bool getXmlAttributeView() const { return getSwitchB(); }
    // Owned by the subject; its font name stays empty until one is read from the registry.
    REDBAR_INFO* getRedBarInfo() { return m_redBar; }
    bool getRangeZoom() const { return m_rangeZoom; }
    void setRangeZoom(bool on) { m_rangeZoom = on; }

protected:
    SubjectFilter* createFilter() override;

private:
    REDBAR_INFO* m_redBar;
    bool m_rangeZoom = false;
};
