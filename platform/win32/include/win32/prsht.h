// Property sheets: the flags of a sheet and of its pages, the sheet's messages (PSM_*) and the
// notifications a page gets (PSN_*, as WM_NOTIFY with a PSHNOTIFY). The sheet itself is the MFC
// stand-in's CPropertySheet; these are the values both sides speak.
#pragma once

#include <win32/dialog.h>
#include <win32/wingdi.h>

// Sheet flags (PROPSHEETHEADER::dwFlags).
#define PSH_DEFAULT 0x00000000u
#define PSH_PROPTITLE 0x00000001u
#define PSH_USEHICON 0x00000002u
#define PSH_USEICONID 0x00000004u
#define PSH_PROPSHEETPAGE 0x00000008u
#define PSH_WIZARDHASFINISH 0x00000010u
#define PSH_WIZARD 0x00000020u
#define PSH_USEPSTARTPAGE 0x00000040u
#define PSH_NOAPPLYNOW 0x00000080u
#define PSH_USECALLBACK 0x00000100u
#define PSH_HASHELP 0x00000200u
#define PSH_MODELESS 0x00000400u
#define PSH_RTLREADING 0x00000800u
#define PSH_WIZARDCONTEXTHELP 0x00001000u
#define PSH_WATERMARK 0x00008000u
#define PSH_USEHBMWATERMARK 0x00010000u
#define PSH_USEHPLWATERMARK 0x00020000u
#define PSH_STRETCHWATERMARK 0x00040000u
#define PSH_HEADER 0x00080000u
#define PSH_USEHBMHEADER 0x00100000u
#define PSH_USEPAGELANG 0x00200000u
#define PSH_WIZARD_LITE 0x00400000u
#define PSH_WIZARD97 0x01000000u
#define PSH_NOCONTEXTHELP 0x02000000u

// Page flags (PROPSHEETPAGE::dwFlags).
#define PSP_DEFAULT 0x00000000u
#define PSP_DLGINDIRECT 0x00000001u
#define PSP_USEHICON 0x00000002u
#define PSP_USEICONID 0x00000004u
#define PSP_USETITLE 0x00000008u
#define PSP_RTLREADING 0x00000010u
#define PSP_HASHELP 0x00000020u
#define PSP_USEREFPARENT 0x00000040u
#define PSP_USECALLBACK 0x00000080u
#define PSP_PREMATURE 0x00000400u
#define PSP_HIDEHEADER 0x00000800u
#define PSP_USEHEADERTITLE 0x00001000u
#define PSP_USEHEADERSUBTITLE 0x00002000u

// A page: its template (by name from hInstance, or pResource with PSP_DLGINDIRECT), its tab text
// with PSP_USETITLE, its header texts with PSP_USEHEADERTITLE / PSP_USEHEADERSUBTITLE.
struct PROPSHEETPAGE {
    DWORD dwSize;
    DWORD dwFlags;
    HINSTANCE hInstance;
    LPCSTR pszTemplate;
    LPCDLGTEMPLATE pResource;
    HICON hIcon;
    LPCSTR pszTitle;
    DLGPROC pfnDlgProc;
    LPARAM lParam;
    LPCSTR pszHeaderTitle;
    LPCSTR pszHeaderSubTitle;
};
typedef PROPSHEETPAGE* LPPROPSHEETPAGE;
typedef const PROPSHEETPAGE* LPCPROPSHEETPAGE;

// A sheet: caption, owner, the page shown first, and the wizard's bitmaps.
struct PROPSHEETHEADER {
    DWORD dwSize;
    DWORD dwFlags;
    HWND hwndParent;
    HINSTANCE hInstance;
    HICON hIcon;
    LPCSTR pszCaption;
    UINT nPages;
    UINT nStartPage;
    HBITMAP hbmWatermark;
    HPALETTE hplWatermark;
    HBITMAP hbmHeader;
};
typedef PROPSHEETHEADER* LPPROPSHEETHEADER;

