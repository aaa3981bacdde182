/*
 * Draws a list box whose rows each carry a check box, and keeps each row's check and enabled state
 * in m_checks, which runs parallel to the list's items. WindowProc keeps the two in step by acting
 * on the add, insert, delete and reset messages once the base class has handled them. Mouse and
 * space-key input go through flip, which changes the state, and then tellCheckChange, which
 * notifies the parent. DrawItem reads the state back at paint time, so a setter only has to store
 * it and invalidate the row.
 */
#include <mfc/checklistbox.h>

#include <win32/input.h>
#include <win32/listbox.h>
#include <win32/ownerdraw.h>
#include <win32/wingdi.h>

#include <string>

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

BEGIN_MESSAGE_MAP(CCheckListBox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {
// OnLButtonDown's hit test and DrawItem's layout share this width, so the clickable column and the
// drawn one stay the same.
const int kBoxWidth = 16;  // the check box's column at the left of each row
}

CCheckListBox::CCheckListBox() = default;
CCheckListBox::~CCheckListBox() = default;

BOOL CCheckListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // DrawItem paints rows of one height, so the variable style gives way to the fixed one.
    // LBS_HASSTRINGS makes the list keep the text that DrawItem fetches with GetText.
    dwStyle = (dwStyle & ~static_cast<DWORD>(LBS_OWNERDRAWVARIABLE)) | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
    return CListBox::Create(dwStyle, rect, pParentWnd, nID);
}

void CCheckListBox::SetCheckStyle(UINT nStyle) {
    if (nStyle == BS_CHECKBOX || nStyle == BS_AUTOCHECKBOX || nStyle == BS_3STATE || nStyle == BS_AUTO3STATE)
        m_nStyle = nStyle;
}

void CCheckListBox::SetCheck(int nIndex, int nCheck) {
    if (!valid(nIndex) || nCheck < 0 || nCheck > 2) return;
    // State 2, the undetermined one, exists only in the three-state styles; under the others the
    // request changes nothing.
    if (nCheck == 2 && m_nStyle != BS_3STATE && m_nStyle != BS_AUTO3STATE) return;
    m_checks[static_cast<size_t>(nIndex)].state = nCheck;
    CRect row;
    if (GetItemRect(nIndex, &row) != LB_ERR) InvalidateRect(&row);
}

int CCheckListBox::GetCheck(int nIndex) const {
    // -1 tells an invalid index from an unchecked row, which is 0.
    return valid(nIndex) ? m_checks[static_cast<size_t>(nIndex)].state : -1;
}

void CCheckListBox::Enable(int nIndex, BOOL bEnabled) {
    if (!valid(nIndex)) return;
    m_checks[static_cast<size_t>(nIndex)].enabled = bEnabled != FALSE;
    CRect row;
    if (GetItemRect(nIndex, &row) != LB_ERR) InvalidateRect(&row);
}

BOOL CCheckListBox::IsEnabled(int nIndex) const {
    return valid(nIndex) && m_checks[static_cast<size_t>(nIndex)].enabled;
}

LRESULT CCheckListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class goes first because its result is the index the new row got. In a sorted list
    // holding "a" and "c", adding "b" gives 1, so a fresh Check goes in at 1 and the state of "c"
    // moves to 2.
    LRESULT result = CListBox::WindowProc(message, wParam, lParam);
    // the checks follow the items: an added one lands where the list put it
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
        // A negative result means the list refused the item. An index equal to the size is
        // allowed, as it appends.
        if (result >= 0 && static_cast<size_t>(result) <= m_checks.size())
            m_checks.insert(m_checks.begin() + static_cast<std::ptrdiff_t>(result), Check{});
        break;
    case LB_DELETESTRING:
        // The result of a deletion is the number of rows left, so the row to erase comes from
        // wParam.
        if (result >= 0 && wParam < m_checks.size()) m_checks.erase(m_checks.begin() + static_cast<std::ptrdiff_t>(wParam));
        break;
    case LB_RESETCONTENT: m_checks.clear(); break;
    default: break;
    }
    return result;
}

