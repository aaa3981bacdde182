// Tree views (see win32/treeview.h). A tree's items live in an object of the control, reached
// through the control table; notifications are sent with no lock held, and a tree whose window
// went away during one stops there.
#include <win32/customdraw.h>
#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/mbstring.h>
#include <win32/timeapi.h>
#include <win32/treeview.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"

#include <algorithm>
#include <cstring>
#include <atomic>
#include <memory>
#include <vector>

// Runs a tree view: its items, selection, expanding, scrolling, label editing and drawing. Item
// handles are plain keys into the map of a Tree, while the order lives in the roots and in each
// item's child list. visibleRows flattens these into the rows that painting, hit tests, scrolling
// and keys work on. treeViewProc holds the Tree by shared pointer, so it outlives a notification
// that destroys the window. A parent can also delete items while it is being notified, which is
// why many steps check IsWindow and valid again afterwards.
struct _TREEITEM {};

namespace rz::controls {

namespace {

struct Item {
    // Null for a top-level item, which is then listed in the tree's roots.
    HTREEITEM parent = nullptr;
    std::vector<HTREEITEM> children;
    std::string text;
    int image = 0;
    int selectedImage = 0;
    // TVIS_ bits, with the state image index in bits 12 to 15. TVIS_SELECTED is to agree with the
    // tree's selected field, so it is set in selectItem alone.
    UINT state = 0;
    int cChildren = -1;  // -1: from the children it has
    LPARAM lParam = 0;
    mutable int width = -1;  // the text's width in the tree's font; -1: not measured yet
};

struct Tree {
    // An unordered_map does not move its elements when it grows, so a reference to an Item lasts
    // until that item is erased.
    std::unordered_map<HTREEITEM, Item> items;
    std::vector<HTREEITEM> roots;
    HTREEITEM selected = nullptr;
    // Counts rows of visibleRows, not items, so expanding or deleting can leave it too large;
    // updateScroll brings it back into range.
    int top = 0;  // index of the first visible row
    int left = 0;  // pixels scrolled to the right
    int indent = 19;
    int itemHeight = 0;  // 0: from the font
    HIMAGELIST images = nullptr;
    HIMAGELIST stateImages = nullptr;
    HFONT font = nullptr;
    COLORREF bk = CLR_INVALID;
    COLORREF fg = CLR_INVALID;
    // Set by a left press that reached an item; the next button release then sends NM_CLICK.
    bool pressed = false;
    // Set together with editing by beginEdit, and both are cleared by editEnded.
    HWND edit = nullptr;  // the label being renamed
    HTREEITEM editing = nullptr;
    // Holds bytes, so it may end in the first half of a double-byte character.
    std::string typed;  // the start of a label typed to jump to it
    DWORD typedAt = 0;
    // Where the last sibling step found its item: walking a long row of siblings item by item
    // then costs one step each instead of a search from the row's start.
    mutable const std::vector<HTREEITEM>* stepRow = nullptr;
    // Just a hint: nextItem compares the entry at this index with the item before using it.
    mutable size_t stepAt = 0;
};

using TreePtr = std::shared_ptr<Tree>;

TreePtr treeOf(HWND h) {
    return objectOf<Tree>(h);
}

// Handles are counted up in steps of 8 and not taken from addresses, so a deleted item's handle is
// not soon reused and fails in valid. The counter is atomic because trees on different threads
// share it.
HTREEITEM newHandle() {
    static std::atomic<uintptr_t> next{0x60000000};
    return reinterpret_cast<HTREEITEM>(next.fetch_add(8));
}

DWORD styleOf(HWND h) {
    return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
}

// Handles from callers must pass this first, since items.at throws for an unknown one. Null and
// TVI_ROOT are not in the map and so are not valid.
bool valid(const Tree& t, HTREEITEM i) {
    return i && t.items.count(i) != 0;
}

// Returns the stored list itself, not a copy; nextItem relies on its address to recognise the row
// it searched last.
const std::vector<HTREEITEM>& siblingsOf(const Tree& t, HTREEITEM item) {
    HTREEITEM parent = t.items.at(item).parent;
    return parent ? t.items.at(parent).children : t.roots;
}

// A null parent means the top level. Any other parent must be valid.
std::vector<HTREEITEM>& childrenOf(Tree& t, HTREEITEM parent) {
    return parent ? t.items.at(parent).children : t.roots;
}

// A cChildren given by the parent window overrides the real list: 1 shows a button before any
// child has been inserted, and 0 hides it even if there are some.
bool hasChildren(const Item& i) {
    return i.cChildren >= 0 ? i.cChildren > 0 : !i.children.empty();
}

// The rows shown, in order: every item whose ancestors are all expanded.
std::vector<HTREEITEM> visibleRows(const Tree& t) {
    std::vector<HTREEITEM> out;
    // Pushed in reverse so that the first item is popped first. With roots R1 (expanded, children
    // K1 and K2) and R2, the result is R1, K1, K2, R2.
    std::vector<HTREEITEM> stack(t.roots.rbegin(), t.roots.rend());
    while (!stack.empty()) {
        HTREEITEM i = stack.back();
        stack.pop_back();
        out.push_back(i);
        const Item& item = t.items.at(i);
        // A collapsed item hides its whole branch, though items inside keep their own expanded
        // bits for when it opens again.
        if (item.state & TVIS_EXPANDED) stack.insert(stack.end(), item.children.rbegin(), item.children.rend());
    }
    return out;
}

int levelOf(const Tree& t, HTREEITEM i) {
    int level = 0;
    // Top-level items have level 0.
    for (HTREEITEM p = t.items.at(i).parent; p; p = t.items.at(p).parent) ++level;
    return level;
}

int rowHeight(HWND h, const Tree& t) {
    if (t.itemHeight > 0) return t.itemHeight;
    int height = fontHeight(h, t.font) + 3;
    int cx = 0, cy = 0;
    if (t.images && ImageList_GetIconSize(t.images, &cx, &cy)) height = std::max(height, cy);
    // The result is above zero in both returns, and callers divide by it.
    return std::max(height, 16);
}

// Where an item's parts lie on its row.
struct Geometry {
    RECT row{0, 0, 0, 0};
    RECT button{0, 0, 0, 0};
    RECT stateIcon{0, 0, 0, 0};
    RECT icon{0, 0, 0, 0};
    RECT label{0, 0, 0, 0};
    // False when a collapsed ancestor hides the item; the rectangles are then all empty.
    bool shown = false;
};

// The label's width with its margin, the text measured once until it or the font changes.
int labelWidth(HWND h, const Tree& t, HTREEITEM item) {
    const Item& it = t.items.at(item);
    // The cache is mutable, so it can be filled through a const tree. Scroll updates ask for the
    // width of all rows, and measuring text each time would be slow.
    if (it.width < 0) it.width = textWidth(h, t.font, it.text);
    return it.width + 4;
}

// The rows and the height are passed in so that a loop over rows need not rebuild them. Both must
// come from the tree as it is now.
Geometry geometry(HWND h, const Tree& t, HTREEITEM item, const std::vector<HTREEITEM>& rows, int height) {
    Geometry g;
    auto at = std::find(rows.begin(), rows.end(), item);
    if (at == rows.end()) return g;
    g.shown = true;
    DWORD style = styleOf(h);
    RECT client;
    GetClientRect(h, &client);
    // Rows above the first visible one get a negative y. Row 7 with top 5 and height 16 lies at
    // 32.
    int y = (static_cast<int>(at - rows.begin()) - t.top) * height;
    g.row = RECT{0, y, client.right, y + height};
    // TVS_LINESATROOT moves everything one step right, which gives top-level items room for a
    // button.
    int level = levelOf(t, item) + ((style & TVS_LINESATROOT) ? 1 : 0);
    int x = level * t.indent - t.left;
    // The button takes the indent step just left of the item's content, so an item at level 0 has
    // an empty button rectangle.
    if (level > 0) g.button = RECT{x - t.indent, y, x, y + height};
    // The column is kept free on every row, even for an item without a state image, so that labels
    // of one level line up.
    if (style & TVS_CHECKBOXES || t.stateImages) {
        g.stateIcon = RECT{x, y, x + 16, y + height};
        x += 16;
    }
    int cx = 0, cy = 0;
    if (t.images && ImageList_GetIconSize(t.images, &cx, &cy)) {
        g.icon = RECT{x, y, x + cx, y + height};
        x += cx;
    }
    g.label = RECT{x, y, x + labelWidth(h, t, item), y + height};
    return g;
}

// Where an item's label ends when the tree is not scrolled sideways.
int labelRight(HWND h, const Tree& t, HTREEITEM item) {
    const DWORD style = styleOf(h);
    // These sums must match those in geometry, or the horizontal range will not fit what is drawn.
    // An item at level 1 with TVS_LINESATROOT, indent 19, check box, 16 pixel icon and text of 40
    // ends at 38 + 16 + 16 + 44 = 114.
    int x = (levelOf(t, item) + ((style & TVS_LINESATROOT) ? 1 : 0)) * t.indent;
    if (style & TVS_CHECKBOXES || t.stateImages) x += 16;
    int cx = 0, cy = 0;
    if (t.images && ImageList_GetIconSize(t.images, &cx, &cy)) x += cx;
    return x + labelWidth(h, t, item);
}

LRESULT notify(HWND h, NMHDR& hdr, UINT code) {
    return notifyParent(h, hdr, code);
}

void fillItem(const Tree& t, HTREEITEM i, TVITEMA& out) {
    out = TVITEMA{};
    // No item, such as the old selection when there was none, gives an all-zero structure.
    if (!valid(t, i)) return;
    const Item& item = t.items.at(i);
    // Text is not included; callers that send a label add TVIF_TEXT and the pointer themselves.
    out.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    out.hItem = i;
    out.state = item.state;
    out.stateMask = 0xFFFF;
    out.lParam = item.lParam;
    out.iImage = item.image;
    out.iSelectedImage = item.selectedImage;
}

void ensureVisible(HWND h, Tree& t, HTREEITEM item);

// Moves the selection; false when the parent refused it.
bool selectItem(HWND h, const TreePtr& tree, HTREEITEM item, UINT action) {
    Tree& t = *tree;
    // Null is allowed and clears the selection.
    if (item && !valid(t, item)) return false;
    // Selecting the same item again counts as success and sends no notification.
    if (item == t.selected) return true;
    NMTREEVIEWA nm{};
    nm.action = action;
    fillItem(t, t.selected, nm.itemOld);
    fillItem(t, item, nm.itemNew);
    // A non-zero answer refuses the change, and nothing has been altered up to here.
    if (notify(h, nm.hdr, TVN_SELCHANGING)) return false;
    if (!IsWindow(h)) return false;
    // Checked again because the handler may have deleted the old selection.
    if (valid(t, t.selected)) t.items.at(t.selected).state &= ~TVIS_SELECTED;
    t.selected = item;
    if (item) {
        t.items.at(item).state |= TVIS_SELECTED;
        // the ancestors of the selection are opened
        for (HTREEITEM p = t.items.at(item).parent; p; p = t.items.at(p).parent) t.items.at(p).state |= TVIS_EXPANDED;
        // Must follow the opening of the ancestors, since an item hidden in a closed branch has no
        // row to scroll to.
        ensureVisible(h, t, item);
    }
    InvalidateRect(h, nullptr, TRUE);
    // Filled a second time so that the parent sees the state with the selected bit set.
    fillItem(t, item, nm.itemNew);
    notify(h, nm.hdr, TVN_SELCHANGED);
    return true;
}

void updateScroll(HWND h, Tree& t) {
    int height = rowHeight(h, t);
    RECT r;
    GetClientRect(h, &r);
    int rows = static_cast<int>(visibleRows(t).size());
    int page = std::max(1, static_cast<int>(r.bottom - r.top) / height);
    // Keeps the last page full: 10 rows with 4 on a page allow top up to 6. Deleting or collapsing
    // rows can pull it back.
    t.top = std::clamp(t.top, 0, std::max(0, rows - page));
    // The range counts rows and includes the page size, so the thumb's length shows the share of
    // rows in view and its end position is rows - page.
    SCROLLINFO si{sizeof si, SIF_ALL, 0, std::max(0, rows - 1), static_cast<UINT>(page), t.top, 0};
    SetScrollInfo(h, SB_VERT, &si, TRUE);
    // more rows than fit: the bar shows, or the rows below the edge are cut off with no way to them
    // but the keys (its change of the client area comes back here once)
    const bool tall = rows > page;
    // Called just on a real change, because showing a bar resizes the client area and leads back
    // here through WM_SIZE.
    if (tall != ((styleOf(h) & WS_VSCROLL) != 0)) ShowScrollBar(h, SB_VERT, tall);
    if (styleOf(h) & TVS_NOHSCROLL) return;
    // a label wider than the tree is reached by scrolling sideways, as the desktop's trees do
    int widest = 0;
    for (HTREEITEM item : visibleRows(t)) widest = std::max(widest, labelRight(h, t, item));
    // Read again, as the vertical bar may just have changed the width.
    GetClientRect(h, &r);
    const int width = std::max(1, static_cast<int>(r.right - r.left));
    // A tree 200 wide with labels reaching 260 can scroll 60 pixels at most.
    t.left = std::clamp(t.left, 0, std::max(0, widest - width));
    SCROLLINFO across{sizeof across, SIF_ALL, 0, std::max(0, widest - 1), static_cast<UINT>(width), t.left, 0};
    SetScrollInfo(h, SB_HORZ, &across, TRUE);
    // the bar shows while there is something to scroll to (its change of the client area comes
    // back here once, with nothing left to change)
    const bool needed = widest > width;
    if (needed != ((styleOf(h) & WS_HSCROLL) != 0)) ShowScrollBar(h, SB_HORZ, needed);
}

void ensureVisible(HWND h, Tree& t, HTREEITEM item) {
    std::vector<HTREEITEM> rows = visibleRows(t);
    auto at = std::find(rows.begin(), rows.end(), item);
    // An item in a closed branch is left alone; callers that want it seen expand its ancestors
    // first.
    if (at == rows.end()) return;
    int index = static_cast<int>(at - rows.begin());
    RECT r;
    GetClientRect(h, &r);
    int page = std::max(1, static_cast<int>(r.bottom - r.top) / rowHeight(h, t));
    if (index < t.top) t.top = index;
    // Scrolls no further than needed: index 12 with top 5 and a page of 6 gives top 7, which makes
    // it the last full row.
    if (index >= t.top + page) t.top = index - page + 1;
    updateScroll(h, t);
}

bool expand(HWND h, const TreePtr& tree, HTREEITEM item, UINT how, UINT action) {
    Tree& t = *tree;
    if (!valid(t, item)) return false;
    Item& it = t.items.at(item);
    bool open = (it.state & TVIS_EXPANDED) != 0;
    bool want = how == TVE_EXPAND ? true : how == TVE_COLLAPSE ? false : !open;
    // The low two bits name the action; without them there is nothing to do.
    if ((how & 3) == 0) return false;
    // Already as wanted, so it succeeds without notifying the parent.
    if (want == open) return true;
    // The return is false here, although the state bit may have changed, and the parent is not
    // notified.
    if (!hasChildren(it)) {
        // an item without children is expanded in name only, so it shows open once it gets them
        if (want) it.state |= TVIS_EXPANDED;
        else it.state &= ~TVIS_EXPANDED;
        return false;
    }
    NMTREEVIEWA nm{};
    nm.action = want ? TVE_EXPAND : TVE_COLLAPSE;
    fillItem(t, item, nm.itemNew);
    (void)action;
    // The parent may refuse here, or may use this moment to insert or delete items. The tree is
    // therefore checked again before it is touched.
    if (notify(h, nm.hdr, TVN_ITEMEXPANDING) || !IsWindow(h) || !valid(t, item)) return false;
    Item& again = t.items.at(item);
    // Collapsing leaves TVIS_EXPANDEDONCE set, so it tells whether the item was ever opened.
    if (want) again.state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    else again.state &= ~TVIS_EXPANDED;
    // collapsing over the selection moves it to the item
    if (!want && t.selected) {
        // Climbs from the selection to see whether it lies inside the branch being closed;
        // otherwise the selection would sit on a row that no longer shows.
        for (HTREEITEM p = t.items.at(t.selected).parent; p; p = t.items.at(p).parent) {
            if (p == item) {
                selectItem(h, tree, item, TVC_UNKNOWN);
                break;
            }
        }
    }
    updateScroll(h, t);
    InvalidateRect(h, nullptr, TRUE);
    fillItem(t, item, nm.itemNew);
    notify(h, nm.hdr, TVN_ITEMEXPANDED);
    return true;
}

// Deletes the branch from the bottom up, so children are announced and gone before their parent.
// Scroll bars and repainting are left to the caller.
void deleteItem(HWND h, const TreePtr& tree, HTREEITEM item) {
    Tree& t = *tree;
    if (!valid(t, item)) return;
    // A copy, because each recursive call erases its item from the stored list.
    std::vector<HTREEITEM> kids = t.items.at(item).children;
    for (HTREEITEM c : kids) deleteItem(h, tree, c);
    if (!valid(t, item)) return;
    // The edit belongs to an item about to go, so it is closed without keeping the text.
    if (t.editing == item) endLabelEdit(t.edit, false);
    if (!IsWindow(h) || !valid(t, item)) return;
    NMTREEVIEWA nm{};
    fillItem(t, item, nm.itemOld);
    // Sent while the item is still in the tree, so the parent can look it up and release what
    // lParam refers to.
    notify(h, nm.hdr, TVN_DELETEITEM);
    if (!IsWindow(h) || !valid(t, item)) return;
    // The parent link is read here, before the item is erased from the map below.
    std::vector<HTREEITEM>& siblings = childrenOf(t, t.items.at(item).parent);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), item), siblings.end());
    bool wasSelected = t.selected == item;
    t.items.erase(item);
    // The selection just becomes empty; no neighbour is chosen and no TVN_SELCHANGED is sent.
    if (wasSelected) t.selected = nullptr;
}

