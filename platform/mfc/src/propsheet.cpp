/*
 * Runs property sheets and wizards: the sheet is a dialog built from an empty template in memory,
 * and each page is a child dialog made when it is first activated. CreateSheet leads through
 * SheetDlgProc to InitSheet, which lays out tabs or wizard buttons around the largest page and
 * activates the start page. The sheet asks pages through PSN_ notifications, which
 * CPropertyPage::OnNotify turns into virtual calls; pages and callers reach the sheet through PSM_
 * messages, answered in DefWindowProc. m_pages, the tabs and m_nActive share one numbering, which
 * adding and removing pages must keep in step.
 */
#include <mfc/propsheet.h>
#include <mfc/olecontrol.h>
#include <mfc/winapp.h>

#include <win32/resource.h>
#include <win32/input.h>
#include <win32/tab.h>

#include "wndcreate.h"

#include <algorithm>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)
IMPLEMENT_DYNAMIC(CPropertySheetEx, CPropertySheet)
IMPLEMENT_DYNAMIC(CPropertyPageEx, CPropertyPage)

namespace {

// A page template turned into a child of the sheet: no frame, placed at 0, 0, hidden.
std::vector<WORD> childTemplate(LPCDLGTEMPLATE t) {
    rz::DialogTemplateInfo info;
    // An unreadable template gives an empty vector, which CreatePage treats as failure.
    if (!rz::readDialogTemplate(t, info) || info.bytes == 0) return {};
    // The byte count is rounded up to whole WORDs: 101 bytes need 51, the last half filled with
    // zero.
    std::vector<WORD> copy((info.bytes + 1) / 2, 0);
    std::memcpy(copy.data(), t, info.bytes);
    auto* bytes = reinterpret_cast<unsigned char*>(copy.data());
    // The two template formats differ in their headers. The extended one begins with version,
    // signature and help id and has the extended style before the style; the plain one begins with
    // the style. In both, x and y follow a two-byte item count, hence 18 and 10.
    size_t styleAt = info.extended ? 12 : 0, exStyleAt = info.extended ? 8 : 4, placeAt = info.extended ? 18 : 10;
    // Without WS_VISIBLE the page stays hidden until ActivatePage shows it. DS_CONTROL and
    // WS_EX_CONTROLPARENT let the sheet's Tab key handling go into the page's controls.
    DWORD style = (info.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE | WS_DISABLED |
                                  DS_MODALFRAME | DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) |
                  WS_CHILD | WS_TABSTOP | DS_CONTROL | DS_3DLOOK;
    DWORD exStyle = (info.exStyle & ~WS_EX_DLGMODALFRAME) | WS_EX_CONTROLPARENT;
    std::memcpy(bytes + styleAt, &style, 4);
    std::memcpy(bytes + exStyleAt, &exStyle, 4);
    const short zero[2] = {0, 0};
    // Four bytes cover both shorts, x and y.
    std::memcpy(bytes + placeAt, zero, 4);
    return copy;
}

CString loadString(UINT id) {
    CString s;
    // An id of 0 stands for no string and gives an empty one.
    if (id) s.LoadString(id);
    return s;
}

}  // namespace

// --- CPropertyPage ---

CPropertyPage::CPropertyPage() {
    CommonConstruct(nullptr, 0);
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) {
    CommonConstruct(MAKEINTRESOURCE(nIDTemplate), nIDCaption);
}

CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption) {
    CommonConstruct(lpszTemplateName, nIDCaption);
}

CPropertyPage::~CPropertyPage() = default;

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption) {
    CommonConstruct(MAKEINTRESOURCE(nIDTemplate), nIDCaption);
}

void CPropertyPage::Construct(LPCTSTR lpszTemplateName, UINT nIDCaption) {
    CommonConstruct(lpszTemplateName, nIDCaption);
}

void CPropertyPage::CommonConstruct(LPCTSTR lpszTemplateName, UINT nIDCaption) {
    std::memset(&m_psp, 0, sizeof m_psp);
    m_psp.dwSize = sizeof m_psp;
    // The pointer is stored, not the text, so a template given by name must stay valid as long as
    // the page uses it.
    m_psp.pszTemplate = lpszTemplateName;
    m_lpszTemplateName = lpszTemplateName;
    // Only a numeric template can double as the help id; a name leaves m_nIDHelp alone.
    if (lpszTemplateName && IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpszTemplateName));
    m_strCaption = loadString(nIDCaption);
    // Without a caption the flag stays off, and GetCaption falls back to the title in the
    // template.
    if (!m_strCaption.IsEmpty()) m_psp.dwFlags |= PSP_USETITLE;
    m_bFirstSetActive = TRUE;
}

// A template held in memory wins over one loaded from resources, but only with PSP_DLGINDIRECT
// set. phInst may be null when only the template is wanted, as in GetCaption.
LPCDLGTEMPLATE CPropertyPage::PageTemplate(HINSTANCE* phInst) const {
    if ((m_psp.dwFlags & PSP_DLGINDIRECT) && m_psp.pResource) {
        if (phInst) *phInst = m_psp.hInstance ? m_psp.hInstance : AfxGetResourceHandle();
        return m_psp.pResource;
    }
    return LoadTemplate(phInst);
}

// Looks in turn at the page's own caption, m_psp.pszTitle and the template's title, and returns an
// empty string if none can be had. The first two count only with PSP_USETITLE.
CString CPropertyPage::GetCaption() const {
    if (m_psp.dwFlags & PSP_USETITLE) {
        if (!m_strCaption.IsEmpty()) return m_strCaption;
        if (m_psp.pszTitle) return CString(m_psp.pszTitle);
    }
    rz::DialogTemplateInfo info;
    if (rz::readDialogTemplate(PageTemplate(nullptr), info)) return CString(info.title.c_str());
    return CString();
}

