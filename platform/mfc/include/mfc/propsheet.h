// Property sheets and pages. A sheet is a dialog that holds a tab control (AFX_IDC_TAB_CONTROL),
// the button row (OK, Cancel, Apply unless PSH_NOAPPLYNOW, Help with PSH_HASHELP) and one page
// window at a time. A page is a dialog from its own template, created as a child of the sheet
// the first time it becomes active (so what a page sets up in OnInitDialog follows the user's
// path), sized to the largest page template, and kept until the sheet goes.
//
// Activating a page asks the active one first (PSN_KILLACTIVE → OnKillActive) and then tells the
// new one (PSN_SETACTIVE → OnSetActive; FALSE keeps the old page). OK asks the active page, then
// applies every created page (PSN_APPLY → OnApply → OnOK) and ends with IDOK; Cancel asks the
// active page (OnQueryCancel), resets every created page (OnReset → OnCancel) and ends with
// IDCANCEL. DoModal runs on the platform's modal loop as CDialog does; Create makes a modeless
// sheet that destroys itself when OK or Cancel ends it.
//
// Wizard mode (PSH_WIZARD, PSH_WIZARD97 or PSH_WIZARD_LITE in m_psh.dwFlags, or SetWizardMode):
// no tabs; Back, Next, Finish (in Next's place unless PSH_WIZARDHASFINISH) and Cancel under a
// divider (ID_WIZBOTTOMDIVIDER). A Wizard97 sheet keeps a white header band above its top divider
// (ID_WIZTOPDIVIDER) over every page but those with PSP_HIDEHEADER, which fill the band too.
// Back and Next ask the page (PSN_WIZBACK, PSN_WIZNEXT: 0 the neighbouring page, -1 stay, a
// template id that page); Finish asks PSN_WIZFINISH and ends with ID_WIZFINISH. PSM_SETWIZBUTTONS
// enables Back and Next and swaps Next for Finish; CancelToClose names Cancel "閉じる".
//
// A sheet of another layout overrides the protected virtuals: CreateSheetControls (which
// controls exist and how big the sheet is), GetPageRect (where pages go) and OnSheetButton (what
// a button of the row does); the page's wizard notifications are here.
#pragma once

#include <mfc/collections.h>
#include <mfc/dialog.h>
#include <mfc/tabctrl.h>
#include <win32/prsht.h>

#include <vector>

// The ids of the sheet's standard controls.
#define AFX_IDC_TAB_CONTROL 0x3020
#define ID_APPLY_NOW 0x3021
#define ID_WIZBACK 0x3023
#define ID_WIZNEXT 0x3024
#define ID_WIZFINISH 0x3025
#define ID_WIZBOTTOMDIVIDER 0x3026
#define ID_WIZTOPDIVIDER 0x3027

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);
    ~CPropertyPage() override;

    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);
    void Construct(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);

    // Sheet notifications, as the page's owner may override them.
    virtual BOOL OnSetActive();   // not the first time: UpdateData(FALSE)
    virtual BOOL OnKillActive();  // UpdateData(TRUE)
    void OnOK() override;         // what OnApply keeps (nothing here)
    void OnCancel() override;     // what OnReset drops (nothing here)
    virtual BOOL OnApply();       // OnOK, TRUE
    virtual void OnReset();       // OnCancel
    virtual BOOL OnQueryCancel();  // TRUE lets the sheet cancel
    // Wizard steps: 0 goes to the neighbouring page, -1 stays, a template id goes to that page.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    virtual BOOL OnWizardFinish();

    // Apply becomes available (TRUE) or not, as far as this page is concerned.
    void SetModified(BOOL bChanged = TRUE);
    void CancelToClose();
    // Sends PSM_QUERYSIBLINGS to the sheet: the first page that answers non-zero gives the answer.
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The tab text: the caption string, else the template's caption.
    CString GetCaption() const;

    PROPSHEETPAGE m_psp;
    CString m_strCaption;
    CString m_strHeaderTitle;
    CString m_strHeaderSubTitle;
    BOOL m_bFirstSetActive = TRUE;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The sheet that holds the page window; null when it is not in one.
    CPropertySheet* GetParentSheet() const;
    void CommonConstruct(LPCTSTR lpszTemplateName, UINT nIDCaption);

