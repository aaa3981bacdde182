/*
 * Keeps a tree whose items are off (0), on (1) or mixed (4), with states, fixed flags and records
 * held in maps keyed by item handle. A change made through setCheckState spreads down to the
 * descendants and then up through the ancestors, unless the caller turns propagation off. Mouse
 * presses and selection changes set m_hCurrent, and the space key or toggleClickedItem toggles
 * that item. OnPaint lets the control draw itself, then paints labels and boxes over it from the
 * stored states.
 */
#include "CCheckBoxTreeView.h"

#include <win32/mbstring.h>

#include <vector>

IMPLEMENT_DYNAMIC(CCheckBoxTreeView, CTreeCtrl)

BEGIN_MESSAGE_MAP(CCheckBoxTreeView, CTreeCtrl)
    ON_WM_PAINT()
    ON_NOTIFY_REFLECT(NM_CLICK, &CCheckBoxTreeView::OnClick)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, &CCheckBoxTreeView::OnSelChanged)
END_MESSAGE_MAP()

CCheckBoxTreeView::CCheckBoxTreeView() = default;

CCheckBoxTreeView::~CCheckBoxTreeView() = default;

// With updateParents false the state is stored on the new item alone, so a tree can be filled row
// by row and settled with one recomputeStates call.
HTREEITEM CCheckBoxTreeView::insertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM insertAfter, DWORD state, bool fixed,
                                        bool updateParents) {
    HTREEITEM item = InsertItem(text, parent, insertAfter);
    if (!item) return nullptr;
    Expand(parent, TVE_EXPAND);
    setCheckState(item, state, !updateParents);
    CRect label;
    // The control gives a label rectangle only for an item whose parents are expanded, hence the
    // Expand call first. Without an entry in m_fixed, isFixed reports false.
    if (GetItemRect(item, &label, TRUE)) m_fixed[item] = fixed;
    return item;
}

void CCheckBoxTreeView::setCheckState(HTREEITEM item, DWORD state, bool noPropagation) {
    if (!item) return;
    m_checkStates[item] = state;
    // The control's own check knows only two values, so mixed (4) counts as checked there;
    // m_checkStates holds the full state.
    SetCheck(item, state != 0);
    if (noPropagation) return;
    // The descendants go first, because updateParentStates starts at this item and derives its
    // state from them.
    setChildrenState(item, state);
    updateParentStates(item);
}

void CCheckBoxTreeView::recomputeStates() {
    // children before their parents: a parent is worked out from its final subtree
    std::vector<HTREEITEM> order;
    std::vector<HTREEITEM> stack;
    for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root)) stack.push_back(root);
    while (!stack.empty()) {
        HTREEITEM item = stack.back();
        stack.pop_back();
        order.push_back(item);
        for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) stack.push_back(child);
    }
    // The stack puts each parent ahead of its children, so the order is read backwards. A root R
    // with children A and B is stored as R, B, A and handled as A, B, R. Leaves are skipped and
    // keep the state they have.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!GetChildItem(*it)) continue;
        bool on = false, off = false;
        scanChildStates(*it, on, off);
        if (on && !off) setCheckState(*it, 1, true);
        else if (on && off) setCheckState(*it, 4, true);
        else if (off) setCheckState(*it, 0, true);
    }
}

void CCheckBoxTreeView::setChildrenState(HTREEITEM item, DWORD state) {
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) {
        setCheckState(child, state, true);
        setChildrenState(child, state);
    }
}

// Climbs from the item to its root, deriving each state from what lies below. If P has A and B
// both on and B is turned off, B has no children and stays 0, then P sees on and off and becomes
// 4. Propagation stays off here, or the parent's new state would overwrite its children.
void CCheckBoxTreeView::updateParentStates(HTREEITEM item) {
    for (HTREEITEM at = item; at; at = GetParentItem(at)) {
        bool on = false, off = false;
        scanChildStates(at, on, off);
        if (on && !off) setCheckState(at, 1, true);
        else if (on && off) setCheckState(at, 4, true);
        else if (off) setCheckState(at, 0, true);
    }
}

