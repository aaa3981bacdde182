// The common controls that frames are built from: tool bars ("ToolbarWindow32"), rebars
// ("ReBarWindow32") and status bars ("msctls_statusbar32") keep their buttons, bands and parts in
// the control, answer their messages, lay themselves out, paint and take the mouse, so a frame's
// bars can be built, updated, clicked and read back headless as on screen.
//
// A tool bar's buttons sit side by side from the left edge; a button with a text shows it below
// its image, and is as wide as the wider of the two within TB_SETBUTTONWIDTH's bounds. Images come
// from bitmap strips (TB_ADDBITMAP: a module's BITMAP resource, or a bitmap handle with a null
// module), whose greys are mapped to the 3-D colours and whose button-face colour is transparent.
// A flat tool bar raises the button under the mouse; a pressed or checked button is sunk, a
// disabled one embossed grey. A click sends WM_COMMAND (BN_CLICKED) to the parent.
// A rebar lays its bands out in rows (RBBS_BREAK starts one), each with a gripper, its child
// placed in it and the last band of a row taking the rest; it passes its children's WM_COMMAND
// and WM_NOTIFY on to its parent and tells it RBN_HEIGHTCHANGE when its height changes.
// A status bar draws its parts sunk (SBT_NOBORDERS: flat), their texts, and a size grip at the
// bottom right (SBARS_SIZEGRIP).
#pragma once

#include <win32/combobox.h>
#include <win32/customdraw.h>
#include <win32/edit.h>
#include <win32/header.h>
#include <win32/imagelist.h>
#include <win32/listbox.h>
#include <win32/listview.h>
#include <win32/ownerdraw.h>
#include <win32/animate.h>
#include <win32/progress.h>
#include <win32/scrollbar.h>
#include <win32/tab.h>
#include <win32/tooltip.h>
#include <win32/trackbar.h>
#include <win32/treeview.h>
#include <win32/types.h>
#include <win32/window.h>

// The common controls' classes are registered with the first window of the process; nothing
// is left to do here.
inline void InitCommonControls() {}

// A bitmap resource with its colours replaced: each pixel equal to a map entry's `from` becomes its
// `to`; without a map black, dark grey, light grey and white become the button text, shadow, face
// and highlight colours. A new bitmap the caller deletes, or null when the resource is missing.
struct COLORMAP {
    COLORREF from;
    COLORREF to;
};
typedef COLORMAP* LPCOLORMAP;
#define CMB_MASKED 0x02u
HBITMAP CreateMappedBitmap(HINSTANCE instance, INT_PTR idBitmap, UINT flags, LPCOLORMAP colorMap, int mapCount);

// Notification codes of WM_NOTIFY.
#define NM_FIRST 0u
#define NM_CLICK (NM_FIRST - 2u)
#define NM_DBLCLK (NM_FIRST - 3u)
#define NM_RETURN (NM_FIRST - 4u)
#define NM_RCLICK (NM_FIRST - 5u)
#define NM_RDBLCLK (NM_FIRST - 6u)
#define NM_SETFOCUS (NM_FIRST - 7u)
#define NM_KILLFOCUS (NM_FIRST - 8u)
#define NM_CUSTOMDRAW (NM_FIRST - 12u)
#define RBN_HEIGHTCHANGE (0u - 831u)

// Tool bars.
#define TBSTYLE_BUTTON 0x0000u
#define TBSTYLE_SEP 0x0001u
#define TBSTYLE_CHECK 0x0002u
#define TBSTYLE_GROUP 0x0004u
#define TBSTYLE_CHECKGROUP (TBSTYLE_GROUP | TBSTYLE_CHECK)
#define TBSTYLE_DROPDOWN 0x0008u
#define TBSTYLE_AUTOSIZE 0x0010u
#define TBSTYLE_NOPREFIX 0x0020u
#define TBSTYLE_TOOLTIPS 0x0100u
#define TBSTYLE_WRAPABLE 0x0200u
#define TBSTYLE_ALTDRAG 0x0400u
#define TBSTYLE_FLAT 0x0800u
#define TBSTYLE_LIST 0x1000u
#define TBSTYLE_TRANSPARENT 0x8000u
#define BTNS_BUTTON TBSTYLE_BUTTON
#define BTNS_SEP TBSTYLE_SEP
#define BTNS_CHECK TBSTYLE_CHECK
#define BTNS_GROUP TBSTYLE_GROUP
#define BTNS_CHECKGROUP TBSTYLE_CHECKGROUP
#define BTNS_DROPDOWN TBSTYLE_DROPDOWN
#define BTNS_AUTOSIZE TBSTYLE_AUTOSIZE
#define BTNS_SHOWTEXT 0x0040u

