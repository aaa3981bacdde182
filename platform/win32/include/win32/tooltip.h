// Tool tips ("tooltips_class32"): a pop-up window that keeps a list of tools (a window, or a
// rectangle of one, with a text, a string resource or LPSTR_TEXTCALLBACK). The owner relays its
// mouse messages (TTM_RELAYEVENT); a rest over a tool shows the tip after the initial delay
// (TTN_GETDISPINFO asks for a callback text first, TTN_SHOW tells it is shown), a press, a move
// off the tool or the auto-pop delay hides it (TTN_POP). TTM_POPUP shows it at once.
#pragma once

#include <win32/types.h>
#include <win32/window.h>

#define TOOLTIPS_CLASS "tooltips_class32"

#define TTS_ALWAYSTIP 0x01u
#define TTS_NOPREFIX 0x02u

#define TTF_IDISHWND 0x0001u
#define TTF_CENTERTIP 0x0002u
#define TTF_SUBCLASS 0x0010u
#define TTF_TRACK 0x0020u
#define TTF_ABSOLUTE 0x0080u
#define TTF_TRANSPARENT 0x0100u

#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3

#define LPSTR_TEXTCALLBACK (reinterpret_cast<LPSTR>(static_cast<intptr_t>(-1)))

struct TOOLINFOA {
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;
    UINT_PTR uId;
    RECT rect;
    HINSTANCE hinst;
    LPSTR lpszText;  // CP932, a string id with hinst, or LPSTR_TEXTCALLBACK
    LPARAM lParam;
    void* lpReserved;
};
typedef TOOLINFOA TOOLINFO;
typedef TOOLINFO* LPTOOLINFO;
typedef TOOLINFOA TTTOOLINFOA;
typedef TOOLINFOA TTTOOLINFO;

struct TTHITTESTINFOA {
    HWND hwnd;
    POINT pt;
    TOOLINFOA ti;
};
typedef TTHITTESTINFOA TTHITTESTINFO;

#define TTN_FIRST (0u - 520u)
#define TTN_GETDISPINFOA (TTN_FIRST - 0u)
#define TTN_GETDISPINFO TTN_GETDISPINFOA
#define TTN_NEEDTEXTA TTN_GETDISPINFOA
#define TTN_NEEDTEXT TTN_GETDISPINFOA
#define TTN_SHOW (TTN_FIRST - 1u)
#define TTN_POP (TTN_FIRST - 2u)

// TTN_GETDISPINFO: the owner fills lpszText (its own buffer, szText, or a string id with hinst).
struct NMTTDISPINFOA {
    NMHDR hdr;  // idFrom: the tool's uId
    LPSTR lpszText;
    char szText[80];
    HINSTANCE hinst;
    UINT uFlags;
    LPARAM lParam;
};
typedef NMTTDISPINFOA NMTTDISPINFO;
typedef NMTTDISPINFOA TOOLTIPTEXTA;
typedef NMTTDISPINFOA TOOLTIPTEXT;
typedef NMTTDISPINFO* LPNMTTDISPINFO;

#define TTM_ACTIVATE (WM_USER + 1)         // on
#define TTM_SETDELAYTIME (WM_USER + 3)     // TTDT_, ms (-1: default)
#define TTM_ADDTOOL (WM_USER + 4)          // 0, TOOLINFO* → ok
#define TTM_DELTOOL (WM_USER + 5)          // 0, TOOLINFO* (hwnd, uId)
#define TTM_NEWTOOLRECT (WM_USER + 6)      // 0, TOOLINFO* (hwnd, uId, rect)
#define TTM_RELAYEVENT (WM_USER + 7)       // 0, MSG*
#define TTM_GETTOOLINFO (WM_USER + 8)      // 0, TOOLINFO* → found
#define TTM_SETTOOLINFO (WM_USER + 9)
#define TTM_HITTEST (WM_USER + 10)         // 0, TTHITTESTINFO* → found
#define TTM_GETTEXT (WM_USER + 11)         // buffer bytes, TOOLINFO* (lpszText: the buffer)
#define TTM_UPDATETIPTEXT (WM_USER + 12)   // 0, TOOLINFO*
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_ENUMTOOLS (WM_USER + 14)       // index, TOOLINFO* → found
#define TTM_GETCURRENTTOOL (WM_USER + 15)  // 0, TOOLINFO* (may be null) → a tool is shown
#define TTM_TRACKACTIVATE (WM_USER + 17)   // on, TOOLINFO*
#define TTM_TRACKPOSITION (WM_USER + 18)   // 0, MAKELPARAM(x, y) screen
#define TTM_SETTIPBKCOLOR (WM_USER + 19)
#define TTM_SETTIPTEXTCOLOR (WM_USER + 20)
#define TTM_GETDELAYTIME (WM_USER + 21)
#define TTM_GETTIPBKCOLOR (WM_USER + 22)
#define TTM_GETTIPTEXTCOLOR (WM_USER + 23)
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)  // 0, width (-1: none) → the old width
#define TTM_GETMAXTIPWIDTH (WM_USER + 25)
#define TTM_POP (WM_USER + 28)
#define TTM_UPDATE (WM_USER + 29)
#define TTM_POPUP (WM_USER + 34)           // shows the tool under the cursor at once