// Null until the page has a window, and also when the parent window has no CPropertySheet object.
CPropertySheet* CPropertyPage::GetParentSheet() const {
    CWnd* p = m_hWnd ? CWnd::FromHandlePermanent(::GetParent(m_hWnd)) : nullptr;
    return p && p->IsKindOf(RUNTIME_CLASS(CPropertySheet)) ? static_cast<CPropertySheet*>(p) : nullptr;
}

BOOL CPropertyPage::OnSetActive() {
    // The first activation follows straight on creation, where the dialog's initialisation fills
    // the controls. Later ones load them again from the members, which other pages may have
    // changed meanwhile.
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    // A failed validation returns FALSE here, which OnNotify reports as a refusal, so the page
    // stays active.
    return UpdateData(TRUE);
}

void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnApply() {
    // OnApply runs for both OK and Apply, so a page that overrides just OnOK is called for either
    // button.
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() {
    // A page that overrides just OnCancel is still called when the sheet is cancelled.
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel() {
    return TRUE;
}

LRESULT CPropertyPage::OnWizardBack() {
    return 0;
}

LRESULT CPropertyPage::OnWizardNext() {
    // In WizardStep 0 means the neighbouring page, -1 means stay, and any other value is the
    // template id of the page to go to. OnWizardBack follows the same rule.
    return 0;
}

BOOL CPropertyPage::OnWizardFinish() {
    return TRUE;
}

void CPropertyPage::SetModified(BOOL bChanged) {
    // The sheet keeps its list of changed pages by window handle, so before the page has a window
    // nothing is reported.
    if (HWND sheet = m_hWnd ? ::GetParent(m_hWnd) : nullptr)
        ::SendMessage(sheet, bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CPropertyPage::CancelToClose() {
    if (HWND sheet = m_hWnd ? ::GetParent(m_hWnd) : nullptr) ::SendMessage(sheet, PSM_CANCELTOCLOSE, 0, 0);
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam) {
    HWND sheet = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    return sheet ? ::SendMessage(sheet, PSM_QUERYSIBLINGS, wParam, lParam) : 0;
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg) {
    // the sheet runs the dialog keyboard for all its pages
    CWnd::PreTranslateMessage(pMsg);
    return FALSE;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // The base class comes first, so a handler of the page for the same notification takes
    // precedence over the virtual calls below.
    if (CDialog::OnNotify(wParam, lParam, pResult)) return TRUE;
    auto* n = reinterpret_cast<NMHDR*>(lParam);
    // Notifications from the page's own controls stop here; only the sheet and the page itself may
    // send the PSN_ codes.
    if (n->hwndFrom != m_hWnd && n->hwndFrom != ::GetParent(m_hWnd)) return FALSE;
    LRESULT r = 0;
    switch (n->code) {
    // The virtuals return TRUE for consent, but the codes have their own signs: PSN_SETACTIVE
    // refuses with -1, while PSN_KILLACTIVE, PSN_QUERYCANCEL and PSN_WIZFINISH refuse with TRUE.
    // Each case translates.
    case PSN_SETACTIVE: r = OnSetActive() ? 0 : -1; break;
    case PSN_KILLACTIVE: r = OnKillActive() ? FALSE : TRUE; break;
    // A refusal uses the value that makes ApplyPages stop without turning to this page.
    case PSN_APPLY: r = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE; break;
    case PSN_RESET: OnReset(); break;
    case PSN_QUERYCANCEL: r = OnQueryCancel() ? FALSE : TRUE; break;
    case PSN_WIZBACK: r = OnWizardBack(); break;
    case PSN_WIZNEXT: r = OnWizardNext(); break;
    case PSN_WIZFINISH: r = OnWizardFinish() ? FALSE : TRUE; break;
    case PSN_HELP: SendMessage(WM_COMMAND, IDHELP); break;
    default: return FALSE;
    }
    if (pResult) *pResult = r;
    return TRUE;
}

// --- CPropertySheet ---

CPropertySheet::CPropertySheet() {
    CommonConstruct(nullptr, 0);
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
    m_strCaption = loadString(nIDCaption);
    CommonConstruct(pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) {
    m_strCaption = pszCaption ? pszCaption : "";
    CommonConstruct(pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage, HBITMAP hbmWatermark,
                               HPALETTE hpalWatermark, HBITMAP hbmHeader) {
    m_strCaption = pszCaption ? pszCaption : "";
    CommonConstruct(pParentWnd, iSelectPage, hbmWatermark, hpalWatermark, hbmHeader);
}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
    m_strCaption = loadString(nIDCaption);
    CommonConstruct(pParentWnd, iSelectPage);
}

void CPropertySheet::Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) {
    m_strCaption = pszCaption ? pszCaption : "";
    CommonConstruct(pParentWnd, iSelectPage);
}

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage) {
    // Clears the whole header, so flags such as PSH_WIZARD have to be set after construction.
    // m_strCaption and m_pages are not touched.
    std::memset(&m_psh, 0, sizeof m_psh);
    m_psh.dwSize = sizeof m_psh;
    m_psh.dwFlags = PSH_PROPSHEETPAGE;
    m_psh.nStartPage = iSelectPage;
    m_pParentWnd = pParentWnd;
}

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage, HBITMAP hbmWatermark,
                                     HPALETTE hpalWatermark, HBITMAP hbmHeader) {
    CommonConstruct(pParentWnd, iSelectPage);
    // A null handle leaves its fields and flags as the plain version set them, so each picture or
    // palette can be given on its own.
    if (hbmWatermark) {
        m_psh.hbmWatermark = hbmWatermark;
        m_psh.dwFlags |= PSH_USEHBMWATERMARK | PSH_WATERMARK;
    }
    if (hpalWatermark) {
        m_psh.hplWatermark = hpalWatermark;
        m_psh.dwFlags |= PSH_USEHPLWATERMARK;
    }
    if (hbmHeader) {
        m_psh.hbmHeader = hbmHeader;
        m_psh.dwFlags |= PSH_USEHBMHEADER | PSH_HEADER;
    }
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    // A null page or one already in the sheet is ignored, which keeps one index for each page.
    if (!pPage || GetPageIndex(pPage) >= 0) return;
    // Only the pointer is kept and the sheet does not delete it, so the page object must live for
    // as long as it is in the sheet.
    m_pages.push_back(pPage);
    if (m_hWnd) AddTab(static_cast<int>(m_pages.size()) - 1);
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) return;
    CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
    if (m_hWnd) {
        if (nPage == m_nActive) {
            // The following page takes over, or the one before when the last is removed: of three
            // pages, removing active page 2 turns to page 1. With a single page other is -1 and no
            // page stays active.
            int other = nPage + 1 < GetPageCount() ? nPage + 1 : nPage - 1;
            if (other < 0 || !ActivatePage(other, FALSE)) m_nActive = -1;
        }
        // Done while the page still has its window, since m_changed is keyed by that handle.
        m_changed.erase(std::remove(m_changed.begin(), m_changed.end(), page->m_hWnd), m_changed.end());
        if (page->m_hWnd) page->DestroyWindow();
        if (m_tab.m_hWnd) m_tab.DeleteItem(nPage);
    }
    m_pages.erase(m_pages.begin() + nPage);
    // Pages behind the removed one move down by one. Removing active page 1 of three first
    // activates page 2, and this line then makes that index 1.
    if (m_nActive > nPage) --m_nActive;
    if (static_cast<int>(m_psh.nStartPage) > nPage) --m_psh.nStartPage;
}

int CPropertySheet::GetPageCount() const {
    return static_cast<int>(m_pages.size());
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
    auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

int CPropertySheet::GetActiveIndex() const {
    // Before the sheet has a window, or while no page is active, the start page stands in for the
    // active one.
    return m_hWnd && m_nActive >= 0 ? m_nActive : static_cast<int>(m_psh.nStartPage);
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(GetActiveIndex());
}

BOOL CPropertySheet::SetActivePage(int nPage) {
    return ActivatePage(nPage, TRUE);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) {
    return SetActivePage(GetPageIndex(pPage));
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    // Null in a wizard, which gets no tab control, and before the sheet has its window.
    return m_tab.m_hWnd ? const_cast<CTabCtrl*>(&m_tab) : nullptr;
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle) {
    // The caption is stored without the suffix PSH_PROPTITLE asks for; that is added only when the
    // window text is set, in CreateSheet or in PSM_SETTITLE.
    m_strCaption = lpszText ? lpszText : "";
    m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
    if (m_hWnd) ::SendMessage(m_hWnd, PSM_SETTITLE, nStyle, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(m_strCaption)));
}

void CPropertySheet::PressButton(int nButton) {
    if (m_hWnd) ::SendMessage(m_hWnd, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
}

void CPropertySheet::SetWizardMode() {
    m_psh.dwFlags |= PSH_WIZARD;
}

BOOL CPropertySheet::IsWizard() const {
    return (m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97 | PSH_WIZARD_LITE)) != 0;
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags) {
    // Nothing is remembered when there is no window, so the buttons have to be set while the sheet
    // exists, for instance when a page becomes active.
    if (m_hWnd) ::SendMessage(m_hWnd, PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(dwFlags));
}

void CPropertySheet::EndDialog(int nEndID) {
    EndSheet(nEndID);
}

// Turns dialog units into pixels by the sheet's own font, so it needs the sheet's window.
CSize CPropertySheet::SheetUnits(int cx, int cy) const {
    RECT r{0, 0, cx, cy};
    ::MapDialogRect(m_hWnd, &r);
    return CSize(r.right, r.bottom);
}

// Width and height are taken separately: pages of 200 x 100 and 150 x 180 give 200 x 180, so every
// readable page fits. Unreadable templates are left out.
CSize CPropertySheet::LargestPageSize() const {
    int cx = 0, cy = 0;
    for (CPropertyPage* page : m_pages) {
        rz::DialogTemplateInfo info;
        if (!rz::readDialogTemplate(page->PageTemplate(nullptr), info)) continue;
        cx = std::max(cx, static_cast<int>(info.cx));
        cy = std::max(cy, static_cast<int>(info.cy));
    }
    return SheetUnits(cx, cy);
}

void CPropertySheet::SizeSheet(const CSize& client) {
    // The size given is the client area; border and caption are added here before the window is
    // sized and centred.
    RECT r{0, 0, client.cx, client.cy};
    ::AdjustWindowRectEx(&r, GetStyle(), FALSE, GetExStyle());
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
}

CWnd* CPropertySheet::CreateSheetButton(UINT nID, LPCTSTR lpszText, const CRect& rect, BOOL bDefault) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (bDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    HWND h = ::CreateWindowEx(0, "Button", lpszText, style, rect.left, rect.top, rect.Width(), rect.Height(), m_hWnd,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), AfxGetInstanceHandle(), nullptr);
    if (!h) return nullptr;
    ::SendMessage(h, WM_SETFONT, ::SendMessage(m_hWnd, WM_GETFONT, 0, 0), FALSE);
    // The dialog is told the id as well, so that Enter presses this button when the focus is not
    // on another one.
    if (bDefault) ::SendMessage(m_hWnd, DM_SETDEFID, nID, 0);
    return CWnd::FromHandle(h);
}