HTREEITEM insert(HWND h, Tree& t, const TVINSERTSTRUCTA& in) {
    HTREEITEM parent = in.hParent == TVI_ROOT ? nullptr : in.hParent;
    // An unknown parent makes the insertion fail with null.
    if (parent && !valid(t, parent)) return nullptr;
    Item item;
    item.parent = parent;
    const TVITEMA& v = in.item;
    // The value -1 is the text callback marker and not an address, so it must not be read as a
    // string.
    if ((v.mask & TVIF_TEXT) && v.pszText && v.pszText != reinterpret_cast<LPSTR>(static_cast<intptr_t>(-1))) {
        item.text = v.pszText;
    }
    if (v.mask & TVIF_IMAGE) item.image = v.iImage;
    if (v.mask & TVIF_SELECTEDIMAGE) item.selectedImage = v.iSelectedImage;
    if (v.mask & TVIF_PARAM) item.lParam = v.lParam;
    if (v.mask & TVIF_CHILDREN) item.cChildren = v.cChildren;
    // The selected bit is dropped, because setting it here would disagree with the tree's selected
    // field.
    if (v.mask & TVIF_STATE) item.state = v.state & v.stateMask & ~TVIS_SELECTED;
    // State image 1 is the empty check box. A state image given by the caller is kept.
    if ((styleOf(h) & TVS_CHECKBOXES) && !(item.state & TVIS_STATEIMAGEMASK)) item.state |= INDEXTOSTATEIMAGEMASK(1);
    HTREEITEM handle = newHandle();
    std::vector<HTREEITEM>& siblings = childrenOf(t, parent);
    // The end is also where the item goes when hInsertAfter is not among the siblings.
    auto at = siblings.end();
    if (in.hInsertAfter == TVI_FIRST) {
        at = siblings.begin();
    } else if (in.hInsertAfter == TVI_SORT) {
        // Stops at the first greater label, so an equal label goes after those already there. The
        // siblings are expected to be in order already.
        at = std::find_if(siblings.begin(), siblings.end(), [&](HTREEITEM s) {
            return rz::mbCompareNoCase(t.items.at(s).text, item.text) > 0;
        });
    } else if (in.hInsertAfter != TVI_LAST) {
        auto after = std::find(siblings.begin(), siblings.end(), in.hInsertAfter);
        if (after != siblings.end()) at = after + 1;
    }
    // The handle joins the list before the item joins the map; the reference to the list stays
    // good when the map grows.
    siblings.insert(at, handle);
    t.items.emplace(handle, std::move(item));
    return handle;
}

