/*
 * Keeps the list of folders together with the open folder's scroll position and selection, and
 * computes rectangles from them on demand, so hit testing and painting share one geometry. A
 * change to the folders adjusts the indices first, then layoutChildren places or hides the hosted
 * windows and redraw asks for a repaint. Scroll position, selection and highlight belong to the
 * open folder alone and start afresh when another one opens. SelectItem may start a timer whose
 * ticks, counted in OnTimer, move the frame that paintItems draws. Mouse clicks change nothing by
 * themselves; a caller uses HitTestEx and then the matching method.
 */
#include <outbar/GfxOutBarCtrl.h>

#include <win32/wingdi.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CGfxOutBarCtrl, CWnd)

BEGIN_MESSAGE_MAP(CGfxOutBarCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CGfxOutBarCtrl::CBarItem::CBarItem(LPCTSTR text, int image, DWORD exData)
    : strText(text ? text : ""), iImageIndex(image), dwData(exData) {}

CGfxOutBarCtrl::CBarFolder::CBarFolder(LPCTSTR name, DWORD exData) : strName(name ? name : ""), dwData(exData) {}

// Deletes the items only; the hosted window belongs to whoever passed it in.
CGfxOutBarCtrl::CBarFolder::~CBarFolder() {
    for (CBarItem* item : arItems) delete item;
}

int CGfxOutBarCtrl::CBarFolder::InsertItem(int index, LPCTSTR text, int image, DWORD exData) {
    // In a folder of three, 10 becomes 3 and appends, while -1 becomes 0 and inserts at the front.
    // For folders a negative index appends instead.
    index = std::clamp(index, 0, GetItemCount());
    auto* item = new CBarItem(text, image, exData);
    arItems.insert(arItems.begin() + index, item);
    return index;
}

CGfxOutBarCtrl::CGfxOutBarCtrl()
    : m_crBack(::GetSysColor(COLOR_3DSHADOW)), m_crText(::GetSysColor(COLOR_WINDOW)) {
    // The size is in tenths of a point, so this is 9 points.
    m_font.CreatePointFont(90, "ＭＳ Ｐゴシック");
}

CGfxOutBarCtrl::~CGfxOutBarCtrl() {
    // The window goes first, while this class's handlers and the folders still exist: messages
    // sent during its destruction may still read the list.
    if (::IsWindow(m_hWnd)) DestroyWindow();
    for (CBarFolder* folder : m_arFolders) delete folder;
}

BOOL CGfxOutBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwFlag) {
    m_dwFlags = dwFlag;
    // CS_DBLCLKS is needed for the window to receive double-click messages.
    LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    return CWnd::CreateEx(0, windowClass, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

void CGfxOutBarCtrl::ModifyFlag(DWORD remove, DWORD add) {
    // Removes before it adds, so a flag named in both ends up set.
    m_dwFlags = (m_dwFlags & ~remove) | add;
    // Drops the frame but keeps the last selected item; turning the flag on again shows no frame
    // until an item is selected.
    if (!(m_dwFlags & fSelHighlight)) m_iHighlight = -1;
    redraw();
}

CImageList* CGfxOutBarCtrl::SetImageList(CImageList* pImageList) {
    // The bar only borrows the list: the caller keeps it alive while it is set and gets the old
    // one back to dispose of.
    CImageList* old = m_pLargeImageList;
    m_pLargeImageList = pImageList;
    redraw();
    return old;
}

// ---- folders -------------------------------------------------------------------------------------

int CGfxOutBarCtrl::AddFolder(LPCTSTR name, DWORD exData) {
    return InsertFolderBar(GetFolderCount(), name, nullptr, exData);
}

int CGfxOutBarCtrl::AddFolderBar(LPCTSTR name, CWnd* pWndChild, DWORD exData) {
    return InsertFolderBar(GetFolderCount(), name, pWndChild, exData);
}

int CGfxOutBarCtrl::InsertFolderBar(int index, LPCTSTR name, CWnd* pWndChild, DWORD exData) {
    if (index < 0 || index > GetFolderCount()) index = GetFolderCount();
    auto* folder = new CBarFolder(name, exData);
    folder->pChild = pWndChild;
    // With folders A and B and B open at 1, inserting at 1 puts the new folder before B, so the
    // open index becomes 2. Scroll position and selection need no change because the same folder
    // stays open. The very first folder opens by itself, without the notification that
    // SetSelFolder sends.
    m_arFolders.insert(m_arFolders.begin() + index, folder);
    // the open folder stays open: it moves along when something comes before it
    if (m_iSelFolder < 0)
        m_iSelFolder = 0;
    else if (index <= m_iSelFolder)
        ++m_iSelFolder;
    layoutChildren();
    redraw();
    return index;
}

void CGfxOutBarCtrl::RemoveFolder(int index) {
    if (!validFolder(index)) return;
    CBarFolder* folder = m_arFolders[index];
    // Has to happen while the folder is still listed: layoutChildren cannot reach the window
    // afterwards, and it would stay visible on the bar. It is hidden, not destroyed.
    if (folder->pChild && ::IsWindow(folder->pChild->GetSafeHwnd())) folder->pChild->ShowWindow(SW_HIDE);
    m_arFolders.erase(m_arFolders.begin() + index);
    delete folder;
    // Of three folders with the last one open, removing it gives min(2, 1) = 1; removing an open
    // first folder keeps 0, now the next folder. When the only folder goes the result is -1, no
    // open folder. The owner is not told.
    if (index == m_iSelFolder) {
        // the open folder went: its neighbour opens, from its top
        m_iSelFolder = std::min(index, GetFolderCount() - 1);
        m_iFirstItem = 0;
        m_iLastSel = m_iHighlight = -1;
        // The slide's two indices refer to items of the folder just deleted.
        if (IsAnimating()) {
            KillTimer(kAnimationTimer);
            m_animStep = -1;
        }
    } else if (index < m_iSelFolder) {
        // Only the position moved: with folder 2 open, removing folder 0 makes it 1, and its
        // scroll position and selection stay.
        --m_iSelFolder;
    }
    layoutChildren();
    redraw();
}

CString CGfxOutBarCtrl::GetFolderText(int index) const {
    return validFolder(index) ? m_arFolders[index]->strName : CString();
}

DWORD CGfxOutBarCtrl::GetFolderData(int index) const {
    return validFolder(index) ? m_arFolders[index]->dwData : 0;
}

CWnd* CGfxOutBarCtrl::GetFolderChild(int index) const {
    return validFolder(index) ? m_arFolders[index]->pChild : nullptr;
}

bool CGfxOutBarCtrl::IsFolderEnabled(int index) const {
    return validFolder(index) && m_arFolders[index]->bEnabled;
}

void CGfxOutBarCtrl::SetFolderEnable(int index, bool enable) {
    if (!validFolder(index) || m_arFolders[index]->bEnabled == enable) return;
    m_arFolders[index]->bEnabled = enable;
    if (::IsWindow(m_hWnd)) {
        CRect rect;
        GetFolderRect(index, rect);
        // The flag changes nothing but the button's look; an open folder stays open when it is
        // disabled.
        InvalidateRect(&rect, FALSE);
    }
}

void CGfxOutBarCtrl::SetSelFolder(int index) {
    // Choosing the open folder again returns here, so its scroll position is kept and no message
    // is sent. The enabled flag is not consulted: a caller that wants to refuse disabled folders
    // has to ask IsFolderEnabled first.
    if (!validFolder(index) || index == m_iSelFolder) return;
    if (IsAnimating()) {
        KillTimer(kAnimationTimer);
        m_animStep = -1;
    }
    m_iSelFolder = index;
    m_iFirstItem = 0;
    m_iLastSel = m_iHighlight = -1;
    layoutChildren();
    redraw();
    if (::IsWindow(m_hWnd)) {
        CWnd* owner = GetOwner();
        // Stays last because the owner's handler runs inside this call and may query the bar; by
        // now the new folder is open and laid out. Before the window exists a change is silent.
        if (owner) owner->SendMessage(WM_OUTBAR_NOTIFY, NM_FOLDERCHANGE, index);
    }
}

// ---- items ---------------------------------------------------------------------------------------

const CGfxOutBarCtrl::CBarFolder* CGfxOutBarCtrl::selected() const {
    // Null while there is no folder, when the open index is -1.
    return validFolder(m_iSelFolder) ? m_arFolders[m_iSelFolder] : nullptr;
}

int CGfxOutBarCtrl::InsertItem(int folder, int index, LPCTSTR text, int image, DWORD exData) {
    if (!validFolder(folder)) return -1;
    int at = m_arFolders[folder]->InsertItem(index, text, image, exData);
    // Only the open folder has a selection to correct. With item 2 selected, inserting at 1 or 2
    // makes it 3, inserting at 3 leaves it. A value of -1 is below any position and stays.
    if (folder == m_iSelFolder) {
        // the selection stays on its item
        if (m_iLastSel >= at) ++m_iLastSel;
        if (m_iHighlight >= at) ++m_iHighlight;
        redraw();
    }
    return at;
}

int CGfxOutBarCtrl::GetItemCount() const {
    const CBarFolder* folder = selected();
    return folder ? folder->GetItemCount() : 0;
}

DWORD CGfxOutBarCtrl::GetItemData(int index) const {
    // A valid index implies an open folder, since the item count is 0 without one, so selected()
    // cannot be null here.
    return validItem(index) ? selected()->arItems[index]->dwData : 0;
}

CString CGfxOutBarCtrl::GetItemText(int index) const {
    return validItem(index) ? selected()->arItems[index]->strText : CString();
}

int CGfxOutBarCtrl::GetItemImage(int index) const {
    return validItem(index) ? selected()->arItems[index]->iImageIndex : -1;
}

// ---- geometry ------------------------------------------------------------------------------------

void CGfxOutBarCtrl::GetFolderRect(int index, CRect& rect) const {
    rect.SetRectEmpty();
    if (!validFolder(index) || !::IsWindow(m_hWnd)) return;
    CRect client;
    GetClientRect(&client);
    // With four folders, folder 1 open and a client height of 300, folders 0 and 1 take 0 to 22
    // and 22 to 44. Folders 2 and 3 are measured from the bottom and take 256 to 278 and 278 to
    // 300. The inside rectangle is what remains, 44 to 256.
    if (index <= m_iSelFolder) {
        rect.SetRect(client.left, client.top + index * kFolderHeight, client.right,
                     client.top + (index + 1) * kFolderHeight);
    } else {
        int below = GetFolderCount() - index;
        rect.SetRect(client.left, client.bottom - below * kFolderHeight, client.right,
                     client.bottom - (below - 1) * kFolderHeight);
    }
}

void CGfxOutBarCtrl::GetInsideRect(CRect& rect) const {
    rect.SetRectEmpty();
    if (!::IsWindow(m_hWnd)) return;
    GetClientRect(&rect);
    if (GetFolderCount() == 0) return;
    rect.top += (m_iSelFolder + 1) * kFolderHeight;
    rect.bottom -= (GetFolderCount() - m_iSelFolder - 1) * kFolderHeight;
    // In a window too low for all its buttons the rectangle becomes empty instead of upside down.
    if (rect.bottom < rect.top) rect.bottom = rect.top;
}

void CGfxOutBarCtrl::GetItemRect(int index, CRect& rect) const {
    rect.SetRectEmpty();
    if (!validItem(index)) return;
    CRect inside;
    GetInsideRect(inside);
    // Items before the first shown one get a place above the inside rectangle: with its top at 44
    // and first item 2, item 1 starts at -20 and item 3 at 108.
    int top = inside.top + (index - m_iFirstItem) * kItemHeight;
    rect.SetRect(inside.left, top, inside.right, top + kItemHeight);
}

void CGfxOutBarCtrl::GetIconRect(int index, CRect& rect) const {
    GetItemRect(index, rect);
    if (rect.IsRectEmpty()) return;
    // the picture with a two-pixel frame, centred, six pixels below the cell's top
    int left = rect.left + (rect.Width() - kIconSize) / 2 - 2;
    int top = rect.top + 6;
    // The frame is 36 pixels square, the picture and two pixels on each side. In a cell 200 wide
    // starting at 0 it runs from 82 to 118, and the picture is drawn at 84.
    rect.SetRect(left, top, left + kIconSize + 4, top + kIconSize + 4);
}

void CGfxOutBarCtrl::GetLabelRect(int index, CRect& rect) const {
    GetItemRect(index, rect);
    if (rect.IsRectEmpty()) return;
    // The caption begins 44 pixels into the cell, two below the icon's frame, and ends at 60 of
    // 64.
    int top = rect.top + 6 + kIconSize + 6;
    rect.SetRect(rect.left + 2, top, rect.right - 2, std::min<LONG>(top + 16, rect.bottom));
}

// Gives the place whether or not the arrow is shown; callers ask IsUpArrowShown first.
void CGfxOutBarCtrl::GetUpArrowRect(CRect& rect) const {
    CRect inside;
    GetInsideRect(inside);
    rect.SetRect(inside.right - kArrowSize - 2, inside.top + 2, inside.right - 2, inside.top + 2 + kArrowSize);
}

void CGfxOutBarCtrl::GetDownArrowRect(CRect& rect) const {
    CRect inside;
    GetInsideRect(inside);
    rect.SetRect(inside.right - kArrowSize - 2, inside.bottom - 2 - kArrowSize, inside.right - 2, inside.bottom - 2);
}

bool CGfxOutBarCtrl::IsUpArrowShown() const {
    const CBarFolder* folder = selected();
    return folder && !folder->pChild && m_iFirstItem > 0;
}

bool CGfxOutBarCtrl::IsDownArrowShown() const {
    const CBarFolder* folder = selected();
    if (!folder || folder->pChild || folder->GetItemCount() == 0) return false;
    CRect last, inside;
    GetItemRect(folder->GetItemCount() - 1, last);
    GetInsideRect(inside);
    // With the inside from 44 to 256 and five items, the last cell ends at 364 when item 0 is
    // first, so the arrow shows. With item 2 first it ends at 236 and the arrow goes away.
    return last.bottom > inside.bottom;
}

void CGfxOutBarCtrl::SetFirstItem(int index) {
    // Of five items, 9 becomes 4, so even the last item can be scrolled to the top. The inner max
    // keeps the upper bound at 0 for an empty folder, as clamp requires bounds in order.
    index = std::clamp(index, 0, std::max(0, GetItemCount() - 1));
    if (index == m_iFirstItem) return;
    m_iFirstItem = index;
    CRect inside;
    GetInsideRect(inside);
    if (::IsWindow(m_hWnd)) InvalidateRect(&inside, FALSE);
}

int CGfxOutBarCtrl::HitTestEx(const CPoint& point, int& index) const {
    index = -1;
    for (int i = 0; i < GetFolderCount(); ++i) {
        CRect rect;
        GetFolderRect(i, rect);
        if (rect.PtInRect(point)) {
            index = i;
            return htFolder;
        }
    }
    CRect inside;
    GetInsideRect(inside);
    const CBarFolder* folder = selected();
    if (!folder || folder->pChild || !inside.PtInRect(point)) return htNothing;
    CRect arrow;
    // The arrows are painted over the items, so they are tested first; index stays -1 for them.
    if (IsUpArrowShown()) {
        GetUpArrowRect(arrow);
        if (arrow.PtInRect(point)) return htUpScroll;
    }
    if (IsDownArrowShown()) {
        GetDownArrowRect(arrow);
        if (arrow.PtInRect(point)) return htDownScroll;
    }
    for (int i = m_iFirstItem; i < folder->GetItemCount(); ++i) {
        CRect icon, label;
        GetIconRect(i, icon);
        GetLabelRect(i, label);
        if (icon.top >= inside.bottom) break;
        // Only the icon's frame and the caption count; a point in the empty rest of the cell hits
        // nothing.
        if (icon.PtInRect(point) || label.PtInRect(point)) {
            index = i;
            return htItem;
        }
    }
    return htNothing;
}

void CGfxOutBarCtrl::SetFixedSize() {
    if (!::IsWindow(m_hWnd)) return;
    CRect window;
    GetWindowRect(&window);
    int width = 200 + ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE);
    // Taken from the present height, so each call shrinks the bar again: 500 becomes 300, then
    // 100, then 0.
    int height = std::max(0, window.Height() - 200);
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- drawing -------------------------------------------------------------------------------------

void CGfxOutBarCtrl::redraw() {
    if (::IsWindow(m_hWnd)) Invalidate(FALSE);
}

// Must follow any change of the folder list, the open folder or the size, since each of these
// moves the inside rectangle or changes whose window is shown. Before the window exists it does
// nothing, and hosted windows already destroyed are passed over.
void CGfxOutBarCtrl::layoutChildren() {
    if (!::IsWindow(m_hWnd)) return;
    CRect inside;
    GetInsideRect(inside);
    for (int i = 0; i < GetFolderCount(); ++i) {
        CWnd* child = m_arFolders[i]->pChild;
        if (!child || !::IsWindow(child->GetSafeHwnd())) continue;
        if (i == m_iSelFolder) {
            child->MoveWindow(&inside, TRUE);
            child->ShowWindow(SW_SHOW);
        } else {
            child->ShowWindow(SW_HIDE);
        }
    }
}

void CGfxOutBarCtrl::DrawFolder(CDC* pDC, int index, CRect rect, bool pressed) {
    if (!pDC || !validFolder(index)) return;
    const CBarFolder* folder = m_arFolders[index];
    pDC->DrawFrameControl(&rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0u));
    CFont* old = pDC->SelectObject(&m_font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(folder->bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    CRect text = rect;
    // Moves the caption with the pushed-in button face.
    if (pressed) text.OffsetRect(1, 1);
    pDC->DrawText(folder->strName, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SelectObject(old);
}

void CGfxOutBarCtrl::drawItemFrame(CDC& dc, const CRect& rect, bool sunken) {
    COLORREF dark = ::GetSysColor(COLOR_3DDKSHADOW);
    COLORREF light = ::GetSysColor(COLOR_3DHILIGHT);
    dc.Draw3dRect(&rect, sunken ? dark : light, sunken ? light : dark);
}

// Draws straight onto the window and records nothing, so the frame lasts only until the next
// repaint.
void CGfxOutBarCtrl::HighlightItem(int index, bool pressed) {
    if (!validItem(index) || !::IsWindow(m_hWnd)) return;
    CRect icon;
    GetIconRect(index, icon);
    CClientDC dc(this);
    drawItemFrame(dc, icon, pressed);
}

void CGfxOutBarCtrl::SelectItem(int index) {
    if (!validItem(index)) return;
    // A slide needs an earlier, different selection and a window. Until it ends the highlight
    // stays on the old item; otherwise the highlight moves at once.
    if ((m_dwFlags & fAnimation) && m_iLastSel >= 0 && m_iLastSel != index && ::IsWindow(m_hWnd)) {
        m_animFrom = m_iLastSel;
        m_animTo = index;
        m_animStep = 0;
        SetTimer(kAnimationTimer, kAnimationPeriod);
    } else if (m_dwFlags & fSelHighlight) {
        m_iHighlight = index;
    }
    // Set before the slide has finished, so GetLastSelectedItem already answers the new item while
    // the frame is moving.
    m_iLastSel = index;
    redraw();
}

void CGfxOutBarCtrl::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kAnimationTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // A tick already posted can still arrive after the slide was cancelled, because KillTimer does
    // not take it out of the queue.
    if (m_animStep < 0) {
        KillTimer(kAnimationTimer);
        return;
    }
    // Ticks one to five redraw the moving frame; the sixth ends the slide and puts the highlight
    // on its target.
    if (++m_animStep >= kAnimationSteps) {
        KillTimer(kAnimationTimer);
        m_animStep = -1;
        if (m_dwFlags & fSelHighlight) m_iHighlight = m_animTo;
    }
    redraw();
}

void CGfxOutBarCtrl::paintItems(CDC& dc, const CRect& inside) {
    const CBarFolder* folder = selected();
    if (!folder || folder->pChild) return;
    int saved = dc.SaveDC();
    // Keeps a partly visible last item from being painted over the lower folder buttons, which
    // OnPaint has drawn by then.
    dc.IntersectClipRect(&inside);
    CFont* old = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_crText);
    for (int i = m_iFirstItem; i < folder->GetItemCount(); ++i) {
        CRect icon, label;
        GetIconRect(i, icon);
        if (icon.top >= inside.bottom) break;
        GetLabelRect(i, label);
        const CBarItem* item = folder->arItems[i];
        // An image index of -1 means a caption without a picture.
        if (m_pLargeImageList && item->iImageIndex >= 0)
            m_pLargeImageList->Draw(&dc, item->iImageIndex, CPoint(icon.left + 2, icon.top + 2), ILD_TRANSPARENT);
        dc.DrawText(item->strText, &label, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS);
        if (i == m_iHighlight) drawItemFrame(dc, icon, true);
    }
    if (IsAnimating()) {
        // a frame sliding from the last selected item to the new one
        CRect from, to;
        GetIconRect(m_animFrom, from);
        GetIconRect(m_animTo, to);
        // Multiplying before dividing keeps the rounding small: for a distance of 128, step 3
        // gives 64, where dividing first would give 63.
        int dy = (to.top - from.top) * m_animStep / kAnimationSteps;
        CRect moving = from;
        moving.OffsetRect(0, dy);
        drawItemFrame(dc, moving, true);
    }
    CRect arrow;
    if (IsUpArrowShown()) {
        GetUpArrowRect(arrow);
        dc.DrawFrameControl(&arrow, DFC_SCROLL, DFCS_SCROLLUP);
    }
    if (IsDownArrowShown()) {
        GetDownArrowRect(arrow);
        dc.DrawFrameControl(&arrow, DFC_SCROLL, DFCS_SCROLLDOWN);
    }
    dc.SelectObject(old);
    dc.RestoreDC(saved);
}

void CGfxOutBarCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect inside;
    GetInsideRect(inside);
    const CBarFolder* folder = selected();
    // A hosted window covers this area itself, so the background is filled only when there is
    // none.
    if (!folder || !folder->pChild) dc.FillSolidRect(&inside, m_crBack);
    for (int i = 0; i < GetFolderCount(); ++i) {
        CRect rect;
        GetFolderRect(i, rect);
        // Always drawn released: a pressed look that a caller drew through DrawFolder disappears
        // with the next repaint.
        DrawFolder(&dc, i, rect, false);
    }
    paintItems(dc, inside);
}

BOOL CGfxOutBarCtrl::OnEraseBkgnd(CDC*) {
    return TRUE;  // everything is painted in OnPaint
}

void CGfxOutBarCtrl::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // The inside rectangle follows the client size, so the hosted window has to be fitted again.
    layoutChildren();
    redraw();
}

// The buttons do nothing of their own: whoever drives the bar decides what a click means.
void CGfxOutBarCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    CWnd::OnLButtonDown(nFlags, point);
}

void CGfxOutBarCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    CWnd::OnRButtonDown(nFlags, point);
}