void CPropertySheet::AddTab(int nPage) {
    if (m_tab.m_hWnd) m_tab.InsertItem(nPage, m_pages[static_cast<size_t>(nPage)]->GetCaption());
}

void CPropertySheet::CreateWizardControls(const CSize& pageSize) {
    const CSize margin = SheetUnits(7, 7), button = SheetUnits(50, 14), gap = SheetUnits(4, 4);
    const bool header = (m_psh.dwFlags & PSH_WIZARD97) != 0;
    m_nHeaderHeight = header ? SheetUnits(0, 36).cy : 0;
    const int width = pageSize.cx + 2 * margin.cx;
    const int pageTop = header ? m_nHeaderHeight + 2 + margin.cy : margin.cy;
    // With a header of 60, margins of 12 and a page 200 high, the page starts at 60 + 2 + 12 = 74
    // and the divider at 74 + 200 + 12 = 286. Without a header these are 12 and 224. GetPageRect
    // works back from the stored values.
    m_nBottomDivider = pageTop + pageSize.cy + margin.cy;
    auto divider = [&](UINT id, int y) {
        HWND h = ::CreateWindowEx(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, 0, y, width, 2, m_hWnd,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), AfxGetInstanceHandle(), nullptr);
        (void)h;
    };
    if (header) divider(ID_WIZTOPDIVIDER, m_nHeaderHeight);
    divider(ID_WIZBOTTOMDIVIDER, m_nBottomDivider);

    const bool help = (m_psh.dwFlags & PSH_HASHELP) != 0;
    const bool ownFinish = (m_psh.dwFlags & PSH_WIZARDHASFINISH) != 0;
    CSize client(width, m_nBottomDivider + 2 + margin.cy + button.cy + margin.cy);
    const int y = m_nBottomDivider + 2 + margin.cy;
    // placed from the right edge, made from the left: the tab order runs Back, Next, Cancel (a
    // dialog reactivated without a control to give the focus back to gives it to Next, not Cancel)
    int x = client.cx - margin.cx - button.cx;
    const int helpX = x;
    if (help) x -= button.cx + gap.cx;
    const int cancelX = x;
    x -= button.cx + gap.cx;
    const int ownFinishX = x;
    if (ownFinish) x -= button.cx + gap.cx;
    const int nextX = x;
    const int backX = x - button.cx;
    auto at = [&](int left) { return CRect(left, y, left + button.cx, y + button.cy); };
    CreateSheetButton(ID_WIZBACK, "< 戻る(&B)", at(backX));
    CreateSheetButton(ID_WIZNEXT, "次へ(&N) >", at(nextX), TRUE);
    if (!ownFinish) {
        // Finish takes Next's place when a page asks for it
        CWnd* finish = CreateSheetButton(ID_WIZFINISH, "完了", at(nextX));
        if (finish) finish->ShowWindow(SW_HIDE);
    } else {
        CreateSheetButton(ID_WIZFINISH, "完了", at(ownFinishX));
    }
    CreateSheetButton(IDCANCEL, "キャンセル", at(cancelX));
    if (help) CreateSheetButton(IDHELP, "ヘルプ", at(helpX));
    SizeSheet(client);
}