#define TBSTATE_CHECKED 0x01u
#define TBSTATE_PRESSED 0x02u
#define TBSTATE_ENABLED 0x04u
#define TBSTATE_HIDDEN 0x08u
#define TBSTATE_INDETERMINATE 0x10u
#define TBSTATE_WRAP 0x20u

struct TBBUTTON {
    int iBitmap;  // a separator's width, 0 for the default
    int idCommand;
    BYTE fsState;
    BYTE fsStyle;
    BYTE bReserved[6];
    ULONG_PTR dwData;
    INT_PTR iString;
};
typedef TBBUTTON* LPTBBUTTON;
typedef const TBBUTTON* LPCTBBUTTON;

struct TBADDBITMAP {
    HINSTANCE hInst;
    UINT_PTR nID;
};

#define TBIF_IMAGE 0x00000001u
#define TBIF_TEXT 0x00000002u
#define TBIF_STATE 0x00000004u
#define TBIF_STYLE 0x00000008u
#define TBIF_LPARAM 0x00000010u
#define TBIF_COMMAND 0x00000020u
#define TBIF_SIZE 0x00000040u
#define TBIF_BYINDEX 0x80000000u

struct TBBUTTONINFOA {
    UINT cbSize;
    DWORD dwMask;
    int idCommand;
    int iImage;
    BYTE fsState;
    BYTE fsStyle;
    WORD cx;
    ULONG_PTR lParam;
    LPSTR pszText;  // CP932; on reading, a buffer of cchText bytes
    int cchText;
};
typedef TBBUTTONINFOA TBBUTTONINFO;

#define TB_ENABLEBUTTON (WM_USER + 1)    // command, enable → ok
#define TB_CHECKBUTTON (WM_USER + 2)     // command, check → ok
#define TB_PRESSBUTTON (WM_USER + 3)
#define TB_HIDEBUTTON (WM_USER + 4)
#define TB_ISBUTTONENABLED (WM_USER + 9)
#define TB_ISBUTTONCHECKED (WM_USER + 10)
#define TB_ISBUTTONHIDDEN (WM_USER + 12)
#define TB_SETSTATE (WM_USER + 17)
#define TB_GETSTATE (WM_USER + 18)       // command → state, -1 when absent
#define TB_ADDBITMAP (WM_USER + 19)      // image count, TBADDBITMAP* → index of the first image
#define TB_ADDBUTTONS (WM_USER + 20)     // count, TBBUTTON*
#define TB_INSERTBUTTON (WM_USER + 21)   // index, TBBUTTON*
#define TB_DELETEBUTTON (WM_USER + 22)   // index
#define TB_GETBUTTON (WM_USER + 23)      // index, TBBUTTON*
#define TB_BUTTONCOUNT (WM_USER + 24)
#define TB_COMMANDTOINDEX (WM_USER + 25)
#define TB_GETITEMRECT (WM_USER + 29)    // index, RECT*
#define TB_BUTTONSTRUCTSIZE (WM_USER + 30)
#define TB_SETBUTTONSIZE (WM_USER + 31)  // 0, MAKELONG(cx, cy)
#define TB_SETBITMAPSIZE (WM_USER + 32)  // 0, MAKELONG(cx, cy)
#define TB_AUTOSIZE (WM_USER + 33)
#define TB_SETSTYLE (WM_USER + 56)
#define TB_GETSTYLE (WM_USER + 57)
#define TB_GETBUTTONSIZE (WM_USER + 58)  // → MAKELONG(cx, cy)
#define TB_SETBUTTONWIDTH (WM_USER + 59) // 0, MAKELONG(min, max)
#define TB_SETMAXTEXTROWS (WM_USER + 60)
#define TB_GETBUTTONINFO (WM_USER + 65)  // command (or index with TBIF_BYINDEX), TBBUTTONINFO*
#define TB_SETBUTTONINFO (WM_USER + 66)
#define TB_HITTEST (WM_USER + 69)      // 0, POINT* → index, or -1 - the nearest index when between
#define TB_GETHOTITEM (WM_USER + 71)
#define TB_SETHOTITEM (WM_USER + 72)
#define TB_SETEXTENDEDSTYLE (WM_USER + 84)
#define TB_GETEXTENDEDSTYLE (WM_USER + 85)