HTREEITEM nextItem(HWND h, const Tree& t, UINT how, HTREEITEM item) {
    // The first switch answers requests that need no valid item, and the second, after the check,
    // those that start from one.
    switch (how) {
    case TVGN_ROOT: return t.roots.empty() ? nullptr : t.roots.front();
    case TVGN_CARET: return t.selected;
    case TVGN_DROPHILITE: return nullptr;
    case TVGN_CHILD:
        // the root's children are the top-level items
        if (item == nullptr || item == TVI_ROOT) return t.roots.empty() ? nullptr : t.roots.front();
        break;
    case TVGN_FIRSTVISIBLE: {
        std::vector<HTREEITEM> rows = visibleRows(t);
        return t.top < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(t.top)] : nullptr;
    }
    // The last of all expanded rows, even if it is scrolled out of sight; the End key relies on
    // this.
    case TVGN_LASTVISIBLE: {
        std::vector<HTREEITEM> rows = visibleRows(t);
        return rows.empty() ? nullptr : rows.back();
    }
    default: break;
    }
    if (!valid(t, item)) return nullptr;
    const Item& it = t.items.at(item);
    switch (how) {
    case TVGN_PARENT: return it.parent;
    case TVGN_CHILD: return it.children.empty() ? nullptr : it.children.front();
    case TVGN_NEXT:
    case TVGN_PREVIOUS: {
        const std::vector<HTREEITEM>& s = siblingsOf(t, item);
        auto at = s.end();
        if (t.stepRow == &s) {
            // A caller walking the row asks for the item returned last time, which is one past the
            // remembered place. Both places are tried before the full search.
            for (size_t near : {t.stepAt, t.stepAt + 1}) {
                if (near < s.size() && s[near] == item) at = s.begin() + static_cast<std::ptrdiff_t>(near);
            }
        }
        if (at == s.end()) at = std::find(s.begin(), s.end(), item);
        if (at == s.end()) return nullptr;
        t.stepRow = &s;
        t.stepAt = static_cast<size_t>(at - s.begin());
        if (how == TVGN_NEXT) return at + 1 < s.end() ? *(at + 1) : nullptr;
        return at > s.begin() ? *(at - 1) : nullptr;
    }
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
        // Rebuilt for each step, so walking a large tree this way costs a full pass per item.
        std::vector<HTREEITEM> rows = visibleRows(t);
        auto at = std::find(rows.begin(), rows.end(), item);
        if (at == rows.end()) return nullptr;
        if (how == TVGN_NEXTVISIBLE) return at + 1 < rows.end() ? *(at + 1) : nullptr;
        return at > rows.begin() ? *(at - 1) : nullptr;
    }
    default: (void)h; return nullptr;
    }
}