void CPropertySheet::SetWizButtons(DWORD dwFlags) {
    if (HWND back = ::GetDlgItem(m_hWnd, ID_WIZBACK)) ::EnableWindow(back, (dwFlags & PSWIZB_BACK) != 0);
    HWND next = ::GetDlgItem(m_hWnd, ID_WIZNEXT);
    HWND finish = ::GetDlgItem(m_hWnd, ID_WIZFINISH);
    // A disabled Finish also counts as asked for: it takes Next's place but stays grey, because
    // enabling it needs PSWIZB_FINISH itself.
    const bool finishAsked = (dwFlags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    // With a Finish button of its own the wizard keeps both in view, so only their enabled state
    // changes. Otherwise the two share one spot, just one is shown, and the default button changes
    // with it.
    if (m_psh.dwFlags & PSH_WIZARDHASFINISH) {
        if (next) ::EnableWindow(next, (dwFlags & PSWIZB_NEXT) != 0);
        if (finish) ::EnableWindow(finish, (dwFlags & PSWIZB_FINISH) != 0);
        return;
    }
    if (finishAsked) {
        if (next) ::ShowWindow(next, SW_HIDE);
        if (finish) {
            ::EnableWindow(finish, (dwFlags & PSWIZB_FINISH) != 0);
            ::ShowWindow(finish, SW_SHOW);
        }
        ::SendMessage(m_hWnd, DM_SETDEFID, ID_WIZFINISH, 0);
    } else {
        if (finish) ::ShowWindow(finish, SW_HIDE);
        if (next) {
            ::EnableWindow(next, (dwFlags & PSWIZB_NEXT) != 0);
            ::ShowWindow(next, SW_SHOW);
        }
        ::SendMessage(m_hWnd, DM_SETDEFID, ID_WIZNEXT, 0);
    }
}

// Sends the page the step and turns by direction unless the answer says otherwise: -1 stays here,
// and an answer of 130 goes to the page whose template id is 130.
void CPropertySheet::WizardStep(UINT code, int direction) {
    if (m_nActive < 0) return;
    LRESULT answer = NotifyPage(m_nActive, code);
    if (answer == -1) return;
    int target = m_nActive + direction;
    if (answer != 0) {
        // An id that matches no page leaves target at -1, and the wizard stays where it is. Pages
        // whose template has a name cannot be reached this way.
        target = -1;
        for (int i = 0; i < GetPageCount(); ++i) {
            LPCTSTR name = m_pages[static_cast<size_t>(i)]->m_psp.pszTemplate;
            if (name && IS_INTRESOURCE(name) && reinterpret_cast<ULONG_PTR>(name) == static_cast<ULONG_PTR>(answer)) {
                target = i;
                break;
            }
        }
    }
    if (target < 0 || target >= GetPageCount()) return;
    // Only a step forward asks the page with PSN_KILLACTIVE, so invalid input does not keep the
    // user from going back.
    ActivatePage(target, direction > 0);
}

void CPropertySheet::CreateSheetControls(const CSize& pageSize) {
    if (IsWizard()) {
        CreateWizardControls(pageSize);
        return;
    }
    const CSize margin = SheetUnits(7, 7), button = SheetUnits(50, 14), gap = SheetUnits(4, 4);
    m_tab.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), this, AFX_IDC_TAB_CONTROL);
    m_tab.SendMessage(WM_SETFONT, static_cast<WPARAM>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0)), FALSE);
    for (int i = 0; i < GetPageCount(); ++i) AddTab(i);
    RECT display{0, 0, pageSize.cx, pageSize.cy};
    // With TRUE the call works outwards: from the area the page needs to the size the tab control
    // must have around it.
    m_tab.AdjustRect(TRUE, &display);

    struct Button {
        UINT id;
        LPCTSTR text;
    };
    std::vector<Button> row{{IDOK, "OK"}, {IDCANCEL, "キャンセル"}};
    if (!(m_psh.dwFlags & PSH_NOAPPLYNOW)) row.push_back({ID_APPLY_NOW, "適用(&A)"});
    if (m_psh.dwFlags & PSH_HASHELP) row.push_back({IDHELP, "ヘルプ"});
    int n = static_cast<int>(row.size());
    // There is one gap fewer than there are buttons: three of 80 with gaps of 6 take 252. The tab
    // control is made at least that wide, so the row never sticks out on the left.
    int rowWidth = n * button.cx + (n - 1) * gap.cx;
    int tabWidth = std::max(static_cast<int>(display.right - display.left), rowWidth);
    int tabHeight = display.bottom - display.top;
    m_tab.MoveWindow(margin.cx, margin.cy, tabWidth, tabHeight, FALSE);

    CSize client(tabWidth + 2 * margin.cx, margin.cy + tabHeight + margin.cy + button.cy + margin.cy);
    int x = client.cx - margin.cx - rowWidth, y = margin.cy + tabHeight + margin.cy;
    for (const Button& b : row) {
        CWnd* w = CreateSheetButton(b.id, b.text, CRect(x, y, x + button.cx, y + button.cy), b.id == IDOK);
        // Apply stays grey until a page sends PSM_CHANGED.
        if (w && b.id == ID_APPLY_NOW) w->EnableWindow(FALSE);
        x += button.cx + gap.cx;
    }
    SizeSheet(client);
}

