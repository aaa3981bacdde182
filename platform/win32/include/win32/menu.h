// Menus: a menu handle holds its items (text, command id or sub-menu, state) in the process's
// menu table, so menu bars and pop-ups can be built, merged, updated and read back headless.
// Menus come from code (CreateMenu, AppendMenu …) or from a menu resource (resource.h). A
// window's menu is drawn as the menu bar of its non-client area; a menu opens by the mouse, by
// Alt or F10 and the arrows, or by an item's mnemonic (Alt+letter), in a modal loop (window.h)
// that sends WM_INITMENUPOPUP before a pop-up shows and WM_MENUSELECT as items are highlighted,
// and ends with WM_COMMAND of the chosen item. Headless without a test's hook a menu closes at
// once with no choice.
#pragma once

#include <win32/types.h>
#include <win32/window.h>

struct HBITMAP__;
typedef HBITMAP__* HBITMAP;

// Item flags of AppendMenu, InsertMenu, ModifyMenu and the answers of GetMenuState.
#define MF_BYCOMMAND 0x00000000u
#define MF_BYPOSITION 0x00000400u
#define MF_STRING 0x00000000u
#define MF_ENABLED 0x00000000u
#define MF_GRAYED 0x00000001u
#define MF_DISABLED 0x00000002u
#define MF_BITMAP 0x00000004u
#define MF_UNCHECKED 0x00000000u
#define MF_CHECKED 0x00000008u
#define MF_POPUP 0x00000010u
#define MF_MENUBARBREAK 0x00000020u
#define MF_MENUBREAK 0x00000040u
#define MF_HILITE 0x00000080u
#define MF_OWNERDRAW 0x00000100u
#define MF_USECHECKBITMAPS 0x00000200u
#define MF_SEPARATOR 0x00000800u
#define MF_DEFAULT 0x00001000u

// MENUITEMINFO.
#define MIIM_STATE 0x00000001u
#define MIIM_ID 0x00000002u
#define MIIM_SUBMENU 0x00000004u
#define MIIM_CHECKMARKS 0x00000008u
#define MIIM_TYPE 0x00000010u
#define MIIM_DATA 0x00000020u
#define MIIM_STRING 0x00000040u
#define MIIM_BITMAP 0x00000080u
#define MIIM_FTYPE 0x00000100u
#define MFT_STRING MF_STRING
#define MFT_BITMAP MF_BITMAP
#define MFT_MENUBARBREAK MF_MENUBARBREAK
#define MFT_MENUBREAK MF_MENUBREAK
#define MFT_OWNERDRAW MF_OWNERDRAW
#define MFT_RADIOCHECK 0x00000200u
#define MFT_SEPARATOR MF_SEPARATOR
#define MFS_ENABLED MF_ENABLED
#define MFS_GRAYED 0x00000003u
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED MF_CHECKED
#define MFS_UNCHECKED MF_UNCHECKED
#define MFS_HILITE MF_HILITE
#define MFS_DEFAULT MF_DEFAULT

struct MENUITEMINFOA {
    UINT cbSize;
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    HBITMAP hbmpChecked;
    HBITMAP hbmpUnchecked;
    ULONG_PTR dwItemData;
    LPSTR dwTypeData;  // the text (CP932); on reading, a buffer of cch bytes
    UINT cch;
    HBITMAP hbmpItem;
};
typedef MENUITEMINFOA MENUITEMINFO;
typedef MENUITEMINFO* LPMENUITEMINFO;
typedef const MENUITEMINFO* LPCMENUITEMINFO;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and, recursively, its sub-menus.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// With MF_POPUP, idNewItem is the sub-menu's handle; the menu owns it from then on.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR newItem);
// Before the item at `position` (MF_BYPOSITION; past the end appends) or before the item with
// that command (MF_BYCOMMAND, sub-menus searched too).
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem);
// RemoveMenu keeps a removed sub-menu alive (the caller owns it); DeleteMenu destroys it.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);

int GetMenuItemCount(HMENU menu);  // -1 for a bad handle
// 0 for a separator, -1 for a sub-menu or a bad position.
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);
// Copies at most maxCount - 1 bytes (never half a double-byte character); a null buffer asks
// for the length.
int GetMenuString(HMENU menu, UINT item, LPSTR text, int maxCount, UINT flags);
// The item's MF_ flags; for a sub-menu the item count is in the high byte. -1 when not found.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Both answer the previous state (MF_ENABLED/MF_GRAYED/MF_DISABLED, MF_CHECKED/MF_UNCHECKED) or -1.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);

BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFO info);
BOOL SetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info);
BOOL InsertMenuItem(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info);

// Pop-up menus at a screen point.
#define TPM_LEFTBUTTON 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_LEFTALIGN 0x0000u
#define TPM_CENTERALIGN 0x0004u
#define TPM_RIGHTALIGN 0x0008u
#define TPM_TOPALIGN 0x0000u
#define TPM_VCENTERALIGN 0x0010u
#define TPM_BOTTOMALIGN 0x0020u
#define TPM_NONOTIFY 0x0080u
#define TPM_RETURNCMD 0x0100u
// With TPM_RETURNCMD the chosen command (0: none); otherwise WM_COMMAND goes to the window and
// the answer is whether one was chosen.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND hWnd, const RECT* rect);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND hWnd, void* params);
// Closes the menu of this thread's menu loop.
BOOL EndMenu();

// A new menu built from the module's menu resource (RZ_MENU); null module is the program.
// Null (ERROR_RESOURCE_NAME_NOT_FOUND) when the module has no such menu.
HMENU LoadMenu(HINSTANCE instance, LPCSTR menuName);
