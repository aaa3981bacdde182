// The page windows of the ordering-documents wizard (pages 10 to 16 of the reading sheet): each
// sets the sheet's buttons and header when it becomes active and offers the few operations its
// observer and controller use; the decisions lie with them. The drawing folder (template 218,
// grid 1090), the guideline choices (242 and 219, one tick at a time in list 1032), the
// construction information (243: grid 1083, the XML check list 1005), the destination (221) and
// the summary (222: Next takes Cancel's place as "完了").
#pragma once

#include <grid/VSFlexGrid.h>

#include <mfc/afx.h>
#include <mfc/checklistbox.h>
#include <mfc/combobox.h>
#include <mfc/imagelist.h>
#include <mfc/listctrl.h>
#include <mfc/olecontrol.h>
#include <mfc/propsheet.h>

#include <functional>
#include <vector>

class CMediaReadSheet;

class CDmDSelectPage : public CPropertyPageEx, public COleEventSink {
    DECLARE_DYNCREATE(CDmDSelectPage)
public:
    enum { IDD = 218 };
    typedef std::function<BOOL(UINT id, DISPID event, const std::vector<COleVariant>& args)> GridEvents;
    CDmDSelectPage();
    ~CDmDSelectPage() override;

    BOOL OnSetActive() override;
    void setGuidance(const char* text);
    // The work area (manager 7) holds a completed reading; false when asking it throws.
    // BrumeException without the work area.
    bool isMediaRead();
    // Where the grid's events go (the page's controller).
    void setGridEvents(GridEvents events) { m_gridEvents = std::move(events); }
    BOOL OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) override;

    CVSFlexGrid m_grid;  // 1090

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    GridEvents m_gridEvents;
};

// The two guideline pages: static `TextID` carries the page text, list 1032 one ticked line.
class CDmGuidelinePage : public CPropertyPageEx {
    DECLARE_DYNAMIC(CDmGuidelinePage)
public:
    CDmGuidelinePage(UINT templateID, UINT textID, const char* header);
    ~CDmGuidelinePage() override;

    void setPageText(const char* text);
    BOOL OnSetActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The selected line ticked (when it is not), every other one not.
    void OnSelchangeCheckList();

    CCheckListBox m_list;  // 1032

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    UINT m_textID;
    const char* m_header;
};

class CDmRSelectPage : public CDmGuidelinePage {
    DECLARE_DYNCREATE(CDmRSelectPage)
public:
    enum { IDD = 242 };
    CDmRSelectPage();
    ~CDmRSelectPage() override;
};

class CDmYSelectPage : public CDmGuidelinePage {
    DECLARE_DYNCREATE(CDmYSelectPage)
public:
    enum { IDD = 219 };
    CDmYSelectPage();
    ~CDmYSelectPage() override;
};

class CDmIndexPage : public CPropertyPageEx, public COleEventSink {
    DECLARE_DYNCREATE(CDmIndexPage)
public:
    enum { IDD = 243 };
    typedef std::function<BOOL(UINT id, DISPID event, const std::vector<COleVariant>& args)> GridEvents;
    CDmIndexPage();
    ~CDmIndexPage() override;
    // Where the grid's events go (the page's controller).
    void setGridEvents(GridEvents events) { m_gridEvents = std::move(events); }
    BOOL OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The grid 1083; null when the control is not a grid.
    CVSFlexGrid* getGrid();
    // List 1005 from the check log of the ordering documents (manager 18); false without the
    // log's category. BrumeException without manager 18.
    bool showXmlCheckResult();

    CVSFlexGrid m_grid;  // 1083
    CListCtrl m_checkList;  // 1005

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CImageList m_headerImages;
    GridEvents m_gridEvents;
};

// Page 14 (template 217): the 特記仕様書' source files in grid 1083, the move
// buttons 1131 and 1075, add 1066, remove 1067 and the message line 1094.
class CDmSpecSelectPage : public CPropertyPageEx, public COleEventSink {
    DECLARE_DYNCREATE(CDmSpecSelectPage)
public:
    enum { IDD = 217 };
    typedef std::function<BOOL(UINT id, DISPID event, const std::vector<COleVariant>& args)> GridEvents;
    CDmSpecSelectPage();
    ~CDmSpecSelectPage() override;

    BOOL OnSetActive() override;
    // The grid 1083; null when the control is not a grid.
    CVSFlexGrid* getGrid();
    // Where the grid's events go (the page's controller).
    void setGridEvents(GridEvents events) { m_gridEvents = std::move(events); }
    BOOL OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) override;

    CVSFlexGrid m_grid;  // 1083

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    GridEvents m_gridEvents;
};

class CDmCreateSelectPage : public CPropertyPageEx {
    DECLARE_DYNCREATE(CDmCreateSelectPage)
public:
    enum { IDD = 221 };
    CDmCreateSelectPage();
    ~CDmCreateSelectPage() override;

    BOOL OnSetActive() override;
    void setGuidance(const char* text);

    CComboBox m_mediaSize;  // 1075

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDmFinishPage : public CPropertyPageEx {
    DECLARE_DYNCREATE(CDmFinishPage)
public:
    enum { IDD = 222 };
    CDmFinishPage();
    ~CDmFinishPage() override;

    BOOL OnSetActive() override;
    // Next's own place, which the observer gives back when the page is left.
    const RECT& getNextRect() const { return m_nextRect; }

private:
    RECT m_nextRect{};
};