CRect CPropertySheet::GetPageRect() const {
    CRect r;
    // m_nBottomDivider is above 0 only once the wizard controls are laid out, so it tells whether
    // the stored heights can be used.
    if (IsWizard() && m_nBottomDivider > 0) {
        GetClientRect(&r);
        // While a page is being turned to, it is that page and not the still active one that
        // decides whether the header is hidden.
        int placing = m_nPlacing >= 0 ? m_nPlacing : m_nActive;
        CPropertyPage* page = GetPage(placing);
        // A page that hides the header gets the full width from the top edge down to the divider,
        // without margins.
        if (m_nHeaderHeight > 0 && page && (page->m_psp.dwFlags & PSP_HIDEHEADER))
            return CRect(0, 0, r.right, m_nBottomDivider);
        const CSize margin = SheetUnits(7, 7);
        int top = m_nHeaderHeight > 0 ? m_nHeaderHeight + 2 + margin.cy : margin.cy;
        return CRect(margin.cx, top, r.right - margin.cx, m_nBottomDivider - margin.cy);
    }
    if (!m_tab.m_hWnd) {
        GetClientRect(&r);
        return r;
    }
    m_tab.GetWindowRect(&r);
    ScreenToClient(&r);
    // With FALSE the call works inwards: from the tab control's rectangle to the area left for the
    // page.
    const_cast<CTabCtrl&>(m_tab).AdjustRect(FALSE, &r);
    return r;
}

