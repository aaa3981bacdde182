// Tab controls ("SysTabControl32"): one row of tabs with CP932 labels, optional images and item
// data, one of them selected. A click or the arrow keys change the selection after asking the
// parent (TCN_SELCHANGING, which may refuse it) and tell it (TCN_SELCHANGE); TCM_SETCURSEL
// changes it without notifications. TCM_ADJUSTRECT turns the window's rectangle into the page
// area below the tabs and back.
#pragma once

#include <win32/imagelist.h>
#include <win32/types.h>
#include <win32/window.h>

#define WC_TABCONTROL "SysTabControl32"

#define TCS_BUTTONS 0x0100u
#define TCS_MULTILINE 0x0200u
#define TCS_FIXEDWIDTH 0x0400u
#define TCS_FOCUSNEVER 0x8000u

#define TCIF_TEXT 0x0001u
#define TCIF_IMAGE 0x0002u
#define TCIF_PARAM 0x0008u
#define TCIF_STATE 0x0010u

#define TCIS_BUTTONPRESSED 0x0001u
#define TCIS_HIGHLIGHTED 0x0002u

struct TCITEMA {
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPSTR pszText;  // CP932; on reading, a buffer of cchTextMax bytes
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
typedef TCITEMA TCITEM;
typedef TCITEM* LPTCITEM;

#define TCHT_NOWHERE 0x0001u
#define TCHT_ONITEMICON 0x0002u
#define TCHT_ONITEMLABEL 0x0004u
#define TCHT_ONITEM (TCHT_ONITEMICON | TCHT_ONITEMLABEL)

struct TCHITTESTINFO {
    POINT pt;
    UINT flags;
};
typedef TCHITTESTINFO* LPTCHITTESTINFO;

#define TCM_FIRST 0x1300u
#define TCM_GETIMAGELIST (TCM_FIRST + 2)
#define TCM_SETIMAGELIST (TCM_FIRST + 3)
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_GETITEMA (TCM_FIRST + 5)
#define TCM_SETITEMA (TCM_FIRST + 6)
#define TCM_INSERTITEMA (TCM_FIRST + 7)  // index, TCITEM* → index or -1
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETITEMRECT (TCM_FIRST + 10)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)  // index → the previous one or -1
#define TCM_HITTEST (TCM_FIRST + 13)    // 0, TCHITTESTINFO* → index or -1
#define TCM_ADJUSTRECT (TCM_FIRST + 40)  // larger, RECT*
#define TCM_GETROWCOUNT (TCM_FIRST + 44)
#define TCM_GETCURFOCUS (TCM_FIRST + 47)
#define TCM_SETCURFOCUS (TCM_FIRST + 48)
// wParam the bits to change (0: all), lParam their new values → the styles before
#define TCM_SETEXTENDEDSTYLE (TCM_FIRST + 52)
#define TCM_GETEXTENDEDSTYLE (TCM_FIRST + 53)
#define TCS_EX_FLATSEPARATORS 0x00000001u
#define TCS_EX_REGISTERDROP 0x00000002u
#define TCM_GETITEM TCM_GETITEMA
#define TCM_SETITEM TCM_SETITEMA
#define TCM_INSERTITEM TCM_INSERTITEMA

#define TCN_FIRST (0u - 550u)
#define TCN_KEYDOWN (TCN_FIRST - 0u)
#define TCN_SELCHANGE (TCN_FIRST - 1u)
#define TCN_SELCHANGING (TCN_FIRST - 2u)
