// The menu table (see menu.h).
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/menu.h>
#include <win32/module.h>
#include <win32/resource.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// One entry of a menu. Type and state bits are kept apart so that changing one group leaves the
// other alone.
struct Item {
    UINT type = 0;   // MF_SEPARATOR, MF_POPUP, MF_BITMAP, MF_OWNERDRAW, breaks, MFT_RADIOCHECK
    UINT state = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HILITE, MF_DEFAULT
    // The command number; for a sub-menu made by AppendMenu-style calls it is the handle cut to a
    // UINT, and for a separator it is 0.
    UINT id = 0;
    // Null unless the item opens a sub-menu. It is a handle to look up in the table, not a pointer
    // to follow.
    HMENU sub = nullptr;
    std::string text;
    ULONG_PTR data = 0;
};

struct Menu {
    // The index in this vector is the item's position. Inserting or erasing may move items, so an
    // Item pointer must not be kept across either.
    std::vector<Item> items;
};

// Masks that split one flags argument into the two fields of Item. Bits outside both, such as
// MF_BYPOSITION, steer the call and are not stored.
const UINT kTypeFlags = MF_SEPARATOR | MF_POPUP | MF_BITMAP | MF_OWNERDRAW | MF_MENUBARBREAK | MF_MENUBREAK |
                        MFT_RADIOCHECK;
const UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

// The state shared by all menu functions. The public ones take the mutex; findMenu, findItem,
// destroyTree and makeItem take no lock and rely on the caller holding it.
struct Table {
    std::recursive_mutex mu;
    std::unordered_map<HMENU, Menu> menus;
    // Raised by 4 for each new menu, so the first handle is 0x7000004. Numbers of destroyed menus
    // are not handed out again, and an old handle does not come to mean another menu.
    uintptr_t next = 0x7000000;
};

// Never destroyed: menus may be destroyed while other globals are torn down at exit.
Table& table() {
    static Table* t = new Table;
    return *t;
}

Menu* findMenu(HMENU h) {
    auto it = table().menus.find(h);
    // The pointer stays good while other menus are added, because unordered_map does not move its
    // elements; it ends when this menu is erased.
    return it == table().menus.end() ? nullptr : &it->second;
}

// The item by position, or by command searching sub-menus depth first (as Windows does).
Item* findItem(HMENU h, UINT item, UINT flags, HMENU* owner = nullptr, size_t* index = nullptr) {
    Menu* m = findMenu(h);
    if (!m) return nullptr;
    if (flags & MF_BYPOSITION) {
        // Positions refer to this menu alone; sub-menus are not entered.
        if (item >= m->items.size()) return nullptr;
        if (owner) *owner = h;
        if (index) *index = item;
        return &m->items[item];
    }
    for (size_t i = 0; i < m->items.size(); ++i) {
        Item& it = m->items[i];
        // Separators and items that open a sub-menu cannot be found by command, though the latter
        // are searched through. An id of 0 thus does not hit a separator.
        if (!(it.type & MF_POPUP) && !(it.type & MF_SEPARATOR) && it.id == item) {
            if (owner) *owner = h;
            if (index) *index = i;
            return &it;
        }
        if (it.sub) {
            // `owner` and `index` are filled in where the item is found, so for a nested item
            // `owner` is the sub-menu and not the handle the search began with.
            if (Item* found = findItem(it.sub, item, flags, owner, index)) return found;
        }
    }
    return nullptr;
}

BOOL fail(DWORD code) {
    // Returns FALSE so that callers can set the error and leave in one statement.
    SetLastError(code);
    return FALSE;
}

void destroyTree(HMENU h) {
    Menu* m = findMenu(h);
    if (!m) return;
    // The handles are copied first, since erasing the menu destroys the items that hold them.
    std::vector<HMENU> subs;
    for (const Item& it : m->items) {
        if (it.sub) subs.push_back(it.sub);
    }
    // Erased before its sub-menus are visited, so a handle met a second time is no longer found
    // and the recursion ends there.
    table().menus.erase(h);
    for (HMENU s : subs) destroyTree(s);
}