bool CCheckListBox::flip(int nIndex) {
    if (!valid(nIndex) || !m_checks[static_cast<size_t>(nIndex)].enabled) return false;
    // With the non-automatic styles the state stays as it is but the answer is still true, so the
    // parent is notified and can call SetCheck itself.
    if (m_nStyle == BS_AUTOCHECKBOX || m_nStyle == BS_AUTO3STATE) {
        // BS_AUTO3STATE cycles 0, 1, 2, 0; BS_AUTOCHECKBOX turns 1 into (1 + 1) % 2 = 0.
        int next = (m_checks[static_cast<size_t>(nIndex)].state + 1) % (m_nStyle == BS_AUTO3STATE ? 3 : 2);
        SetCheck(nIndex, next);
    }
    return true;
}

void CCheckListBox::tellCheckChange() {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
}

void CCheckListBox::toggle(int nIndex) {
    if (flip(nIndex)) tellCheckChange();
}

void CCheckListBox::OnLButtonDown(UINT nFlags, CPoint point) {
    LRESULT at = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    int index = LOWORD(at);
    // The high word is nonzero when the point lies outside the client area; the low word then
    // names merely the nearest row.
    bool onBox = HIWORD(at) == 0 && point.x < kBoxWidth;
    // the box flips before the line is selected: what the owner does on the selection (tick
    // the chosen line only, say) has the last word
    const bool flipped = onBox && flip(index);
    Default();
    // The owner may destroy the window while handling the selection change, so the handle is
    // tested before it is used again.
    if (flipped && ::IsWindow(m_hWnd)) tellCheckChange();
    (void)nFlags;
}

void CCheckListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_SPACE) {
        toggle(GetCaretIndex());
        return;
    }
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CCheckListBox::DrawItem(LPDRAWITEMSTRUCT dis) {
    // An item id of -1 comes with an empty list, where there is no row to draw.
    if (!dis || static_cast<int>(dis->itemID) < 0) return;
    int index = static_cast<int>(dis->itemID);
    HDC dc = dis->hDC;
    RECT row = dis->rcItem;
    bool selected = (dis->itemState & ODS_SELECTED) != 0;
    bool enabled = IsEnabled(index) && IsWindowEnabled();
    // A row 16 high gives min(13, 14) = 13 and a top offset of (16 - 13) / 2 = 1; a row 12 high
    // shrinks the box to 10.
    int size = std::min<int>(13, row.bottom - row.top - 2);
    RECT box{row.left + 1, row.top + (row.bottom - row.top - size) / 2, 0, 0};
    box.right = box.left + size;
    box.bottom = box.top + size;
    // The box column keeps the window colour even in a selected row; only the text part is
    // highlighted.
    RECT back{row.left, row.top, row.left + kBoxWidth, row.bottom};
    ::FillRect(dc, &back, ::GetSysColorBrush(COLOR_WINDOW));
    int check = GetCheck(index);
    UINT state = (check == 2 ? DFCS_BUTTON3STATE | DFCS_CHECKED : DFCS_BUTTONCHECK | (check == 1 ? DFCS_CHECKED : 0u)) |
                 (enabled ? 0u : DFCS_INACTIVE);
    ::DrawFrameControl(dc, &box, DFC_BUTTON, state);
    RECT text{row.left + kBoxWidth, row.top, row.right, row.bottom};
    ::FillRect(dc, &text, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    CString label;
    GetText(index, label);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    text.left += 2;
    ::DrawText(dc, label, label.GetLength(), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // Comes last, since the two fills above would paint over the focus rectangle.
    if (dis->itemState & ODS_FOCUS) ::DrawFocusRect(dc, &dis->rcItem);
}

BOOL CCheckListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // rows as tall as a check box and a line of text
    if (message == WM_MEASUREITEM) {
        auto* mis = reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam);
        mis->itemHeight = 16;
        if (pResult) *pResult = TRUE;
        return TRUE;
    }
    return CListBox::OnChildNotify(message, wParam, lParam, pResult);
}
