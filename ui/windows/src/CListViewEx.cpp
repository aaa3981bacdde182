#include "CListViewEx.h"

#include <win32/path.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CListViewEx, CListCtrl)

BEGIN_MESSAGE_MAP(CListViewEx, CListCtrl)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(LVM_SETIMAGELIST, &CListViewEx::OnSetImageList)
    ON_MESSAGE(LVM_SETTEXTCOLOR, &CListViewEx::OnSetTextColor)
    ON_MESSAGE(LVM_SETTEXTBKCOLOR, &CListViewEx::OnSetTextBkColor)
    ON_MESSAGE(LVM_SETBKCOLOR, &CListViewEx::OnSetBkColor)
END_MESSAGE_MAP()

namespace {
const char kDots[] = "...";
}  // namespace

CListViewEx::CListViewEx()
    : m_clrText(::GetSysColor(COLOR_WINDOWTEXT)),
      m_clrTextBk(::GetSysColor(COLOR_WINDOW)),
      m_clrBkgnd(::GetSysColor(COLOR_WINDOW)) {}

CListViewEx::~CListViewEx() = default;

BOOL CListViewEx::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style = (cs.style & ~LVS_TYPEMASK) | LVS_REPORT | LVS_OWNERDRAWFIXED;
    m_bFullRowSel = true;
    return CListCtrl::PreCreateWindow(cs);
}

CString CListViewEx::makeShortString(CDC* pDC, const CString& text, int width, int allowance) {
    std::string s(static_cast<const char*>(text));
    if (s.empty() || pDC->GetTextExtent(text).cx + allowance <= width) return text;
    int dots = pDC->GetTextExtent(CString(kDots)).cx;
    size_t kept = 0;
    while (kept < s.size()) {
        size_t len = rz::isLeadByte(static_cast<unsigned char>(s[kept])) && kept + 1 < s.size() ? 2 : 1;
        CString part(s.substr(0, kept + len).c_str());
        if (pDC->GetTextExtent(part).cx + dots + allowance > width) break;
        kept += len;
    }
    std::string out = s.substr(0, kept);
    if (out.find_first_not_of(' ') != std::string::npos) out += kDots;
    return CString(out.c_str());
}

void CListViewEx::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rcItem(lpDrawItemStruct->rcItem);
    int nItem = static_cast<int>(lpDrawItemStruct->itemID);
    char text[260] = {};
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE;
    item.iItem = nItem;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    item.stateMask = 0xFFFF;
    GetItem(&item);
    bool focus = ::GetFocus() == m_hWnd;
    bool selectAlways = (GetStyle() & LVS_SHOWSELALWAYS) != 0;
    bool highlight = ((item.state & LVIS_DROPHILITED) ||
                      ((item.state & LVIS_SELECTED) && (focus || selectAlways)));
    CRect rcAllLabels, rcLabel, rcIcon;
    GetItemRect(nItem, &rcAllLabels, LVIR_BOUNDS);
    GetItemRect(nItem, &rcLabel, LVIR_LABEL);
    GetItemRect(nItem, &rcIcon, LVIR_ICON);
    rcAllLabels.left = rcLabel.left;
    if (m_bClientWidthSel && rcAllLabels.right < m_cxClient) rcAllLabels.right = m_cxClient;
    COLORREF oldText = 0, oldBk = 0;
    if (highlight) {
        oldText = pDC->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
        oldBk = pDC->SetBkColor(::GetSysColor(COLOR_HIGHLIGHT));
        pDC->FillSolidRect(&rcAllLabels, ::GetSysColor(COLOR_HIGHLIGHT));
    } else {
        pDC->FillSolidRect(&rcAllLabels, m_clrTextBk);
    }
    UINT blend = (item.state & LVIS_CUT) ? ILD_BLEND50 : (highlight ? ILD_BLEND50 : 0);
    COLORREF blendColour = (item.state & LVIS_CUT) ? m_clrBkgnd : ::GetSysColor(COLOR_HIGHLIGHT);
    if (item.state & LVIS_STATEIMAGEMASK) {
        int image = static_cast<int>((item.state & LVIS_STATEIMAGEMASK) >> 12) - 1;
        if (HIMAGELIST states = GetImageList(LVSIL_STATE)) {
            ImageList_Draw(states, image, pDC->m_hDC, rcItem.left, rcItem.top, ILD_TRANSPARENT);
        }
    }
    if (HIMAGELIST small = GetImageList(LVSIL_SMALL); small && rcItem.left < rcItem.right - 1) {
        ImageList_DrawEx(small, item.iImage, pDC->m_hDC, rcIcon.left, rcIcon.top, 16, 16, m_clrBkgnd, blendColour,
                         blend | (item.state & LVIS_OVERLAYMASK));
    }
    // the label, then each further column one width to the right
    GetItemRect(nItem, &rcItem, LVIR_LABEL);
    rcItem.right -= m_cxStateImageOffset;
    CString label = makeShortString(pDC, CString(text), rcItem.Width(), 4);
    CRect rcText = rcItem;
    rcText.left += 2;
    rcText.right -= 2;
    pDC->DrawText(label, &rcText, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP | DT_VCENTER);
    LVCOLUMN column{};
    column.mask = LVCF_FMT | LVCF_WIDTH;
    for (int nColumn = 1; GetColumn(nColumn, &column); ++nColumn) {
        rcItem.left = rcItem.right;
        rcItem.right += column.cx;
        CString whole = GetItemText(nItem, nColumn);
        CString shown = makeShortString(pDC, whole, column.cx, 12);
        UINT justify = DT_LEFT;
        if (shown == whole) {
            switch (column.fmt & LVCFMT_JUSTIFYMASK) {
            case LVCFMT_RIGHT: justify = DT_RIGHT; break;
            case LVCFMT_CENTER: justify = DT_CENTER; break;
            default: break;
            }
        }
        rcText = rcItem;
        rcText.left += 6;
        rcText.right -= 6;
        pDC->DrawText(shown, &rcText, justify | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP | DT_VCENTER);
    }
    if ((item.state & LVIS_FOCUSED) && focus) pDC->DrawFocusRect(&rcAllLabels);
    if (highlight) {
        pDC->SetTextColor(oldText);
        pDC->SetBkColor(oldBk);
    }
}