// An item from AppendMenu-style arguments.
bool makeItem(UINT flags, UINT_PTR idNewItem, LPCSTR newItem, Item& out) {
    out.type = flags & kTypeFlags;
    out.state = flags & kStateFlags;
    if (flags & MF_POPUP) {
        // With MF_POPUP the id argument carries the sub-menu's handle, which must already be in
        // the table.
        out.sub = reinterpret_cast<HMENU>(idNewItem);
        if (!findMenu(out.sub)) return false;
        out.id = static_cast<UINT>(idNewItem);
    } else {
        out.id = static_cast<UINT>(idNewItem);
    }
    // For bitmaps and owner-drawn items the argument need not point to text, so it is not read as
    // a string. A null text leaves the item's text empty.
    if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && newItem) out.text = newItem;
    if (flags & MF_SEPARATOR) out.id = 0;
    return true;
}

HMENU newMenu() {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    t.next += 4;
    HMENU h = reinterpret_cast<HMENU>(t.next);
    // Indexing the map creates the empty menu.
    t.menus[h];
    return h;
}

size_t copyText(const std::string& text, LPSTR out, int maxCount) {
    // One byte is set aside for the terminator, so maxCount must be at least 1; at 0 the
    // subtraction would wrap.
    size_t room = static_cast<size_t>(maxCount) - 1, n = 0;
    while (n < text.size()) {
        size_t len = rz::isLeadByte(static_cast<unsigned char>(text[n])) && n + 1 < text.size() ? 2 : 1;
        // Stops before a character that would be cut. With maxCount 4 and two two-byte characters,
        // room is 3, so one character and the terminator are written and 2 is returned.
        if (n + len > room) break;
        n += len;
    }
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return n;
}

}  // namespace

HMENU CreateMenu() {
    // Menu bars and pop-up menus are stored alike, so both creators share one function.
    return newMenu();
}

HMENU CreatePopupMenu() {
    return newMenu();
}

BOOL DestroyMenu(HMENU menu) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    if (!findMenu(menu)) return fail(ERROR_INVALID_HANDLE);
    // Takes the whole tree below the menu with it; the handles of its sub-menus become invalid
    // too.
    destroyTree(menu);
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    return findMenu(menu) ? TRUE : FALSE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR newItem) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    Menu* m = findMenu(menu);
    Item item;
    // The item is built completely before the menu is touched, so a failure adds nothing.
    if (!m || !makeItem(flags, idNewItem, newItem, item)) return fail(ERROR_INVALID_HANDLE);
    m->items.push_back(std::move(item));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    Item item;
    if (!findMenu(menu) || !makeItem(flags, idNewItem, newItem, item)) return fail(ERROR_INVALID_HANDLE);
    HMENU owner = menu;
    size_t index = 0;
    if (flags & MF_BYPOSITION) {
        // A position past the end appends: with 3 items, 0xFFFFFFFF becomes 3.
        index = std::min<size_t>(position, findMenu(menu)->items.size());
    } else if (!findItem(menu, position, MF_BYCOMMAND, &owner, &index)) {
        return fail(ERROR_NOT_FOUND);
    }
    auto& items = findMenu(owner)->items;
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    // The same flags choose how to search and describe the new item.
    Item* old = findItem(menu, position, flags);
    Item item;
    if (!old) return fail(ERROR_NOT_FOUND);
    // Checked before anything is destroyed, so a refused call leaves the old item as it was.
    if (!makeItem(flags, idNewItem, newItem, item)) return fail(ERROR_INVALID_HANDLE);
    // a sub-menu that the item no longer opens is destroyed, as Windows does
    if (old->sub && old->sub != item.sub) destroyTree(old->sub);
    // The arguments have no field for the item's data, so the old value is carried over.
    item.data = old->data;
    *old = std::move(item);
    return TRUE;
}