BOOL CPropertySheet::CreatePage(int nPage) {
    CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
    // A page window is made once and then only hidden and shown, so its controls keep their
    // contents between turns.
    if (page->m_hWnd) return TRUE;
    HINSTANCE hInst = nullptr;
    LPCDLGTEMPLATE own = page->PageTemplate(&hInst);
    std::vector<WORD> t = childTemplate(own);
    if (t.empty()) return FALSE;
    // a control the template names by class id (a grid) needs its site, as in a dialog
    rz::afx::prepareControlSites(own);
    // Set again here because the page object may outlive its window and be used for another run of
    // the sheet.
    page->m_bFirstSetActive = TRUE;
    // a page made by a later turn leaves the focus where it was (on the tabs, say)
    HWND focus = m_nActive >= 0 ? ::GetFocus() : nullptr;
    // Ties the coming window to the page object while it is being created, so its first messages
    // already reach the page. The hook is taken off right after the call.
    rz::afx::hookWindowCreate(page);
    HWND h = ::CreateDialogIndirectParam(hInst, reinterpret_cast<LPCDLGTEMPLATE>(t.data()), m_hWnd, &AfxDlgProc,
                                         reinterpret_cast<LPARAM>(&page->m_psp));
    rz::afx::unhookWindowCreate();
    if (focus && ::IsWindow(focus)) ::SetFocus(focus);
    // A window that did not get attached to the page object counts as a failure too.
    if (!h || page->m_hWnd != h) return FALSE;
    // in the tab order the page's controls come right after the tabs
    if (m_tab.m_hWnd) ::SetWindowPos(h, m_tab.m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

// The order matters: the old page is asked, the new one is created, placed and asked, and only
// then does m_nActive change. A refusal on the way leaves the old page active. With bAskActive
// FALSE the old page is not asked, for callers that already did or do not need to.
BOOL CPropertySheet::ActivatePage(int nPage, BOOL bAskActive) {
    if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
    // Without a window there is nothing to turn, so the page is noted as the one InitSheet will
    // start with.
    if (!m_hWnd) {
        m_psh.nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
    // Holds m_nPlacing at the new page for GetPageRect during this call; the destructor sets it
    // back to -1 on every way out.
    struct Placing {
        int& slot;
        Placing(int& s, int n) : slot(s) { slot = n; }
        ~Placing() { slot = -1; }
    } placing(m_nPlacing, nPage);
    if (nPage == m_nActive) {
        // the same page again fits it to the current page area
        page->MoveWindow(GetPageRect());
        return TRUE;
    }
    if (bAskActive && !ActivePageLets()) return FALSE;
    if (!CreatePage(nPage)) return FALSE;
    page->MoveWindow(GetPageRect(), FALSE);
    if (NotifyPage(nPage, PSN_SETACTIVE) != 0) {
        // After a click the tab control already shows the refused tab, so its selection is set
        // back to the page that stays.
        if (m_tab.m_hWnd && m_nActive >= 0) m_tab.SetCurSel(m_nActive);
        return FALSE;
    }
    int old = m_nActive;
    m_nActive = nPage;
    // The new page is shown before the old one is hidden, so the page area is not bare in between.
    page->ShowWindow(SW_SHOW);
    if (CPropertyPage* before = GetPage(old); before && before != page && before->m_hWnd) before->ShowWindow(SW_HIDE);
    if (m_tab.m_hWnd && m_tab.GetCurSel() != nPage) m_tab.SetCurSel(nPage);
    return TRUE;
}

LRESULT CPropertySheet::NotifyPage(int nPage, UINT code, LPARAM lParam) {
    CPropertyPage* page = GetPage(nPage);
    // A page never visited has no window and answers 0, which the callers take as consent. Such
    // pages do not hold up OK or Cancel.
    if (!page || !page->m_hWnd) return 0;
    PSHNOTIFY n{{m_hWnd, 0, code}, lParam};
    return ::SendMessage(page->m_hWnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&n));
}

BOOL CPropertySheet::ActivePageLets() {
    // No active page counts as consent as well.
    return m_nActive < 0 || NotifyPage(m_nActive, PSN_KILLACTIVE) == 0;
}

// Pages apply in index order and the first refusal stops the run; those before it have already
// applied. bOK travels as the notification's lParam, so a page can tell OK from Apply.
BOOL CPropertySheet::ApplyPages(BOOL bOK) {
    for (int i = 0; i < GetPageCount(); ++i) {
        LRESULT r = NotifyPage(i, PSN_APPLY, bOK);
        if (r == PSNRET_INVALID) {
            // PSNRET_INVALID brings the refusing page to the front so the user can mend the input;
            // the other refusal leaves the current page showing.
            ActivatePage(i, FALSE);
            return FALSE;
        }
        if (r == PSNRET_INVALID_NOCHANGEPAGE) return FALSE;
    }
    // Reached only when no page refused, so after a partial apply the changed pages stay listed
    // and Apply stays as it was.
    m_changed.clear();
    if (HWND apply = ::GetDlgItem(m_hWnd, ID_APPLY_NOW)) ::EnableWindow(apply, FALSE);
    return TRUE;
}

void CPropertySheet::EndSheet(int nResult) {
    m_nModalResult = nResult;
    m_bContinueModal = FALSE;
    if (!m_hWnd) return;
    // A modeless sheet has no loop to close it, so it destroys its window itself.
    if (m_bModeless) {
        DestroyWindow();
        return;
    }
    ::PostMessage(m_hWnd, WM_NULL, 0, 0);  // the loop looks again
}

BOOL CPropertySheet::OnSheetButton(UINT nID) {
    switch (nID) {
    case ID_WIZBACK:
        // In a sheet with tabs the wizard commands are not taken, so they count as unhandled.
        if (!IsWizard()) return FALSE;
        WizardStep(PSN_WIZBACK, -1);
        return TRUE;
    case ID_WIZNEXT:
        if (!IsWizard()) return FALSE;
        WizardStep(PSN_WIZNEXT, 1);
        return TRUE;
    case ID_WIZFINISH:
        if (!IsWizard()) return FALSE;
        // Any answer other than 0 keeps the wizard open, with the page still active.
        if (m_nActive >= 0 && NotifyPage(m_nActive, PSN_WIZFINISH) != 0) return TRUE;
        EndSheet(ID_WIZFINISH);
        return TRUE;
    case IDOK:
        // The active page moves its input to its members first, and only then do the pages apply.
        // The sheet closes only if both succeed.
        if (ActivePageLets() && ApplyPages(TRUE)) EndSheet(IDOK);
        return TRUE;
    case IDCANCEL:
        // Only the active page can hold back a cancel. Once it agrees, each page with a window is
        // told to reset before the sheet ends.
        if (m_nActive >= 0 && NotifyPage(m_nActive, PSN_QUERYCANCEL) != 0) return TRUE;
        for (int i = 0; i < GetPageCount(); ++i) NotifyPage(i, PSN_RESET);
        EndSheet(IDCANCEL);
        return TRUE;
    case ID_APPLY_NOW:
        if (ActivePageLets()) ApplyPages(FALSE);
        return TRUE;
    case IDHELP: NotifyPage(m_nActive, PSN_HELP); return TRUE;
    default: return FALSE;
    }
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    // BN_CLICKED is 0, so a command without a notification code, as Enter and Escape produce,
    // passes too.
    if (HIWORD(wParam) != BN_CLICKED) return FALSE;
    HWND control = reinterpret_cast<HWND>(lParam);
    // A null control is let through, as PSM_PRESSBUTTON posts one when the button does not exist.
    // A click on a child of some other window is not the sheet's own.
    if (control && ::GetParent(control) != m_hWnd) return FALSE;
    return OnSheetButton(LOWORD(wParam));
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* n = reinterpret_cast<NMHDR*>(lParam);
    if (m_tab.m_hWnd && n->hwndFrom == m_tab.m_hWnd) {
        if (n->code == TCN_SELCHANGING) {
            // The tab control keeps its tab on TRUE, so the consent of the page is turned round.
            if (pResult) *pResult = ActivePageLets() ? FALSE : TRUE;
            return TRUE;
        }
        if (n->code == TCN_SELCHANGE) {
            // The old page agreed during TCN_SELCHANGING, so it is not asked a second time. If the
            // new page cannot be activated, the tab goes back.
            if (!ActivatePage(m_tab.GetCurSel(), FALSE) && m_nActive >= 0) m_tab.SetCurSel(m_nActive);
            if (pResult) *pResult = 0;
            return TRUE;
        }
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    bool key = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    bool mouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
    if (!key && !mouse) return FALSE;
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && (::GetKeyState(VK_CONTROL) & 0x8000) && m_tab.m_hWnd) {
        int n = GetPageCount();
        if (n > 1 && m_nActive >= 0) {
            // Going n - 1 steps forward is one step back and keeps the sum from turning negative:
            // with four pages, page 0 goes to (0 + 3) % 4 = 3.
            int step = (::GetKeyState(VK_SHIFT) & 0x8000) ? n - 1 : 1;
            SetActivePage((m_nActive + step) % n);
        }
        // The key is used up even when there is no other page to turn to.
        return TRUE;
    }
    return ::IsDialogMessage(m_hWnd, pMsg);
}

LRESULT CPropertySheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case PSM_SETCURSEL: return SetActivePage(static_cast<int>(wParam));
    case PSM_GETCURRENTPAGEHWND: {
        // Once EndSheet has cleared m_bContinueModal a modal sheet answers null, although its page
        // window may still be there.
        bool running = m_bModeless || m_bContinueModal;
        CPropertyPage* page = running ? GetPage(m_nActive) : nullptr;
        return reinterpret_cast<LRESULT>(page ? page->m_hWnd : nullptr);
    }
    case PSM_GETTABCONTROL: return reinterpret_cast<LRESULT>(m_tab.m_hWnd);
    case PSM_CHANGED: {
        HWND page = reinterpret_cast<HWND>(wParam);
        // A page is listed once however often it reports a change, so a single PSM_UNCHANGED takes
        // it off again.
        if (std::find(m_changed.begin(), m_changed.end(), page) == m_changed.end()) m_changed.push_back(page);
        if (HWND apply = ::GetDlgItem(m_hWnd, ID_APPLY_NOW)) ::EnableWindow(apply, TRUE);
        return 0;
    }
    case PSM_UNCHANGED:
        m_changed.erase(std::remove(m_changed.begin(), m_changed.end(), reinterpret_cast<HWND>(wParam)), m_changed.end());
        // Apply goes grey only when no other page still has changes.
        if (HWND apply = ::GetDlgItem(m_hWnd, ID_APPLY_NOW); apply && m_changed.empty()) ::EnableWindow(apply, FALSE);
        return 0;
    case PSM_SETWIZBUTTONS:
        if (IsWizard()) SetWizButtons(static_cast<DWORD>(lParam));
        return 0;
    case PSM_CANCELTOCLOSE:
        if (IsWizard()) {
            if (HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL)) ::SetWindowText(cancel, "閉じる");
            return 0;
        }
        // A wizard only renames Cancel, above. A sheet with tabs disables Cancel and lets OK act
        // as the closing button.
        if (HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL)) ::EnableWindow(cancel, FALSE);
        if (HWND ok = ::GetDlgItem(m_hWnd, IDOK)) ::SetWindowText(ok, "閉じる");
        return 0;
    case PSM_APPLY: return ActivePageLets() && ApplyPages(FALSE);
    case PSM_PRESSBUTTON: {
        // The order is that of the PSBTN_ values, which wParam uses as the index: 0 is Back, 3 is
        // OK, 6 is Help.
        static const UINT ids[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, ID_APPLY_NOW, IDCANCEL, IDHELP};
        if (wParam >= sizeof ids / sizeof ids[0]) return 0;
        UINT id = ids[wParam];
        HWND button = ::GetDlgItem(m_hWnd, static_cast<int>(id));
        // A greyed button cannot be pressed by message either. The press is posted, so the
        // caller's own handler ends before the page turns or the sheet closes.
        if (button && !::IsWindowEnabled(button)) return 0;
        ::PostMessage(m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return 0;
    }
    case PSM_SETTITLE: {
        std::string title = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        if (wParam & PSH_PROPTITLE) title += "のプロパティ";
        ::SetWindowText(m_hWnd, title.c_str());
        return 0;
    }
    case PSM_INDEXTOHWND: {
        CPropertyPage* page = GetPage(static_cast<int>(wParam));
        return reinterpret_cast<LRESULT>(page ? page->m_hWnd : nullptr);
    }
    case PSM_HWNDTOINDEX:
        for (int i = 0; i < GetPageCount(); ++i) {
            if (m_pages[static_cast<size_t>(i)]->m_hWnd == reinterpret_cast<HWND>(wParam)) return i;
        }
        return -1;
    case PSM_QUERYSIBLINGS:
        for (CPropertyPage* page : m_pages) {
            if (!page->m_hWnd) continue;
            // The first page with an answer other than 0 ends the round; later pages do not see
            // the query.
            if (LRESULT r = ::SendMessage(page->m_hWnd, PSM_QUERYSIBLINGS, wParam, lParam)) return r;
        }
        return 0;
    case WM_NCDESTROY: {
        LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        // What belonged to the window is cleared so the same sheet object can be opened again. The
        // pages and m_psh stay.
        m_nActive = -1;
        m_nHeaderHeight = 0;
        m_nBottomDivider = 0;
        m_changed.clear();
        return r;
    }
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

INT_PTR CPropertySheet::SheetDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    // The creation hook has already attached the sheet to this handle when WM_INITDIALOG arrives,
    // so the object is found by handle and needs no parameter.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd || !pWnd->IsKindOf(RUNTIME_CLASS(CPropertySheet))) return TRUE;
    return static_cast<CPropertySheet*>(pWnd)->InitSheet();
}