void hitTest(HWND h, const Tree& t, TVHITTESTINFO& hit) {
    hit.hItem = nullptr;
    RECT client;
    GetClientRect(h, &client);
    if (hit.pt.y < 0) {
        hit.flags = TVHT_ABOVE;
        return;
    }
    if (hit.pt.y >= client.bottom) {
        hit.flags = TVHT_BELOW;
        return;
    }
    int height = rowHeight(h, t);
    std::vector<HTREEITEM> rows = visibleRows(t);
    // A y of 40 with rows of 16 is two rows down, so top 3 gives index 5.
    int index = t.top + hit.pt.y / height;
    if (index >= static_cast<int>(rows.size())) {
        hit.flags = TVHT_NOWHERE;
        return;
    }
    HTREEITEM item = rows[static_cast<size_t>(index)];
    Geometry g = geometry(h, t, item, rows, height);
    hit.hItem = item;
    // Parts the tree does not show have empty rectangles, which PtInRect never matches. What is
    // left of the content counts as indent, the rest as right of the item.
    if (PtInRect(&g.label, hit.pt)) hit.flags = TVHT_ONITEMLABEL;
    else if (PtInRect(&g.icon, hit.pt)) hit.flags = TVHT_ONITEMICON;
    else if (PtInRect(&g.stateIcon, hit.pt)) hit.flags = TVHT_ONITEMSTATEICON;
    else if (PtInRect(&g.button, hit.pt)) hit.flags = TVHT_ONITEMBUTTON;
    else if (hit.pt.x < g.button.left || hit.pt.x < g.label.left) hit.flags = TVHT_ONITEMINDENT;
    else hit.flags = TVHT_ONITEMRIGHT;
}