void CListViewEx::repaintSelectedItems() {
    CRect rcItem, rcLabel;
    auto invalidateRow = [&](int nItem) {
        GetItemRect(nItem, &rcItem, LVIR_BOUNDS);
        GetItemRect(nItem, &rcLabel, LVIR_LABEL);
        rcItem.left = rcLabel.left;
        if (m_bClientWidthSel && rcItem.right < m_cxClient) rcItem.right = m_cxClient;
        InvalidateRect(&rcItem, FALSE);
    };
    int nItem = GetNextItem(-1, LVNI_FOCUSED);
    if (nItem != -1) invalidateRow(nItem);
    if (!(GetStyle() & LVS_SHOWSELALWAYS)) {
        for (nItem = GetNextItem(-1, LVNI_SELECTED); nItem != -1; nItem = GetNextItem(nItem, LVNI_SELECTED)) {
            invalidateRow(nItem);
        }
    }
    UpdateWindow();
}

void CListViewEx::OnSize(UINT nType, int cx, int cy) {
    m_cxClient = cx;
    CListCtrl::OnSize(nType, cx, cy);
}

void CListViewEx::OnPaint() {
    if (m_bClientWidthSel && (GetStyle() & LVS_TYPEMASK) == LVS_REPORT && m_bFullRowSel && GetItemCount() > 0) {
        CRect rcAllLabels;
        GetItemRect(0, &rcAllLabels, LVIR_BOUNDS);
        if (rcAllLabels.right < m_cxClient) {
            // the highlight reaches the client's right edge
            CRect rcClip;
            ::GetUpdateRect(m_hWnd, &rcClip, FALSE);
            rcClip.left = std::min(rcAllLabels.right - 1, static_cast<int>(rcClip.left));
            rcClip.right = m_cxClient;
            InvalidateRect(&rcClip, FALSE);
        }
    }
    Default();
}

void CListViewEx::OnSetFocus(CWnd* pOldWnd) {
    Default();
    HWND old = pOldWnd ? pOldWnd->GetSafeHwnd() : nullptr;
    // an in-place editor of this list taking or giving the focus changes nothing
    if (old && ::IsChild(m_hWnd, old)) return;
    if ((GetStyle() & LVS_TYPEMASK) == LVS_REPORT && m_bFullRowSel) repaintSelectedItems();
}

void CListViewEx::OnKillFocus(CWnd* pNewWnd) {
    Default();
    HWND next = pNewWnd ? pNewWnd->GetSafeHwnd() : nullptr;
    if (next && ::IsChild(m_hWnd, next)) return;
    if ((GetStyle() & LVS_TYPEMASK) == LVS_REPORT && m_bFullRowSel) repaintSelectedItems();
}

LRESULT CListViewEx::OnSetImageList(WPARAM wParam, LPARAM lParam) {
    if (static_cast<int>(wParam) == LVSIL_STATE) {
        int cx = 0, cy = 0;
        m_cxStateImageOffset = ImageList_GetIconSize(reinterpret_cast<HIMAGELIST>(lParam), &cx, &cy) ? cx : 0;
    }
    return Default();
}

LRESULT CListViewEx::OnSetTextColor(WPARAM, LPARAM lParam) {
    m_clrText = static_cast<COLORREF>(lParam);
    return Default();
}

LRESULT CListViewEx::OnSetTextBkColor(WPARAM, LPARAM lParam) {
    m_clrTextBk = static_cast<COLORREF>(lParam);
    return Default();
}

LRESULT CListViewEx::OnSetBkColor(WPARAM, LPARAM lParam) {
    m_clrBkgnd = static_cast<COLORREF>(lParam);
    return Default();
}
