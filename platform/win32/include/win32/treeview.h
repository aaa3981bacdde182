// Tree views ("SysTreeView32"): items in a tree with CP932 labels, images, check boxes (state
// images 1 off and 2 on), expansion, one selected item, scrolling, hit tests and label
// rectangles. Every change tells the parent as on Windows (TVN_SELCHANGING / TVN_SELCHANGED,
// TVN_ITEMEXPANDING / TVN_ITEMEXPANDED, TVN_DELETEITEM, TVN_KEYDOWN, NM_CLICK, NM_DBLCLK,
// NM_RCLICK) and offers each paint to the parent through NM_CUSTOMDRAW.
#pragma once

#include <win32/imagelist.h>
#include <win32/types.h>
#include <win32/window.h>

#define WC_TREEVIEW "SysTreeView32"

struct _TREEITEM;
typedef _TREEITEM* HTREEITEM;

#define TVS_HASBUTTONS 0x0001u
#define TVS_HASLINES 0x0002u
#define TVS_LINESATROOT 0x0004u
#define TVS_EDITLABELS 0x0008u
#define TVS_DISABLEDRAGDROP 0x0010u
#define TVS_SHOWSELALWAYS 0x0020u
#define TVS_CHECKBOXES 0x0100u
#define TVS_TRACKSELECT 0x0200u
#define TVS_SINGLEEXPAND 0x0400u
#define TVS_FULLROWSELECT 0x1000u
#define TVS_NOHSCROLL 0x8000u

#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFE)))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFD)))

#define TVIF_TEXT 0x0001u
#define TVIF_IMAGE 0x0002u
#define TVIF_PARAM 0x0004u
#define TVIF_STATE 0x0008u
#define TVIF_HANDLE 0x0010u
#define TVIF_SELECTEDIMAGE 0x0020u
#define TVIF_CHILDREN 0x0040u

#define TVIS_SELECTED 0x0002u
#define TVIS_CUT 0x0004u
#define TVIS_DROPHILITED 0x0008u
#define TVIS_BOLD 0x0010u
#define TVIS_EXPANDED 0x0020u
#define TVIS_EXPANDEDONCE 0x0040u
#define TVIS_OVERLAYMASK 0x0F00u
#define TVIS_STATEIMAGEMASK 0xF000u
#define INDEXTOSTATEIMAGEMASK(i) (static_cast<UINT>(i) << 12)

struct TVITEMA {
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;  // CP932; on reading, a buffer of cchTextMax bytes
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int cChildren;
    LPARAM lParam;
};
typedef TVITEMA TVITEM;
typedef TVITEM* LPTVITEM;

struct TVINSERTSTRUCTA {
    HTREEITEM hParent;
    HTREEITEM hInsertAfter;
    TVITEMA item;
};
typedef TVINSERTSTRUCTA TVINSERTSTRUCT;
typedef TVINSERTSTRUCT* LPTVINSERTSTRUCT;

#define TVE_COLLAPSE 0x0001u
#define TVE_EXPAND 0x0002u
#define TVE_TOGGLE 0x0003u

#define TVGN_ROOT 0x0000u
#define TVGN_NEXT 0x0001u
#define TVGN_PREVIOUS 0x0002u
#define TVGN_PARENT 0x0003u
#define TVGN_CHILD 0x0004u
#define TVGN_FIRSTVISIBLE 0x0005u
#define TVGN_NEXTVISIBLE 0x0006u
#define TVGN_PREVIOUSVISIBLE 0x0007u
#define TVGN_DROPHILITE 0x0008u
#define TVGN_CARET 0x0009u
#define TVGN_LASTVISIBLE 0x000Au

#define TVSIL_NORMAL 0
#define TVSIL_STATE 2

#define TVHT_NOWHERE 0x0001u
#define TVHT_ONITEMICON 0x0002u
#define TVHT_ONITEMLABEL 0x0004u
#define TVHT_ONITEMINDENT 0x0008u
#define TVHT_ONITEMBUTTON 0x0010u
#define TVHT_ONITEMRIGHT 0x0020u
#define TVHT_ONITEMSTATEICON 0x0040u
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)
#define TVHT_ABOVE 0x0100u
#define TVHT_BELOW 0x0200u
#define TVHT_TORIGHT 0x0400u
#define TVHT_TOLEFT 0x0800u