void toggleCheck(HWND h, Tree& t, HTREEITEM item) {
    if (!valid(t, item)) return;
    UINT& state = t.items.at(item).state;
    UINT index = (state & TVIS_STATEIMAGEMASK) >> 12;
    // Index 2 is the ticked box and 1 the empty one: 2 becomes 1, and any other index becomes 2.
    // The parent is not notified.
    state = (state & ~TVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(index == 2 ? 1 : 2);
    InvalidateRect(h, nullptr, TRUE);
}

void paint(HWND h, HDC dc) {
    // This reference keeps the tree alive while custom draw notifications run the parent's code.
    TreePtr tree = treeOf(h);
    Tree& t = *tree;
    DWORD style = styleOf(h);
    RECT client;
    GetClientRect(h, &client);
    COLORREF bk = t.bk != CLR_INVALID ? t.bk : GetSysColor(COLOR_WINDOW);
    COLORREF fg = t.fg != CLR_INVALID ? t.fg : GetSysColor(COLOR_WINDOWTEXT);
    HBRUSH back = CreateSolidBrush(bk);
    FillRect(dc, &client, back);
    DeleteObject(back);
    HGDIOBJ oldFont = SelectObject(dc, t.font ? t.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    NMTVCUSTOMDRAW cd{};
    cd.nmcd.dwDrawStage = CDDS_PREPAINT;
    cd.nmcd.hdc = dc;
    cd.nmcd.rc = client;
    // The answer decides whether the parent is asked about single items and told when painting
    // ends.
    auto answer = static_cast<UINT>(notify(h, cd.nmcd.hdr, NM_CUSTOMDRAW));
    if (!IsWindow(h)) return;
    int height = rowHeight(h, t);
    std::vector<HTREEITEM> rows = visibleRows(t);
    bool focused = GetFocus() == h;
    for (size_t i = static_cast<size_t>(std::max(0, t.top)); i < rows.size(); ++i) {
        if ((static_cast<int>(i) - t.top) * height >= client.bottom) break;
        HTREEITEM item = rows[i];
        // The rows were listed before any item notification, so a handler may have deleted one
        // since; painting then stops.
        if (!valid(t, item)) break;
        Geometry g = geometry(h, t, item, rows, height);
        // A copy, so that a handler that changes or deletes the item does not affect the rest of
        // this row.
        Item it = t.items.at(item);
        // Without the focus, the selection is drawn just with TVS_SHOWSELALWAYS, and then in the
        // button colours.
        bool selected = item == t.selected && (focused || (style & TVS_SHOWSELALWAYS));
        COLORREF text = selected ? GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT) : fg;
        COLORREF textBk = selected ? GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE) : bk;
        UINT itemAnswer = CDRF_DODEFAULT;
        if (answer & CDRF_NOTIFYITEMDRAW) {
            cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
            cd.nmcd.rc = g.row;
            cd.nmcd.dwItemSpec = reinterpret_cast<ULONG_PTR>(item);
            cd.nmcd.uItemState = (selected ? CDIS_SELECTED : 0) | (item == t.selected && focused ? CDIS_FOCUS : 0);
            cd.nmcd.lItemlParam = it.lParam;
            cd.clrText = text;
            cd.clrTextBk = textBk;
            cd.iLevel = levelOf(t, item);
            itemAnswer = static_cast<UINT>(notify(h, cd.nmcd.hdr, NM_CUSTOMDRAW));
            if (!IsWindow(h)) return;
            // The parent may have changed both colours in its handler, so they are read back.
            text = cd.clrText;
            textBk = cd.clrTextBk;
        }
        if (!(itemAnswer & CDRF_SKIPDEFAULT)) {
            if ((style & TVS_HASBUTTONS) && hasChildren(it) && g.button.right > g.button.left) {
                int cx = (g.button.left + g.button.right) / 2, cy = (g.row.top + g.row.bottom) / 2;
                // A box 9 pixels square around the centre. The bar inside makes a minus, and a
                // closed item gets the upright stroke that turns it into a plus.
                RECT box{cx - 4, cy - 4, cx + 5, cy + 5};
                FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
                RECT minus{cx - 2, cy, cx + 3, cy + 1};
                FillRect(dc, &minus, GetSysColorBrush(COLOR_WINDOWTEXT));
                if (!(it.state & TVIS_EXPANDED)) {
                    RECT plus{cx, cy - 2, cx + 1, cy + 3};
                    FillRect(dc, &plus, GetSysColorBrush(COLOR_WINDOWTEXT));
                }
            }
            UINT stateImage = (it.state & TVIS_STATEIMAGEMASK) >> 12;
            // Index 0 means the item has no state image.
            if (stateImage > 0 && g.stateIcon.right > g.stateIcon.left) {
                if (t.stateImages) {
                    ImageList_Draw(t.stateImages, static_cast<int>(stateImage), dc, g.stateIcon.left, g.stateIcon.top,
                                   ILD_TRANSPARENT);
                } else {
                    // Without a state image list the tree draws its own check box of 13 by 13
                    // pixels.
                    int cy = (g.row.top + g.row.bottom) / 2;
                    RECT box{g.stateIcon.left + 1, cy - 7, g.stateIcon.left + 14, cy + 6};
                    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (stateImage == 2 ? DFCS_CHECKED : 0));
                }
            }
            if (t.images && g.icon.right > g.icon.left) {
                ImageList_Draw(t.images, item == t.selected ? it.selectedImage : it.image, dc, g.icon.left, g.icon.top,
                               ILD_TRANSPARENT);
            }
            RECT label = g.label;
            if (style & TVS_FULLROWSELECT) label.right = client.right;
            // The background is already filled with the tree's colour, so just a differing one is
            // painted.
            if (selected || textBk != bk) {
                HBRUSH b = CreateSolidBrush(textBk);
                FillRect(dc, &label, b);
                DeleteObject(b);
            }
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, text);
            // The two pixels on the left are half of the margin of 4 that labelWidth adds.
            RECT textRect{label.left + 2, label.top, label.right, label.bottom};
            DrawText(dc, it.text.c_str(), static_cast<int>(it.text.size()), &textRect,
                     DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            if (item == t.selected && focused) DrawFocusRect(dc, &label);
        }
        if (itemAnswer & CDRF_NOTIFYPOSTPAINT) {
            cd.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
            notify(h, cd.nmcd.hdr, NM_CUSTOMDRAW);
            if (!IsWindow(h)) return;
        }
    }
    if (answer & CDRF_NOTIFYPOSTPAINT) {
        cd.nmcd.dwDrawStage = CDDS_POSTPAINT;
        cd.nmcd.rc = client;
        notify(h, cd.nmcd.hdr, NM_CUSTOMDRAW);
    }
    SelectObject(dc, oldFont);
}

// Label editing.
void editEnded(HWND h, const TreePtr& tree, HTREEITEM item, bool keep, const std::string& text) {
    Tree& t = *tree;
    // Cleared before the parent is notified, so a handler that deletes the item or starts another
    // edit does not end this one a second time.
    t.edit = nullptr;
    t.editing = nullptr;
    if (!IsWindow(h) || !valid(t, item)) return;
    char buffer[1024] = {};
    copyText(text, buffer, sizeof buffer);
    NMTVDISPINFOA info{};
    fillItem(t, item, info.item);
    info.item.mask |= TVIF_TEXT;
    // A null text tells the parent that the edit was cancelled.
    info.item.pszText = keep ? buffer : nullptr;
    info.item.cchTextMax = sizeof buffer;
    LRESULT accept = notify(h, info.hdr, TVN_ENDLABELEDIT);
    if (!IsWindow(h)) return;
    if (keep && accept && valid(t, item)) {
        // Taken from the buffer and not from the typed text, so changes the parent made there are
        // kept.
        t.items.at(item).text = buffer;
        InvalidateRect(h, nullptr, TRUE);
    }
}

