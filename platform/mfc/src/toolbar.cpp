/*
 * Drives the native tool bar control at two levels. CToolBarCtrl forwards single calls as
 * messages, while CToolBar adds resource loading, layout and command updating on top of the same
 * kind of window. CToolBar keeps little beyond the sizes and the bitmap ID; buttons are read from
 * the control and written back through getButton and setButton, which also invert the enabled bit.
 * Loading has a fixed order: buttons, then sizes, then the bitmap. During idle updates
 * OnUpdateCmdUI gives each button to a CToolCmdUI, which changes it through SetButtonStyle.
 */
#include <mfc/frame.h>
#include <mfc/toolbar.h>
#include <mfc/winapp.h>
#include <win32/resource.h>

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)


// CToolBarCtrl.

CToolBarCtrl::CToolBarCtrl() = default;
CToolBarCtrl::~CToolBarCtrl() = default;

BOOL CToolBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("ToolbarWindow32", nullptr, dwStyle, rect, pParentWnd, nID);
}

namespace {
// Takes a const window so that the const getters can send too.
LRESULT send(const CWnd* w, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessage(w->m_hWnd, message, wParam, lParam);
}
}  // namespace

// The button is named by its command ID, not its position, as in the other state calls below. The
// flag travels in the low word of lParam.
BOOL CToolBarCtrl::EnableButton(int nID, BOOL bEnable) {
    return static_cast<BOOL>(send(this, TB_ENABLEBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bEnable, 0)));
}
BOOL CToolBarCtrl::CheckButton(int nID, BOOL bCheck) {
    return static_cast<BOOL>(send(this, TB_CHECKBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bCheck, 0)));
}
BOOL CToolBarCtrl::HideButton(int nID, BOOL bHide) {
    return static_cast<BOOL>(send(this, TB_HIDEBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bHide, 0)));
}
BOOL CToolBarCtrl::IsButtonEnabled(int nID) const {
    // Only an exact TRUE counts, so a reply of -1 reads as false, where a plain cast would pass it
    // on as nonzero.
    return send(this, TB_ISBUTTONENABLED, static_cast<WPARAM>(nID)) == TRUE;
}
BOOL CToolBarCtrl::IsButtonChecked(int nID) const {
    return send(this, TB_ISBUTTONCHECKED, static_cast<WPARAM>(nID)) == TRUE;
}
BOOL CToolBarCtrl::IsButtonHidden(int nID) const {
    return send(this, TB_ISBUTTONHIDDEN, static_cast<WPARAM>(nID)) == TRUE;
}
int CToolBarCtrl::GetState(int nID) const {
    return static_cast<int>(send(this, TB_GETSTATE, static_cast<WPARAM>(nID)));
}
BOOL CToolBarCtrl::SetState(int nID, UINT nState) {
    return static_cast<BOOL>(send(this, TB_SETSTATE, static_cast<WPARAM>(nID), MAKELPARAM(nState, 0)));
}
int CToolBarCtrl::GetButtonCount() const {
    return static_cast<int>(send(this, TB_BUTTONCOUNT));
}
// Takes a position, unlike the state calls above; to start from a command ID, go through
// CommandToIndex.
BOOL CToolBarCtrl::GetButton(int nIndex, LPTBBUTTON lpButton) const {
    return static_cast<BOOL>(send(this, TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpButton)));
}
BOOL CToolBarCtrl::AddButtons(int nNumButtons, LPCTBBUTTON lpButtons) {
    return static_cast<BOOL>(
        send(this, TB_ADDBUTTONS, static_cast<WPARAM>(nNumButtons), reinterpret_cast<LPARAM>(lpButtons)));
}
BOOL CToolBarCtrl::InsertButton(int nIndex, LPCTBBUTTON lpButton) {
    return static_cast<BOOL>(
        send(this, TB_INSERTBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpButton)));
}
BOOL CToolBarCtrl::DeleteButton(int nIndex) {
    return static_cast<BOOL>(send(this, TB_DELETEBUTTON, static_cast<WPARAM>(nIndex)));
}
// An unknown ID gives -1 from the control, which becomes the largest UINT here, so compare with
// static_cast<UINT>(-1) and not with a test for below zero.
UINT CToolBarCtrl::CommandToIndex(UINT nID) const {
    return static_cast<UINT>(send(this, TB_COMMANDTOINDEX, nID));
}
BOOL CToolBarCtrl::GetItemRect(int nIndex, LPRECT lpRect) const {
    return static_cast<BOOL>(send(this, TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}
BOOL CToolBarCtrl::SetButtonSize(SIZE size) {
    // Width and height are packed into 16 bits each, width in the low word. GetButtonSize returns
    // its pair in the same layout.
    return static_cast<BOOL>(send(this, TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy)));
}
DWORD CToolBarCtrl::GetButtonSize() const {
    return static_cast<DWORD>(send(this, TB_GETBUTTONSIZE));
}
BOOL CToolBarCtrl::SetBitmapSize(SIZE size) {
    return static_cast<BOOL>(send(this, TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy)));
}
BOOL CToolBarCtrl::SetButtonWidth(int cxMin, int cxMax) {
    return static_cast<BOOL>(send(this, TB_SETBUTTONWIDTH, 0, MAKELPARAM(cxMin, cxMax)));
}
BOOL CToolBarCtrl::GetButtonInfo(int nID, TBBUTTONINFO* ptbbi) const {
    // Success is the button's index, which may be 0, so failure has to be tested as -1. The caller
    // fills in cbSize and dwMask beforehand.
    return send(this, TB_GETBUTTONINFO, static_cast<WPARAM>(nID), reinterpret_cast<LPARAM>(ptbbi)) != -1;
}
BOOL CToolBarCtrl::SetButtonInfo(int nID, TBBUTTONINFO* ptbbi) {
    return send(this, TB_SETBUTTONINFO, static_cast<WPARAM>(nID), reinterpret_cast<LPARAM>(ptbbi)) == TRUE;
}
DWORD CToolBarCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(send(this, TB_GETEXTENDEDSTYLE));
}
DWORD CToolBarCtrl::SetExtendedStyle(DWORD dwExStyle) {
    return static_cast<DWORD>(send(this, TB_SETEXTENDEDSTYLE, 0, static_cast<LPARAM>(dwExStyle)));
}