// Only ever raises the flags, so the caller must start both at false. With no children both stay
// false, and callers then leave the item's state alone.
void CCheckBoxTreeView::scanChildStates(HTREEITEM item, bool& on, bool& off) const {
    HTREEITEM first = GetChildItem(item);
    // This loop follows first children only, straight down. A sibling deeper in that chain is not
    // visited itself but is represented by its parent's state, which must therefore be up to date:
    // a first child in state 4 raises both flags at once.
    for (HTREEITEM c = first; c; c = GetChildItem(c)) {
        switch (getCheckState(c)) {
        case 1: on = true; break;
        case 0: off = true; break;
        case 4: on = off = true; break;
        default: break;
        }
    }
    if (!first) return;
    for (HTREEITEM s = GetNextSiblingItem(first); s; s = GetNextSiblingItem(s)) {
        switch (getCheckState(s)) {
        case 0: off = true; break;
        case 1:
        case 4: on = true; break;
        default: break;
        }
        // A mixed sibling raises only the on flag above; the off part comes from scanning its
        // subtree here.
        scanChildStates(s, on, off);
    }
}

DWORD CCheckBoxTreeView::getCheckState(HTREEITEM item) const {
    auto it = m_checkStates.find(item);
    return it == m_checkStates.end() ? 0 : it->second;
}

bool CCheckBoxTreeView::isFixed(HTREEITEM item) const {
    auto it = m_fixed.find(item);
    return it != m_fixed.end() && it->second;
}

// Folds the fixed flag into the state: a fixed item gives 3 for on and 2 for off, while mixed
// stays 4 either way.
DWORD CCheckBoxTreeView::getDisplayState(HTREEITEM item) const {
    DWORD state = getCheckState(item);
    if (!isFixed(item)) return state;
    if (state == 1) return 3;
    if (state == 0) return 2;
    return state;
}

void CCheckBoxTreeView::toggleItem(HTREEITEM item) {
    // Being fixed blocks toggling only; setCheckState still changes such an item.
    if (!item || isFixed(item)) return;
    DWORD state = getCheckState(item);
    // A mixed item goes to fully on first, and the next toggle turns it off.
    if (state == 0 || state == 4) setCheckState(item, 1);
    else if (state == 1) setCheckState(item, 0);
}