namespace {
BOOL removeItem(HMENU menu, UINT position, UINT flags, bool destroySub) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    HMENU owner = nullptr;
    size_t index = 0;
    Item* it = findItem(menu, position, flags, &owner, &index);
    if (!it) return fail(ERROR_NOT_FOUND);
    // Read before the erase, after which `it` no longer points to this item.
    HMENU sub = it->sub;
    auto& items = findMenu(owner)->items;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    // Without destroySub the sub-menu stays in the table, and its handle can be attached to
    // another menu.
    if (destroySub && sub) destroyTree(sub);
    return TRUE;
}
}  // namespace

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    return removeItem(menu, position, flags, false);
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    return removeItem(menu, position, flags, true);
}

int GetMenuItemCount(HMENU menu) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    Menu* m = findMenu(menu);
    if (!m) {
        SetLastError(ERROR_INVALID_HANDLE);
        return -1;
    }
    return static_cast<int>(m->items.size());
}

UINT GetMenuItemID(HMENU menu, int position) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    // A negative position is caught before the cast would turn it into a large unsigned one.
    Item* it = position < 0 ? nullptr : findItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    // An item that opens a sub-menu has no command to report and gives -1, like a missing item.
    if (!it || it->sub) return static_cast<UINT>(-1);
    return it->id;
}

HMENU GetSubMenu(HMENU menu, int position) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    Item* it = position < 0 ? nullptr : findItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return it ? it->sub : nullptr;
}

int GetMenuString(HMENU menu, UINT item, LPSTR text, int maxCount, UINT flags) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    Item* it = findItem(menu, item, flags);
    if (!it) {
        // The buffer is emptied so that a caller ignoring the result does not read old contents.
        if (text && maxCount > 0) text[0] = '\0';
        SetLastError(ERROR_NOT_FOUND);
        return 0;
    }
    // Without a usable buffer the full length in bytes is returned, terminator not counted.
    if (!text || maxCount <= 0) return static_cast<int>(it->text.size());
    return static_cast<int>(copyText(it->text, text, maxCount));
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    Item* it = findItem(menu, item, flags);
    if (!it) return static_cast<UINT>(-1);
    UINT state = it->type | it->state;
    if (it->sub) {
        Menu* sub = findMenu(it->sub);
        // For a sub-menu the low byte keeps the flags and the item count sits above it: 3 items
        // add 0x300. A sub-menu that no longer exists counts as 0 items.
        state = (state & 0xFFu) | (static_cast<UINT>(sub ? sub->items.size() : 0) << 8);
    }
    return state;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    Item* it = findItem(menu, item, enable);
    // A missing item gives -1, which differs from 0, the answer for an item that was enabled
    // before.
    if (!it) return -1;
    UINT old = it->state & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together, so a value with neither of them enables the item.
    it->state = (it->state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(old);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    Item* it = findItem(menu, item, check);
    if (!it) return static_cast<DWORD>(-1);
    // Returns the previous check mark, so a caller can restore it.
    DWORD old = it->state & MF_CHECKED;
    it->state = (it->state & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFO info) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    if (!info) return fail(ERROR_INVALID_PARAMETER);
    Item* it = findItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!it) return fail(ERROR_NOT_FOUND);
    // MF_POPUP is kept out of the type; hSubMenu tells whether there is a sub-menu.
    if (info->fMask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = it->type & ~MF_POPUP;
    if (info->fMask & MIIM_STATE) info->fState = it->state;
    if (info->fMask & MIIM_ID) info->wID = it->id;
    if (info->fMask & MIIM_SUBMENU) info->hSubMenu = it->sub;
    if (info->fMask & MIIM_DATA) info->dwItemData = it->data;
    if (info->fMask & (MIIM_STRING | MIIM_TYPE)) {
        // a null buffer or a zero size asks for the length
        if (info->dwTypeData && info->cch > 0) {
            // On entry cch is the buffer size with the terminator, on return the number of bytes
            // copied without it.
            info->cch = static_cast<UINT>(copyText(it->text, info->dwTypeData, static_cast<int>(info->cch)));
        } else {
            info->cch = static_cast<UINT>(it->text.size());
        }
    }
    return TRUE;
}