// CToolBar.

namespace {
// A button's update request: the state goes to the button through its tool bar.
class CToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        auto* bar = static_cast<CToolBar*>(m_pOther);
        UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~TBBS_DISABLED;
        // A button disabled while held down would otherwise stay drawn as pressed.
        if (!bOn) style = (style | TBBS_DISABLED) & ~TBBS_PRESSED;
        bar->SetButtonStyle(static_cast<int>(m_nIndex), style);
    }
    // 1 means checked, 2 means indeterminate and any other value neither. Both bits are cleared
    // first so that they can't be set together.
    void SetCheck(int nCheck) override {
        auto* bar = static_cast<CToolBar*>(m_pOther);
        UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (nCheck == 1)
            style |= TBBS_CHECKED;
        else if (nCheck == 2)
            style |= TBBS_INDETERMINATE;
        // The check box style is added even for 0, so a button becomes a check button the first
        // time a handler calls SetCheck.
        bar->SetButtonStyle(static_cast<int>(m_nIndex), style | TBBS_CHECKBOX);
    }
    void SetText(LPCTSTR) override {}  // buttons keep their text
};
}  // namespace

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(pParentWnd, 0, dwStyle, RECT{0, 0, 0, 0}, nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, RECT, UINT nID) {
    if (!CreateBar("ToolbarWindow32", dwStyle, dwCtrlStyle, pParentWnd, nID)) return FALSE;
    SendMessage(TB_SETSTYLE, 0, static_cast<LPARAM>(dwCtrlStyle));
    // The control needs to know which TBBUTTON layout the program uses before the first button is
    // added.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // Applies the sizes stored so far, including those given to SetSizes before there was a
    // window.
    SetSizes(m_sizeButton, m_sizeImage);
    return TRUE;
}

// The handle is copied in at each call, so a reference kept from before the window was created is
// filled in by the next call.
CToolBarCtrl& CToolBar::GetToolBarCtrl() const {
    m_ctrl.m_hWnd = m_hWnd;  // a view of the same window, never in the handle map
    return m_ctrl;
}

// Without a window the sizes are only remembered, and CreateEx sends them later.
void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    if (!m_hWnd) return;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(sizeButton.cx, sizeButton.cy));
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    return LoadToolBar(MAKEINTRESOURCE(nIDResource));
}