void CCheckBoxTreeView::toggleClickedItem() {
    CRect label;
    if (!m_hCurrent || !GetItemRect(m_hCurrent, &label, TRUE)) return;
    if (label.PtInRect(m_lastPoint)) return;  // a press on the text selects only
    toggleItem(m_hCurrent);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Walks from one visible item to the next, so items inside collapsed branches are not found. The
// first root is expanded beforehand to bring its children into the walk. The match is exact,
// unlike the case-blind one in findItemByKey.
HTREEITEM CCheckBoxTreeView::findItemByText(LPCTSTR text) {
    HTREEITEM root = GetRootItem();
    if (root) Expand(root, TVE_EXPAND);
    std::string want = text ? text : "";
    for (HTREEITEM item = root; item; item = GetNextVisibleItem(item)) {
        if (std::string(static_cast<LPCTSTR>(GetItemText(item))) == want) return item;
    }
    return nullptr;
}

HTREEITEM CCheckBoxTreeView::findItemByKey(LPCTSTR key) {
    HTREEITEM root = GetRootItem();
    if (root) Expand(root, TVE_EXPAND);
    std::string want = key ? key : "";
    for (HTREEITEM item = root; item; item = GetNextVisibleItem(item)) {
        auto it = m_records.find(item);
        if (it != m_records.end() && rz::mbEqualsNoCase(std::string(static_cast<LPCTSTR>(it->second)), want)) return item;
    }
    return nullptr;
}

void CCheckBoxTreeView::setItemData(HTREEITEM item, const CString& record) {
    if (!item) return;
    // emplace does not replace an existing entry, so the first record given for an item stays
    // until deleteAllItemData.
    m_records.emplace(item, record);
}

// Returns null for an item without a record. The pointer leads into m_records, so
// deleteAllItemData makes it invalid.
const CString* CCheckBoxTreeView::getItemData(HTREEITEM item) const {
    auto it = m_records.find(item);
    return it == m_records.end() ? nullptr : &it->second;
}

// Handles mean nothing once their items are gone, so the maps and m_hCurrent are emptied together
// with the tree.
void CCheckBoxTreeView::deleteAllItemData() {
    m_records.clear();
    m_checkStates.clear();
    m_fixed.clear();
    m_hCurrent = nullptr;
    DeleteAllItems();
}

BOOL CCheckBoxTreeView::PreTranslateMessage(MSG* pMsg) {
    switch (pMsg->message) {
    case WM_KEYDOWN:
        if (pMsg->wParam != VK_SPACE) break;
        toggleItem(m_hCurrent);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        // Returning TRUE ends the message here, so the control does not handle the space key,
        // double clicks or right presses itself.
        return TRUE;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: return TRUE;
    case WM_LBUTTONDOWN: {
        CPoint point = pMsg->pt;
        // The message carries screen coordinates, while HitTest and the label test in
        // toggleClickedItem work in client ones.
        ScreenToClient(&point);
        if (HTREEITEM item = HitTest(point)) {
            m_hCurrent = item;
            m_lastPoint = point;
        }
        break;
    }
    default: break;
    }
    return CTreeCtrl::PreTranslateMessage(pMsg);
}

void CCheckBoxTreeView::OnPaint() {
    CPaintDC dc(this);
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc.m_hDC), 0);
    LOGFONT lf{};
    CFont* current = GetFont();
    ::GetObject(current ? current->m_hObject : ::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* old = dc.SelectObject(&font);
    HTREEITEM selected = GetSelectedItem();
    for (HTREEITEM item = GetFirstVisibleItem(); item; item = GetNextVisibleItem(item)) {
        CRect label;
        if (!GetItemRect(item, &label, TRUE)) continue;
        bool fixed = isFixed(item);
        dc.SetBkColor(::GetSysColor(item == selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        dc.SetTextColor(::GetSysColor(fixed ? COLOR_GRAYTEXT : item == selected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
        CString text = GetItemText(item);
        dc.TextOut(label.left + 2, label.top + 1, text);
        // The box fills the 15 pixels left of the label: a label starting at 40 gets a box from 25
        // to 40.
        CRect box(label.left - 15, label.top, label.left, label.bottom);
        DWORD state = getCheckState(item);
        if (fixed) {
            dc.DrawFrameControl(&box, DFC_BUTTON, DFCS_CHECKED | DFCS_BUTTON3STATE);
        } else if (state == 1) {
            dc.DrawFrameControl(&box, DFC_BUTTON, DFCS_CHECKED);
        } else if (state == 0) {
            dc.DrawFrameControl(&box, DFC_BUTTON, DFCS_BUTTONCHECK);
        } else if (state == 4) {
            dc.DrawFrameControl(&box, DFC_BUTTON, DFCS_CHECKED | DFCS_BUTTON3STATE);
        }
    }
    // font is destroyed before dc, so it must be deselected first; a font still selected into a
    // device context cannot be deleted properly.
    dc.SelectObject(old);
}

void CCheckBoxTreeView::OnClick(NMHDR*, LRESULT* pResult) {
    // the owning controller handles the click
    *pResult = 0;
}

void CCheckBoxTreeView::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    // Keeps m_hCurrent in step with keyboard movement, so the space key acts on the selected item.
    m_hCurrent = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    *pResult = 0;
}