BOOL CPropertySheet::InitSheet() {
    CreateSheetControls(LargestPageSize());
    int start = static_cast<int>(m_psh.nStartPage);
    // A start page beyond the last falls back to the first.
    if (start >= GetPageCount()) start = 0;
    if (!ActivatePage(start, FALSE)) {
        // If the start page refuses or cannot be made, the others are tried in order until one
        // becomes active.
        for (int i = 0; i < GetPageCount() && m_nActive < 0; ++i) ActivatePage(i, FALSE);
    }
    // Called last, so an override finds the buttons, the tabs and the first page already there.
    return OnInitDialog();
}

BOOL CPropertySheet::OnInitDialog() {
    return TRUE;
}

BOOL CPropertySheet::CreateSheet(HWND hOwner, DWORD dwStyle, DWORD dwExStyle) {
    // A sheet needs at least one page and can have only one window at a time.
    if (m_pages.empty() || m_hWnd) return FALSE;
    std::string caption(static_cast<LPCTSTR>(m_strCaption));
    if (m_psh.dwFlags & PSH_PROPTITLE) caption += "のプロパティ";
    // the sheet speaks in the first page's font
    rz::DialogTemplateInfo first;
    // This font is used when the first page's template cannot be read or sets none.
    int points = 9;
    std::string face = "ＭＳ Ｐゴシック";
    if (rz::readDialogTemplate(m_pages.front()->PageTemplate(nullptr), first) && (first.style & DS_SETFONT)) {
        points = first.pointSize;
        face = first.face;
    }
    std::vector<WORD> t = rz::emptyDialogTemplate(dwStyle, caption, points, face);
    // WORDs 2 and 3 of a plain template are its extended style, low half first; the empty template
    // was made from the style alone. 0x00010001 is stored as 1 and 1.
    t[2] = static_cast<WORD>(dwExStyle & 0xFFFF);
    t[3] = static_cast<WORD>(dwExStyle >> 16);
    m_psh.hwndParent = hOwner;
    // Must come before the creation call, since WM_INITDIALOG and with it InitSheet run inside it
    // and activate the first page.
    m_nActive = -1;
    m_changed.clear();
    rz::afx::hookWindowCreate(this);
    HWND h = ::CreateDialogIndirectParam(AfxGetResourceHandle(), reinterpret_cast<LPCDLGTEMPLATE>(t.data()), hOwner,
                                         &SheetDlgProc, 0);
    rz::afx::unhookWindowCreate();
    return h != nullptr;
}