// Accepts only numeric resource names; a string name returns FALSE. The buttons must be in place
// before LoadBitmap, which counts them to learn how many images the bitmap holds, and the image
// size must be set before the bitmap is added. An image of 16 by 15 gives buttons of 23 by 22.
BOOL CToolBar::LoadToolBar(LPCTSTR lpszResourceName) {
    if (!m_hWnd || !lpszResourceName || !IS_INTRESOURCE(lpszResourceName)) return FALSE;
    UINT id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpszResourceName));
    rz::ToolBarResource res;
    if (!rz::loadToolBarResource(AfxGetResourceHandle(), id, res)) return FALSE;
    if (!SetButtons(res.items.data(), static_cast<int>(res.items.size()))) return FALSE;
    // a button is its image plus the border MFC leaves around it
    SetSizes(SIZE{res.width + 7, res.height + 7}, SIZE{res.width, res.height});
    return LoadBitmap(lpszResourceName);
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}

BOOL CToolBar::LoadBitmap(LPCTSTR lpszResourceName) {
    if (!m_hWnd || !lpszResourceName || !IS_INTRESOURCE(lpszResourceName)) return FALSE;
    m_nIDBitmap = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpszResourceName));
    int images = 0;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        // Separators have no image: two buttons, a separator and one more button make 3 images.
        if (GetItemID(i) != ID_SEPARATOR) ++images;
    }
    // An instance with an ID tells the control to load the bitmap from the resources itself.
    TBADDBITMAP add{AfxGetResourceHandle(), m_nIDBitmap};
    SendMessage(TB_ADDBITMAP, static_cast<WPARAM>(images), reinterpret_cast<LPARAM>(&add));
    return TRUE;
}

// Replaces all buttons. Images are numbered in order and separators use up none, so for a button,
// a separator and a button the images are 0 and 1. This must match the order of pictures in the
// bitmap. A count of 0 just empties the bar.
BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    if (!m_hWnd || nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) return FALSE;
    while (SendMessage(TB_BUTTONCOUNT) > 0) SendMessage(TB_DELETEBUTTON, 0);
    bool flat = (SendMessage(TB_GETSTYLE) & TBSTYLE_FLAT) != 0;
    std::vector<TBBUTTON> buttons;
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        TBBUTTON b{};
        b.fsState = TBSTATE_ENABLED;
        b.idCommand = static_cast<int>(lpIDArray[i]);
        if (b.idCommand == ID_SEPARATOR) {
            b.fsStyle = TBSTYLE_SEP;
            // For a separator the control reads iBitmap as a width in pixels instead of an image
            // number.
            b.iBitmap = flat ? 6 : 8;  // a separator's width
        } else {
            b.fsStyle = TBSTYLE_BUTTON;
            b.iBitmap = image++;
        }
        buttons.push_back(b);
    }
    // The old buttons are gone by now, so an empty list is already a success and there is nothing
    // to send.
    if (buttons.empty()) return TRUE;
    return SendMessage(TB_ADDBUTTONS, buttons.size(), reinterpret_cast<LPARAM>(buttons.data())) ? TRUE : FALSE;
}

int CToolBar::GetCount() const {
    return static_cast<int>(::SendMessage(m_hWnd, TB_BUTTONCOUNT, 0, 0));
}

int CToolBar::CommandToIndex(UINT nIDFind) const {
    return static_cast<int>(::SendMessage(m_hWnd, TB_COMMANDTOINDEX, nIDFind, 0));
}

// Reads one button, with the enabled bit inverted so that it lines up with TBBS_DISABLED: an
// enabled button's state 4 becomes 0, and a disabled one's 0 becomes 4. Whatever is read here must
// go back through setButton, which inverts it again.
BOOL CToolBar::getButton(int nIndex, TBBUTTON& button) const {
    button = TBBUTTON{};
    if (!::SendMessage(m_hWnd, TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&button)))
        return FALSE;
    button.fsState ^= TBSTATE_ENABLED;  // MFC's view: the bit means disabled
    return TRUE;
}

// The first read serves as the index check; its contents are not used. Text is not in the mask, so
// a button keeps its text when its style changes.
void CToolBar::setButton(int nIndex, const TBBUTTON& button) {
    TBBUTTON now{};
    if (!::SendMessage(m_hWnd, TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&now))) return;
    TBBUTTON b = button;
    b.fsState ^= TBSTATE_ENABLED;
    TBBUTTONINFO info{};
    info.cbSize = sizeof info;
    // TBIF_BYINDEX makes the control take wParam as a position; without it the number would be
    // looked up as a command ID.
    info.dwMask = TBIF_BYINDEX | TBIF_COMMAND | TBIF_IMAGE | TBIF_STATE | TBIF_STYLE;
    info.idCommand = b.idCommand;
    info.iImage = b.iBitmap;
    info.fsState = b.fsState;
    info.fsStyle = b.fsStyle;
    ::SendMessage(m_hWnd, TB_SETBUTTONINFO, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info));
}