// Selects the item and puts an edit over its label, unless the parent refuses.
HWND beginEdit(HWND h, const TreePtr& tree, HTREEITEM item) {
    Tree& t = *tree;
    // One edit at a time: an open one is ended first and its text kept.
    if (t.edit) endLabelEdit(t.edit, true);
    if (!IsWindow(h) || !valid(t, item)) return nullptr;
    if (GetFocus() != h) SetFocus(h);
    // Taking the focus and changing the selection both run other code, so the window and item are
    // checked after them.
    if (!IsWindow(h) || !selectItem(h, tree, item, TVC_UNKNOWN) || !valid(t, item)) return nullptr;
    NMTVDISPINFOA info{};
    fillItem(t, item, info.item);
    if (notify(h, info.hdr, TVN_BEGINLABELEDIT) || !IsWindow(h) || !valid(t, item)) return nullptr;
    // Worked out after the notifications, since the selection may have scrolled the tree and the
    // parent may have changed its rows.
    Geometry g = geometry(h, t, item, visibleRows(t), rowHeight(h, t));
    if (!g.shown) return nullptr;
    RECT client;
    GetClientRect(h, &client);
    RECT at = g.label;
    // Leaves 16 pixels for typing, at least 80 in all, but stays inside the tree. A label from 10
    // to 40 gives max(56, 90) = 90 as the right edge.
    at.right = std::min(static_cast<int>(client.right), std::max(static_cast<int>(at.right) + 16, static_cast<int>(at.left) + 80));
    HFONT font = t.font ? t.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // The callback holds the shared pointer, so the tree exists for as long as the callback does.
    HWND e = beginLabelEdit(h, at, t.items.at(item).text, font,
                            [h, tree, item](bool keep, const std::string& text) { editEnded(h, tree, item, keep, text); });
    if (!e) return nullptr;
    t.edit = e;
    t.editing = item;
    return e;
}

// Characters typed in a row jump to the next shown item whose label starts with them; the same
// character again steps on to the next item that starts with it.
void typeAhead(HWND h, const TreePtr& tree, unsigned char c) {
    Tree& t = *tree;
    // Control characters such as Enter, Escape and Backspace take no part in the search.
    if (c < 0x20) return;
    const DWORD at = GetTickCount();
    // A pause of more than twice the double-click time starts a new search, one second at a
    // setting of 500 ms. The unsigned difference stays right when the tick count wraps.
    if (at - t.typedAt > 2 * GetDoubleClickTime()) t.typed.clear();
    t.typedAt = at;
    t.typed += static_cast<char>(c);
    size_t first = 0;  // the length of the first character
    bool whole = true, repeated = true;
    for (size_t i = 0; i < t.typed.size();) {
        // A double-byte character arrives as two messages. After the first byte the search waits
        // for the second.
        size_t n = isLeadByte(static_cast<unsigned char>(t.typed[i])) ? 2 : 1;
        if (i + n > t.typed.size()) whole = false;  // the second byte is still to come
        if (i == 0) first = n;
        else if (t.typed.compare(i, n, t.typed, 0, first) != 0) repeated = false;
        i += n;
    }
    if (!whole) return;
    // Typing "sss" searches for "s" and so steps through the matches, while "st" searches for
    // "st".
    const std::string prefix = repeated ? t.typed.substr(0, first) : t.typed;
    const std::vector<HTREEITEM> rows = visibleRows(t);
    if (rows.empty()) return;
    auto sel = std::find(rows.begin(), rows.end(), t.selected);
    // Without a visible selection it starts from the last row, so the first one tried is row 0.
    size_t start = sel == rows.end() ? rows.size() - 1 : static_cast<size_t>(sel - rows.begin());
    // a new search (or a repeated character) starts after the selection, a longer one at it
    if (t.typed.size() > first && !repeated) start = (start + rows.size() - 1) % rows.size();
    // With 5 rows and the selection on 2, a new search tries 3, 4, 0, 1, 2. A longer prefix tries
    // 2 first, so the selection stays while it still matches.
    for (size_t n = 1; n <= rows.size(); ++n) {
        HTREEITEM item = rows[(start + n) % rows.size()];
        const std::string& label = t.items.at(item).text;
        if (label.size() >= prefix.size() && _mbsnbicmp(label.c_str(), prefix.c_str(), prefix.size()) == 0) {
            selectItem(h, tree, item, TVC_BYKEYBOARD);
            return;
        }
    }
}

void key(HWND h, const TreePtr& tree, UINT vk) {
    NMTVKEYDOWN kd{};
    kd.wVKey = static_cast<WORD>(vk);
    notify(h, kd.hdr, TVN_KEYDOWN);
    if (!IsWindow(h)) return;
    Tree& t = *tree;
    // Read after the notification, because the parent may have moved the selection in it.
    HTREEITEM sel = t.selected;
    switch (vk) {
    case VK_UP:
    case VK_DOWN: {
        // With nothing selected, either arrow goes to the first item.
        HTREEITEM to = sel ? nextItem(h, t, vk == VK_UP ? TVGN_PREVIOUSVISIBLE : TVGN_NEXTVISIBLE, sel)
                           : nextItem(h, t, TVGN_ROOT, nullptr);
        if (to) selectItem(h, tree, to, TVC_BYKEYBOARD);
        return;
    }
    case VK_HOME: {
        HTREEITEM first = nextItem(h, t, TVGN_ROOT, nullptr);
        if (first) selectItem(h, tree, first, TVC_BYKEYBOARD);
        return;
    }
    case VK_END: {
        HTREEITEM last = nextItem(h, t, TVGN_LASTVISIBLE, nullptr);
        if (last) selectItem(h, tree, last, TVC_BYKEYBOARD);
        return;
    }
    case VK_LEFT:
        if (!valid(t, sel)) return;
        // Left closes an open item first; on a closed one it goes to the parent.
        if ((t.items.at(sel).state & TVIS_EXPANDED) && hasChildren(t.items.at(sel))) expand(h, tree, sel, TVE_COLLAPSE, 0);
        else if (t.items.at(sel).parent) selectItem(h, tree, t.items.at(sel).parent, TVC_BYKEYBOARD);
        return;
    case VK_RIGHT:
        if (!valid(t, sel) || !hasChildren(t.items.at(sel))) return;
        if (!(t.items.at(sel).state & TVIS_EXPANDED)) expand(h, tree, sel, TVE_EXPAND, 0);
        else selectItem(h, tree, t.items.at(sel).children.front(), TVC_BYKEYBOARD);
        return;
    case VK_SPACE:
        if ((styleOf(h) & TVS_CHECKBOXES) && valid(t, sel)) toggleCheck(h, t, sel);
        return;
    case VK_F2:
        if ((styleOf(h) & TVS_EDITLABELS) && valid(t, sel)) beginEdit(h, tree, sel);
        return;
    default: return;
    }
}

}  // namespace