namespace {
// Applies the fields of `info` that its mask names.
bool applyInfo(Item& it, LPCMENUITEMINFO info) {
    if (info->fMask & MIIM_SUBMENU) {
        // Tested before any field is written, so a refusal leaves the item unchanged. A null
        // handle is accepted and detaches the sub-menu.
        if (info->hSubMenu && !findMenu(info->hSubMenu)) return false;
        it.sub = info->hSubMenu;
    }
    if (info->fMask & (MIIM_TYPE | MIIM_FTYPE)) it.type = (info->fType & kTypeFlags & ~MF_POPUP);
    // MF_POPUP is derived from `sub` whatever fType says, so the two cannot disagree.
    if (it.sub) it.type |= MF_POPUP; else it.type &= ~MF_POPUP;
    if (info->fMask & MIIM_STATE) it.state = info->fState & kStateFlags;
    if (info->fMask & MIIM_ID) it.id = info->wID;
    if (info->fMask & MIIM_DATA) it.data = info->dwItemData;
    // MIIM_STRING sets the text whatever the type; the older MIIM_TYPE does so unless fType names
    // a separator or a bitmap.
    if ((info->fMask & MIIM_STRING) || ((info->fMask & MIIM_TYPE) && !(info->fType & (MF_SEPARATOR | MF_BITMAP))))
        it.text = info->dwTypeData ? info->dwTypeData : "";
    // Runs last, so a separator ends up without text even if the mask supplied one.
    if (it.type & MF_SEPARATOR) it.text.clear();
    return true;
}
}  // namespace

BOOL SetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    if (!info) return fail(ERROR_INVALID_PARAMETER);
    Item* it = findItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!it) return fail(ERROR_NOT_FOUND);
    // Works on a copy, and the item is replaced only after the new values are accepted.
    Item changed = *it;
    if (!applyInfo(changed, info)) return fail(ERROR_INVALID_HANDLE);
    *it = std::move(changed);
    return TRUE;
}

BOOL InsertMenuItem(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info) {
    Table& t = table();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    if (!info) return fail(ERROR_INVALID_PARAMETER);
    if (!findMenu(menu)) return fail(ERROR_INVALID_HANDLE);
    // Starts from the defaults, so fields the mask leaves out are zero or empty.
    Item added;
    if (!applyInfo(added, info)) return fail(ERROR_INVALID_HANDLE);
    HMENU owner = menu;
    size_t index = 0;
    if (byPosition) {
        index = std::min<size_t>(item, findMenu(menu)->items.size());
    } else if (!findItem(menu, item, MF_BYCOMMAND, &owner, &index)) {
        return fail(ERROR_NOT_FOUND);
    }
    auto& items = findMenu(owner)->items;
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), std::move(added));
    return TRUE;
}

HMENU LoadMenu(HINSTANCE instance, LPCSTR menuName) {
    // The name must be a number packed into the pointer, as MAKEINTRESOURCE does; such a value
    // must not be read as text.
    if (!menuName || !IS_INTRESOURCE(menuName)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);  // menus are registered by number only
        return nullptr;
    }
    std::vector<RzMenuResourceItem> entries;
    if (!rz::loadMenuResource(instance, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(menuName)), entries)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    HMENU top = CreateMenu();
    // The stack of menus being filled. The flat entry list nests by position: a pop-up entry
    // pushes its menu, an end entry pops it, and plain items go to the one on top.
    std::vector<HMENU> open{top};
    for (const RzMenuResourceItem& e : entries) {
        if (e.flags & RZ_MENU_END_POPUP_FLAG) {
            if (open.size() > 1) open.pop_back();  // an unmatched end is ignored
        } else if (e.flags & MF_POPUP) {
            HMENU sub = CreatePopupMenu();
            // The sub-menu is attached while still empty; later entries reach it through its
            // handle.
            AppendMenu(open.back(), e.flags, reinterpret_cast<UINT_PTR>(sub), e.text);
            open.push_back(sub);
        } else {
            AppendMenu(open.back(), e.flags, e.id, e.text);
        }
    }
    // Pop-ups still open at the end of the list are already attached. Passing the returned handle
    // to DestroyMenu destroys them along with the rest.
    return top;
}