INT_PTR CPropertySheet::DoModal() {
    HWND hOwner = AfxModalOwner(m_pParentWnd);
    // EndSheet goes by this flag: FALSE makes it wake the modal loop instead of destroying the
    // window.
    m_bModeless = FALSE;
    return AfxDoModal(this, hOwner, m_bContinueModal, m_nModalResult, [&] {
        return CreateSheet(hOwner, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK,
                           WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT) != FALSE;
    });
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle) {
    if (pParentWnd) m_pParentWnd = pParentWnd;
    // A style of -1 asks for the default, which includes WS_VISIBLE. A caller's own style is used
    // as given, so it has to include that flag if the sheet is to show at once.
    if (dwStyle == static_cast<DWORD>(-1)) dwStyle = WS_SYSMENU | WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE;
    m_bModeless = TRUE;
    // No loop runs for a modeless sheet, so the modal flag and result are put back to their idle
    // values.
    m_bContinueModal = FALSE;
    m_nModalResult = -1;
    return CreateSheet(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, dwStyle, dwExStyle | WS_EX_CONTROLPARENT);
}

CPropertySheetEx::~CPropertySheetEx() = default;

CPropertyPageEx::CPropertyPageEx() = default;

CPropertyPageEx::CPropertyPageEx(UINT nIDTemplate, UINT nIDCaption, UINT nIDHeaderTitle, UINT nIDHeaderSubTitle)
    : CPropertyPage(nIDTemplate, nIDCaption) {
    m_strHeaderTitle = loadString(nIDHeaderTitle);
    m_strHeaderSubTitle = loadString(nIDHeaderSubTitle);
    // An id of 0 or a string that cannot be loaded leaves the text empty and its flag off,
    // separately for title and subtitle.
    if (!m_strHeaderTitle.IsEmpty()) m_psp.dwFlags |= PSP_USEHEADERTITLE;
    if (!m_strHeaderSubTitle.IsEmpty()) m_psp.dwFlags |= PSP_USEHEADERSUBTITLE;
}

CPropertyPageEx::~CPropertyPageEx() = default;