// Rebars.
#define RBS_TOOLTIPS 0x0100u
#define RBS_VARHEIGHT 0x0200u
#define RBS_BANDBORDERS 0x0400u
#define RBS_FIXEDORDER 0x0800u

#define RBBS_BREAK 0x0001u
#define RBBS_FIXEDSIZE 0x0002u
#define RBBS_CHILDEDGE 0x0004u
#define RBBS_HIDDEN 0x0008u
#define RBBS_NOVERT 0x0010u
#define RBBS_FIXEDBMP 0x0020u
#define RBBS_VARIABLEHEIGHT 0x0040u
#define RBBS_GRIPPERALWAYS 0x0080u
#define RBBS_NOGRIPPER 0x0100u
#define RBBS_USECHEVRON 0x0200u

#define RBBIM_STYLE 0x0001u
#define RBBIM_COLORS 0x0002u
#define RBBIM_TEXT 0x0004u
#define RBBIM_IMAGE 0x0008u
#define RBBIM_CHILD 0x0010u
#define RBBIM_CHILDSIZE 0x0020u
#define RBBIM_SIZE 0x0040u
#define RBBIM_BACKGROUND 0x0080u
#define RBBIM_ID 0x0100u
#define RBBIM_IDEALSIZE 0x0200u
#define RBBIM_LPARAM 0x0400u
#define RBBIM_HEADERSIZE 0x0800u

// cbSize is not checked: ported code passes the size of the Windows record, which differs here.
struct REBARBANDINFOA {
    UINT cbSize;
    UINT fMask;
    UINT fStyle;
    COLORREF clrFore;
    COLORREF clrBack;
    LPSTR lpText;  // CP932; on reading, a buffer of cch bytes
    UINT cch;
    int iImage;
    HWND hwndChild;
    UINT cxMinChild;
    UINT cyMinChild;
    UINT cx;
    HBITMAP hbmBack;
    UINT wID;
    UINT cyChild;
    UINT cyMaxChild;
    UINT cyIntegral;
    UINT cxIdeal;
    LPARAM lParam;
    UINT cxHeader;
    RECT rcChevronLocation;
    UINT uChevronState;
};
typedef REBARBANDINFOA REBARBANDINFO;
typedef REBARBANDINFO* LPREBARBANDINFO;

#define RB_INSERTBAND (WM_USER + 1)    // index (-1: the end), REBARBANDINFO* → ok
#define RB_DELETEBAND (WM_USER + 2)    // index → ok
#define RB_SETBANDINFO (WM_USER + 6)   // index, REBARBANDINFO* → ok
#define RB_GETRECT (WM_USER + 9)       // index, RECT*
#define RB_GETBANDCOUNT (WM_USER + 12)
#define RB_GETROWCOUNT (WM_USER + 13)
#define RB_IDTOINDEX (WM_USER + 16)    // band id → index or -1
#define RB_GETBANDINFO (WM_USER + 29)  // index, REBARBANDINFO* (fMask says what to fill) → ok
#define RB_MINIMIZEBAND (WM_USER + 30)
#define RB_MAXIMIZEBAND (WM_USER + 31)  // index, use ideal size
#define RB_GETBARHEIGHT (WM_USER + 27)  // → the height of all rows

// Status bars.
#define SBARS_SIZEGRIP 0x0100u
#define SBT_NOBORDERS 0x0100u
#define SBT_POPOUT 0x0200u
#define SBT_RTLREADING 0x0400u
#define SBT_OWNERDRAW 0x1000u

#define SB_SETTEXT (WM_USER + 1)        // part | SBT_ type, text → ok
#define SB_GETTEXT (WM_USER + 2)        // part, buffer → MAKELONG(length, type)
#define SB_GETTEXTLENGTH (WM_USER + 3)  // part → MAKELONG(length, type)
#define SB_SETPARTS (WM_USER + 4)       // count, int right edges (-1: to the end) → ok
#define SB_GETPARTS (WM_USER + 6)       // count, int* → number of parts
#define SB_SETMINHEIGHT (WM_USER + 8)
#define SB_SIMPLE (WM_USER + 9)
#define SB_GETRECT (WM_USER + 10)
#define SB_ISSIMPLE (WM_USER + 14)