private:
    friend class CPropertySheet;
    // The template with the page's own module; null when it cannot be found.
    LPCDLGTEMPLATE PageTemplate(HINSTANCE* phInst) const;
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage, HBITMAP hbmWatermark,
                   HPALETTE hpalWatermark = nullptr, HBITMAP hbmHeader = nullptr);
    ~CPropertySheet() override;

    void Construct(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    void Construct(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // IDOK or IDCANCEL (or what EndDialog gave); -1 without pages or when the sheet cannot be made.
    virtual INT_PTR DoModal();
    // Modeless; dwStyle (DWORD)-1 is the default popup style, visible.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1), DWORD dwExStyle = 0);
    // After the controls and the start page exist. TRUE.
    virtual BOOL OnInitDialog();
    void EndDialog(int nEndID);

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;  // -1 when not in the sheet
    // The active page; before the sheet exists, the page it will open on.
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Asks the active page to go, then makes the page active (creating its window the first
    // time). Before the sheet exists it chooses the page it opens on.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    // Null when the sheet has no tab control.
    CTabCtrl* GetTabControl() const;
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    void PressButton(int nButton);
    // Wizard mode; before the sheet is made.
    void SetWizardMode();
    BOOL IsWizard() const;
    // PSWIZB_ flags, as PSM_SETWIZBUTTONS.
    void SetWizardButtons(DWORD dwFlags);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The sheet's own messages (PSM_*) when the message map leaves them.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    PROPSHEETHEADER m_psh;

protected:
    void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
    void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage, HBITMAP hbmWatermark, HPALETTE hpalWatermark,
                         HBITMAP hbmHeader);

    // Makes the controls around the pages and sizes the sheet for pages of pageSize pixels: the
    // tab control with a tab per page and the button row (a wizard: dividers and its buttons).
    virtual void CreateSheetControls(const CSize& pageSize);
    // Where the pages go, in the sheet's client coordinates: the tab control's display area (a
    // wizard: below the header band, or over it for a page with PSP_HIDEHEADER).
    virtual CRect GetPageRect() const;
    // What a button of the row does (IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP); FALSE for ids it
    // does not know.
    virtual BOOL OnSheetButton(UINT nID);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Sends a notification to a created page; 0 for a page without a window.
    LRESULT NotifyPage(int nPage, UINT code, LPARAM lParam = 0);
    // PSN_KILLACTIVE to the active page: FALSE when it wants to stay.
    BOOL ActivePageLets();
    // PSN_APPLY to every created page; FALSE (the failing page shown as it asks) when one refuses.
    BOOL ApplyPages(BOOL bOK);
    // Ends the sheet with the result: the modal loop stops, a modeless sheet is destroyed.
    void EndSheet(int nResult);
    // One button of the row in sheet client pixels.
    CWnd* CreateSheetButton(UINT nID, LPCTSTR lpszText, const CRect& rect, BOOL bDefault = FALSE);
    // Dialog units of the sheet to pixels.
    CSize SheetUnits(int cx, int cy) const;
    // The largest page template in pixels.
    CSize LargestPageSize() const;
    // Sets the sheet's client size and centres it over its owner (or the work area).
    void SizeSheet(const CSize& client);

    std::vector<CPropertyPage*> m_pages;
    CString m_strCaption;
    CWnd* m_pParentWnd = nullptr;
    BOOL m_bModeless = FALSE;
    int m_nModalResult = -1;
    BOOL m_bContinueModal = FALSE;
    int m_nActive = -1;
    CTabCtrl m_tab;

    // Makes the page active: asks the active page first when bAskActive, creates the page's window
    // the first time, fits it to GetPageRect and shows it unless its PSN_SETACTIVE refuses.
    BOOL ActivatePage(int nPage, BOOL bAskActive);
    // The page's window as a child of the sheet (once); FALSE when its template cannot be had.
    BOOL CreatePage(int nPage);

private:
    static INT_PTR SheetDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL CreateSheet(HWND hOwner, DWORD dwStyle, DWORD dwExStyle);
    BOOL InitSheet();
    void AddTab(int nPage);
    void CreateWizardControls(const CSize& pageSize);
    // Back (-1) or Next (+1) as the active page answers the notification.
    void WizardStep(UINT code, int direction);
    void SetWizButtons(DWORD dwFlags);
    std::vector<HWND> m_changed;  // pages that asked for Apply
    int m_nPlacing = -1;          // the page GetPageRect places
    int m_nHeaderHeight = 0;      // a Wizard97 sheet's header band
    int m_nBottomDivider = 0;     // a wizard's lower divider, in client pixels
};

// The names that derived classes use for a sheet and a page with the header of a wizard.
class CPropertySheetEx : public CPropertySheet {
    DECLARE_DYNAMIC(CPropertySheetEx)
public:
    using CPropertySheet::CPropertySheet;
    ~CPropertySheetEx() override;
};

class CPropertyPageEx : public CPropertyPage {
    DECLARE_DYNAMIC(CPropertyPageEx)
public:
    CPropertyPageEx();
    // The header texts come from string resources (0: none).
    explicit CPropertyPageEx(UINT nIDTemplate, UINT nIDCaption = 0, UINT nIDHeaderTitle = 0,
                             UINT nIDHeaderSubTitle = 0);
    ~CPropertyPageEx() override;
};