struct TVHITTESTINFO {
    POINT pt;  // client coordinates
    UINT flags;
    HTREEITEM hItem;
};
typedef TVHITTESTINFO* LPTVHITTESTINFO;

#define TV_FIRST 0x1100u
#define TVM_INSERTITEM (TV_FIRST + 0)       // 0, TVINSERTSTRUCT* → item
#define TVM_DELETEITEM (TV_FIRST + 1)       // 0, item (TVI_ROOT: all)
#define TVM_EXPAND (TV_FIRST + 2)           // TVE_, item
#define TVM_GETITEMRECT (TV_FIRST + 4)      // text only, RECT* that holds the item on entry
#define TVM_GETCOUNT (TV_FIRST + 5)
#define TVM_GETINDENT (TV_FIRST + 6)
#define TVM_SETINDENT (TV_FIRST + 7)
#define TVM_GETIMAGELIST (TV_FIRST + 8)
#define TVM_SETIMAGELIST (TV_FIRST + 9)     // TVSIL_, list → the old list
#define TVM_GETNEXTITEM (TV_FIRST + 10)     // TVGN_, item
#define TVM_SELECTITEM (TV_FIRST + 11)      // TVGN_CARET / TVGN_FIRSTVISIBLE, item
#define TVM_GETITEM (TV_FIRST + 12)
#define TVM_SETITEM (TV_FIRST + 13)
#define TVM_EDITLABEL (TV_FIRST + 14)       // 0, item → the edit control (TVS_EDITLABELS)
#define TVM_GETEDITCONTROL (TV_FIRST + 15)
#define TVM_GETVISIBLECOUNT (TV_FIRST + 16)
#define TVM_HITTEST (TV_FIRST + 17)         // 0, TVHITTESTINFO* → item
#define TVM_SORTCHILDREN (TV_FIRST + 19)    // 0, item
#define TVM_ENDEDITLABELNOW (TV_FIRST + 22) // TRUE: the text is dropped
#define TVM_ENSUREVISIBLE (TV_FIRST + 20)
#define TVM_SETITEMHEIGHT (TV_FIRST + 27)
#define TVM_GETITEMHEIGHT (TV_FIRST + 28)
#define TVM_SETBKCOLOR (TV_FIRST + 29)
#define TVM_SETTEXTCOLOR (TV_FIRST + 30)
#define TVM_GETBKCOLOR (TV_FIRST + 31)
#define TVM_GETTEXTCOLOR (TV_FIRST + 32)
#define TVM_GETITEMSTATE (TV_FIRST + 39)    // item, mask → state

#define TVN_FIRST (0u - 400u)
#define TVN_SELCHANGING (TVN_FIRST - 1u)
#define TVN_SELCHANGED (TVN_FIRST - 2u)
#define TVN_ITEMEXPANDING (TVN_FIRST - 5u)
#define TVN_ITEMEXPANDED (TVN_FIRST - 6u)
#define TVN_DELETEITEM (TVN_FIRST - 9u)
#define TVN_BEGINLABELEDIT (TVN_FIRST - 10u)  // NMTVDISPINFO; nonzero refuses the edit
#define TVN_ENDLABELEDIT (TVN_FIRST - 11u)    // NMTVDISPINFO (pszText null: dropped); nonzero keeps it
#define TVN_KEYDOWN (TVN_FIRST - 12u)

#define TVC_UNKNOWN 0x0000u
#define TVC_BYMOUSE 0x0001u
#define TVC_BYKEYBOARD 0x0002u

struct NMTREEVIEWA {
    NMHDR hdr;
    UINT action;  // TVC_ (selection) or TVE_ (expansion)
    TVITEMA itemOld;
    TVITEMA itemNew;
    POINT ptDrag;
};
typedef NMTREEVIEWA NMTREEVIEW;
typedef NMTREEVIEW* LPNMTREEVIEW;

struct NMTVDISPINFOA {
    NMHDR hdr;
    TVITEMA item;  // handle, state, lParam and (ending) the text
};
typedef NMTVDISPINFOA NMTVDISPINFO;
typedef NMTVDISPINFO* LPNMTVDISPINFO;

struct NMTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};