// What a page gets with each notification; lParam is TRUE in PSN_APPLY when OK was pressed.
struct PSHNOTIFY {
    NMHDR hdr;
    LPARAM lParam;
};
typedef PSHNOTIFY* LPPSHNOTIFY;

#define PSN_FIRST (0u - 200u)
#define PSN_SETACTIVE (PSN_FIRST - 0u)   // 0 accepts the page, -1 refuses it
#define PSN_KILLACTIVE (PSN_FIRST - 1u)  // TRUE keeps the page
#define PSN_APPLY (PSN_FIRST - 2u)       // a PSNRET_ answer
#define PSN_RESET (PSN_FIRST - 3u)
#define PSN_HELP (PSN_FIRST - 5u)
#define PSN_WIZBACK (PSN_FIRST - 6u)
#define PSN_WIZNEXT (PSN_FIRST - 7u)
#define PSN_WIZFINISH (PSN_FIRST - 8u)
#define PSN_QUERYCANCEL (PSN_FIRST - 9u)  // TRUE keeps the sheet open

#define PSNRET_NOERROR 0
#define PSNRET_INVALID 1               // the failing page becomes active
#define PSNRET_INVALID_NOCHANGEPAGE 2  // the active page stays

#define PSM_SETCURSEL (WM_USER + 101u)  // index, page handle (unused) → TRUE when activated
#define PSM_REMOVEPAGE (WM_USER + 102u)
#define PSM_ADDPAGE (WM_USER + 103u)
#define PSM_CHANGED (WM_USER + 104u)  // page window: Apply becomes available
#define PSM_RESTARTWINDOWS (WM_USER + 105u)
#define PSM_REBOOTSYSTEM (WM_USER + 106u)
#define PSM_CANCELTOCLOSE (WM_USER + 107u)
#define PSM_QUERYSIBLINGS (WM_USER + 108u)
#define PSM_UNCHANGED (WM_USER + 109u)
#define PSM_APPLY (WM_USER + 110u)
#define PSM_SETTITLE (WM_USER + 111u)  // style (PSH_PROPTITLE), text
#define PSM_SETWIZBUTTONS (WM_USER + 112u)
#define PSM_PRESSBUTTON (WM_USER + 113u)  // a PSBTN_ value
#define PSM_SETCURSELID (WM_USER + 114u)
#define PSM_SETFINISHTEXT (WM_USER + 115u)
#define PSM_GETTABCONTROL (WM_USER + 116u)
#define PSM_ISDIALOGMESSAGE (WM_USER + 117u)
#define PSM_GETCURRENTPAGEHWND (WM_USER + 118u)  // null once the sheet has ended
#define PSM_INSERTPAGE (WM_USER + 119u)
#define PSM_SETHEADERTITLE (WM_USER + 125u)
#define PSM_SETHEADERSUBTITLE (WM_USER + 127u)
#define PSM_HWNDTOINDEX (WM_USER + 129u)
#define PSM_INDEXTOHWND (WM_USER + 130u)
#define PSM_PAGETOINDEX (WM_USER + 131u)
#define PSM_INDEXTOPAGE (WM_USER + 132u)
#define PSM_IDTOINDEX (WM_USER + 133u)
#define PSM_INDEXTOID (WM_USER + 134u)
#define PSM_GETRESULT (WM_USER + 135u)

#define PSWIZB_BACK 0x00000001u
#define PSWIZB_NEXT 0x00000002u
#define PSWIZB_FINISH 0x00000004u
#define PSWIZB_DISABLEDFINISH 0x00000008u

#define PSBTN_BACK 0
#define PSBTN_NEXT 1
#define PSBTN_FINISH 2
#define PSBTN_OK 3
#define PSBTN_APPLYNOW 4
#define PSBTN_CANCEL 5
#define PSBTN_HELP 6