// Returns 0 for a bad index, the same value as a separator's ID, so 0 alone doesn't tell the two
// apart.
UINT CToolBar::GetItemID(int nIndex) const {
    TBBUTTON b;
    return getButton(nIndex, b) ? static_cast<UINT>(b.idCommand) : 0;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    if (!lpRect) return;
    // A button the control gives no rectangle for, such as a hidden one, comes back empty and so
    // contains no point.
    if (!::SendMessage(m_hWnd, TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)))
        *lpRect = RECT{0, 0, 0, 0};
}

UINT CToolBar::GetButtonStyle(int nIndex) const {
    TBBUTTON b;
    // The style goes in the low word and the state in the high word. A checked, enabled check
    // button has style 2 and state 5, which getButton turns into 1, so the result is 0x00010002.
    return getButton(nIndex, b) ? static_cast<UINT>(MAKELONG(b.fsStyle, b.fsState)) : 0;
}

// Reads the button first so that its command and image are carried over, then splits the value
// into the two words GetButtonStyle joined.
void CToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
    TBBUTTON b;
    if (!getButton(nIndex, b)) return;
    b.fsStyle = static_cast<BYTE>(LOWORD(nStyle));
    b.fsState = static_cast<BYTE>(HIWORD(nStyle));
    setButton(nIndex, b);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const {
    TBBUTTON b;
    if (!getButton(nIndex, b)) {
        nID = nStyle = 0;
        iImage = 0;
        return;
    }
    nID = static_cast<UINT>(b.idCommand);
    nStyle = static_cast<UINT>(MAKELONG(b.fsStyle, b.fsState));
    iImage = b.iBitmap;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage) {
    TBBUTTON b;
    if (!getButton(nIndex, b)) return;
    b.idCommand = static_cast<int>(nID);
    b.fsStyle = static_cast<BYTE>(LOWORD(nStyle));
    b.fsState = static_cast<BYTE>(HIWORD(nStyle));
    b.iBitmap = iImage;
    setButton(nIndex, b);
}

// Null sets an empty text. The index is checked here, and the string lives until the message
// returns.
BOOL CToolBar::SetButtonText(int nIndex, LPCTSTR lpszText) {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    CString text = lpszText ? lpszText : "";
    TBBUTTONINFO info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_BYINDEX | TBIF_TEXT;
    info.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(text));
    return SendMessage(TB_SETBUTTONINFO, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info)) == TRUE;
}

// The buffer starts as zeros, so a call that fills in nothing gives an empty string.
void CToolBar::GetButtonText(int nIndex, CString& rString) const {
    char buf[1024] = {0};
    TBBUTTONINFO info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_BYINDEX | TBIF_TEXT;
    info.pszText = buf;
    info.cchText = sizeof buf;
    ::SendMessage(m_hWnd, TB_GETBUTTONINFO, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info));
    rString = buf;
}

CString CToolBar::GetButtonText(int nIndex) const {
    CString s;
    GetButtonText(nIndex, s);
    return s;
}

// Separators are passed over, as they have no command. Each button is read afresh, so a command ID
// changed by an earlier handler is seen.
void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        TBBUTTON b;
        if (!getButton(static_cast<int>(state.m_nIndex), b) || (b.fsStyle & TBSTYLE_SEP)) continue;
        state.m_nID = static_cast<UINT>(b.idCommand);
        // the tool bar's own update handlers first, then the frame's routing
        if (CWnd::OnCmdMsg(state.m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr)) continue;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

// Takes the furthest right and bottom edges over all buttons, which covers wrapped rows as well.
// Three buttons of 23 by 22 starting at 0 give 69 by 26, and a horizontal stretch then makes the
// width 32767.
CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    CSize size(0, 0);
    for (int i = 0, n = GetCount(); i < n; ++i) {
        RECT r{0, 0, 0, 0};
        // A button without a rectangle takes no part in the size.
        if (!::SendMessage(m_hWnd, TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r))) continue;
        size.cx = std::max<LONG>(size.cx, r.right);
        size.cy = std::max<LONG>(size.cy, r.bottom);
    }
    // the bar's border above and below its buttons
    size.cy += 4;
    if (bStretch) (bHorz ? size.cx : size.cy) = 32767;
    return size;
}