LRESULT treeViewProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    TreePtr tree = treeOf(h);
    Tree& t = *tree;
    switch (message) {
    case WM_NCDESTROY: forget<TreePtr>(h); return DefWindowProc(h, message, wParam, lParam);
    // Items are deleted while the window still exists, so the parent gets a TVN_DELETEITEM for
    // them and can release its data.
    case WM_DESTROY:
        {
            std::vector<HTREEITEM> roots = t.roots;
            for (HTREEITEM r : roots) deleteItem(h, tree, r);
        }
        return 0;
    case WM_PAINT: return paintWhole(h, paint, wParam);
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: updateScroll(h, t); return 0;
    case WM_SETFONT:
        t.font = reinterpret_cast<HFONT>(wParam);
        // The cached widths belong to the old font, and updateScroll needs new ones for the
        // horizontal range.
        for (auto& entry : t.items) entry.second.width = -1;
        updateScroll(h, t);
        if (LOWORD(lParam)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(t.font);
    // Asks a dialog to pass on arrows and characters, which it would otherwise use for moving
    // between controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        InvalidateRect(h, nullptr, TRUE);
        NMHDR hdr{};
        notify(h, hdr, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: {
        if (GetFocus() != h) SetFocus(h);
        // Changing the focus notifies the parent, which may destroy the window.
        if (!IsWindow(h)) return 0;
        TVHITTESTINFO hit{POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, 0, nullptr};
        hitTest(h, t, hit);
        // A right click is reported but does not move the selection.
        if (message == WM_RBUTTONDOWN) {
            NMHDR hdr{};
            notify(h, hdr, NM_RCLICK);
            return 0;
        }
        if (!hit.hItem) return 0;
        // Tested before the double click, so two quick clicks on a button toggle it twice.
        if (hit.flags & TVHT_ONITEMBUTTON) {
            expand(h, tree, hit.hItem, TVE_TOGGLE, 0);
            return 0;
        }
        if (message == WM_LBUTTONDBLCLK) {
            NMHDR hdr{};
            // A non-zero answer from the parent suppresses the toggle.
            if (!notify(h, hdr, NM_DBLCLK) && IsWindow(h)) expand(h, tree, hit.hItem, TVE_TOGGLE, 0);
            return 0;
        }
        if ((hit.flags & TVHT_ONITEMSTATEICON) && (styleOf(h) & TVS_CHECKBOXES)) toggleCheck(h, t, hit.hItem);
        else if (hit.flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON) || (styleOf(h) & TVS_FULLROWSELECT))
            selectItem(h, tree, hit.hItem, TVC_BYMOUSE);
        t.pressed = true;
        return 0;
    }
    case WM_LBUTTONUP:
        if (t.pressed) {
            // Cleared first, so the notification cannot lead to a second NM_CLICK for the same
            // press.
            t.pressed = false;
            NMHDR hdr{};
            notify(h, hdr, NM_CLICK);
        }
        return 0;
    case WM_KEYDOWN: key(h, tree, static_cast<UINT>(wParam)); return 0;
    case WM_CHAR: typeAhead(h, tree, static_cast<unsigned char>(wParam)); return 0;
    case WM_HSCROLL: {
        // The edit sits at a fixed place over its label, so it is closed, with its text kept,
        // before the rows move.
        if (t.edit) endLabelEdit(t.edit, true);
        RECT r;
        GetClientRect(h, &r);
        // A line step is one indent and a page is the client width.
        const int left = scrollRequest(message, wParam, t.left, t.indent, std::max(1, static_cast<int>(r.right - r.left)));
        if (left != t.left) {
            t.left = std::max(0, left);
            updateScroll(h, t);
            InvalidateRect(h, nullptr, TRUE);
        }
        return 0;
    }
    case WM_VSCROLL:
    case WM_MOUSEWHEEL: {
        if (t.edit) endLabelEdit(t.edit, true);
        RECT r;
        GetClientRect(h, &r);
        int page = std::max(1, static_cast<int>(r.bottom - r.top) / rowHeight(h, t));
        int top = scrollRequest(message, wParam, t.top, 1, page);
        if (top != t.top) {
            // The new value may be past the end; updateScroll clamps it and moves the bar.
            t.top = top;
            updateScroll(h, t);
            InvalidateRect(h, nullptr, TRUE);
        }
        return 0;
    }
    case TVM_INSERTITEM: {
        auto* in = reinterpret_cast<TVINSERTSTRUCTA*>(lParam);
        if (!in) return 0;
        HTREEITEM item = insert(h, t, *in);
        if (item) {
            updateScroll(h, t);
            InvalidateRect(h, nullptr, TRUE);
        }
        return reinterpret_cast<LRESULT>(item);
    }
    case TVM_DELETEITEM: {
        auto item = reinterpret_cast<HTREEITEM>(lParam);
        if (item == TVI_ROOT || !item) {
            // A copy, since deleting a root erases it from the stored list.
            std::vector<HTREEITEM> roots = t.roots;
            for (HTREEITEM r : roots) deleteItem(h, tree, r);
            t.top = 0;
        } else {
            if (!valid(t, item)) return FALSE;
            deleteItem(h, tree, item);
        }
        // The delete notifications may have destroyed the window, and then there is nothing left
        // to update.
        if (IsWindow(h)) {
            updateScroll(h, t);
            InvalidateRect(h, nullptr, TRUE);
        }
        return TRUE;
    }
    case TVM_EDITLABEL:
        return (styleOf(h) & TVS_EDITLABELS) ? reinterpret_cast<LRESULT>(beginEdit(h, tree, reinterpret_cast<HTREEITEM>(lParam)))
                                             : 0;
    case TVM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(t.edit);
    case TVM_ENDEDITLABELNOW: {
        // Noted beforehand, because ending the edit clears the field.
        bool had = t.edit != nullptr;
        // A non-zero wParam cancels the edit; zero keeps the text.
        endLabelEdit(t.edit, wParam == 0);
        return had;
    }
    case TVM_EXPAND: return expand(h, tree, reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam), 0);
    case TVM_GETITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r) return FALSE;
        HTREEITEM item = nullptr;
        // The caller puts the item handle into the first bytes of the rectangle that receives the
        // result. Copying the bytes avoids reading a RECT as another type, and it must happen
        // before the rectangle is overwritten.
        std::memcpy(&item, r, sizeof item);
        if (!valid(t, item)) return FALSE;
        std::vector<HTREEITEM> rows = visibleRows(t);
        Geometry g = geometry(h, t, item, rows, rowHeight(h, t));
        if (!g.shown) return FALSE;
        *r = wParam ? g.label : g.row;
        return TRUE;
    }
    case TVM_GETCOUNT: return static_cast<LRESULT>(t.items.size());
    case TVM_GETINDENT: return t.indent;
    case TVM_SETINDENT:
        t.indent = std::max(static_cast<int>(wParam), 4);
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case TVM_GETIMAGELIST: return reinterpret_cast<LRESULT>(wParam == TVSIL_STATE ? t.stateImages : t.images);
    case TVM_SETIMAGELIST: {
        auto list = reinterpret_cast<HIMAGELIST>(lParam);
        HIMAGELIST& slot = wParam == TVSIL_STATE ? t.stateImages : t.images;
        HIMAGELIST old = slot;
        slot = list;
        InvalidateRect(h, nullptr, TRUE);
        // The previous list goes back to the caller; the tree does not destroy it.
        return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETNEXTITEM:
        return reinterpret_cast<LRESULT>(nextItem(h, t, static_cast<UINT>(wParam), reinterpret_cast<HTREEITEM>(lParam)));
    case TVM_SELECTITEM: {
        auto item = reinterpret_cast<HTREEITEM>(lParam);
        if (wParam == TVGN_FIRSTVISIBLE) {
            std::vector<HTREEITEM> rows = visibleRows(t);
            auto at = std::find(rows.begin(), rows.end(), item);
            if (at == rows.end()) return FALSE;
            // updateScroll may lower this: with 10 rows and 4 on a page, asking for row 8 gives
            // top 6, and the item is visible but not first.
            t.top = static_cast<int>(at - rows.begin());
            updateScroll(h, t);
            InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        if (wParam != TVGN_CARET) return wParam == TVGN_DROPHILITE;
        return selectItem(h, tree, item, TVC_UNKNOWN);
    }
    case TVM_GETITEM: {
        auto* v = reinterpret_cast<TVITEMA*>(lParam);
        if (!v || !valid(t, v->hItem)) return FALSE;
        const Item& it = t.items.at(v->hItem);
        if (v->mask & TVIF_TEXT) copyText(it.text, v->pszText, v->cchTextMax > 0 ? static_cast<size_t>(v->cchTextMax) : 0);
        if (v->mask & TVIF_IMAGE) v->iImage = it.image;
        if (v->mask & TVIF_SELECTEDIMAGE) v->iSelectedImage = it.selectedImage;
        if (v->mask & TVIF_PARAM) v->lParam = it.lParam;
        // A zero stateMask is taken as a request for all the lower 16 bits.
        if (v->mask & TVIF_STATE) v->state = it.state & (v->stateMask ? v->stateMask : 0xFFFFu);
        if (v->mask & TVIF_CHILDREN) v->cChildren = hasChildren(it) ? 1 : 0;
        return TRUE;
    }
    case TVM_SETITEM: {
        auto* v = reinterpret_cast<TVITEMA*>(lParam);
        if (!v || !valid(t, v->hItem)) return FALSE;
        Item& it = t.items.at(v->hItem);
        // A null text leaves the label as it is.
        const bool textChange = (v->mask & TVIF_TEXT) && v->pszText;
        if (textChange) {
            it.text = v->pszText;
            it.width = -1;
        }
        if (v->mask & TVIF_IMAGE) it.image = v->iImage;
        if (v->mask & TVIF_SELECTEDIMAGE) it.selectedImage = v->iSelectedImage;
        if (v->mask & TVIF_PARAM) it.lParam = v->lParam;
        if (v->mask & TVIF_CHILDREN) it.cChildren = v->cChildren;
        bool expandChange = false;
        if (v->mask & TVIF_STATE) {
            // selection goes through TVM_SELECTITEM; the rest is taken as given
            UINT mask = v->stateMask & ~TVIS_SELECTED;
            // The exclusive or finds a real change of the expanded bit, which alters the number of
            // rows. Setting it here sends no expand notifications.
            expandChange = (mask & TVIS_EXPANDED) && ((it.state ^ v->state) & TVIS_EXPANDED);
            // Bits outside the mask keep their value.
            it.state = (it.state & ~mask) | (v->state & mask);
        }
        if (expandChange || textChange) updateScroll(h, t);
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    }
    case TVM_GETITEMSTATE: {
        auto item = reinterpret_cast<HTREEITEM>(wParam);
        return valid(t, item) ? static_cast<LRESULT>(t.items.at(item).state & static_cast<UINT>(lParam)) : 0;
    }
    case TVM_GETVISIBLECOUNT: {
        RECT r;
        GetClientRect(h, &r);
        return (r.bottom - r.top) / rowHeight(h, t);
    }
    case TVM_HITTEST: {
        auto* hit = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (!hit) return 0;
        hitTest(h, t, *hit);
        return reinterpret_cast<LRESULT>(hit->hItem);
    }
    case TVM_SORTCHILDREN: {
        auto item = reinterpret_cast<HTREEITEM>(lParam);
        if (item && item != TVI_ROOT && !valid(t, item)) return FALSE;
        std::vector<HTREEITEM>& kids = childrenOf(t, item == TVI_ROOT ? nullptr : item);
        // Stable, so equal labels keep their order. Just the direct children are sorted, and since
        // the number of rows stays the same the scroll bars need no update.
        std::stable_sort(kids.begin(), kids.end(), [&](HTREEITEM a, HTREEITEM b) {
            return rz::mbCompareNoCase(t.items.at(a).text, t.items.at(b).text) < 0;
        });
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    }
    case TVM_ENSUREVISIBLE: {
        auto item = reinterpret_cast<HTREEITEM>(lParam);
        if (!valid(t, item)) return FALSE;
        // Ancestors are opened directly, without asking the parent through TVN_ITEMEXPANDING.
        for (HTREEITEM p = t.items.at(item).parent; p; p = t.items.at(p).parent) t.items.at(p).state |= TVIS_EXPANDED;
        ensureVisible(h, t, item);
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    }
    case TVM_SETITEMHEIGHT: {
        int old = rowHeight(h, t);
        // The cast makes -1 negative again, and rowHeight then goes back to the height from the
        // font.
        t.itemHeight = static_cast<int>(static_cast<short>(wParam));
        InvalidateRect(h, nullptr, TRUE);
        return old;
    }
    case TVM_GETITEMHEIGHT: return rowHeight(h, t);
    case TVM_SETBKCOLOR: {
        COLORREF old = t.bk;
        t.bk = static_cast<COLORREF>(lParam);
        InvalidateRect(h, nullptr, TRUE);
        // May be CLR_INVALID, which means that no colour was set and the system's is in use.
        return static_cast<LRESULT>(old);
    }
    case TVM_SETTEXTCOLOR: {
        COLORREF old = t.fg;
        t.fg = static_cast<COLORREF>(lParam);
        InvalidateRect(h, nullptr, TRUE);
        return static_cast<LRESULT>(old);
    }
    case TVM_GETBKCOLOR: return static_cast<LRESULT>(t.bk);
    case TVM_GETTEXTCOLOR: return static_cast<LRESULT>(t.fg);
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::controls
