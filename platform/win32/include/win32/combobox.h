// Combo boxes ("ComboBox"): a selection field (CBS_DROPDOWNLIST) or an edit field (CBS_DROPDOWN)
// over a list of CP932 strings that drops down as a pop-up list box below the field. The height
// the box is given is its dropped height (CB_GETDROPPEDCONTROLRECT); the window itself keeps the
// field's height. Notifications go to the parent by WM_COMMAND: CBN_DROPDOWN when the list opens,
// and when it closes on a choice CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE (a cancelled list:
// CBN_SELENDCANCEL, CBN_CLOSEUP); arrows and typed letters in the closed field change the
// selection with CBN_SELCHANGE. Owner-drawn boxes (CBS_OWNERDRAWFIXED; CBS_OWNERDRAWVARIABLE is
// drawn alike, all items of one height) ask the parent for the field's height (WM_MEASUREITEM,
// item -1, at creation) and the items' height, and have the field (ODS_COMBOBOXEDIT) and the items
// drawn by it (WM_DRAWITEM, hwndItem the box); without CBS_HASSTRINGS an item is its data.
#pragma once

#include <win32/types.h>
#include <win32/window.h>

#define CBS_SIMPLE 0x0001u
#define CBS_DROPDOWN 0x0002u
#define CBS_DROPDOWNLIST 0x0003u
#define CBS_OWNERDRAWFIXED 0x0010u
#define CBS_OWNERDRAWVARIABLE 0x0020u
#define CBS_AUTOHSCROLL 0x0040u
#define CBS_OEMCONVERT 0x0080u
#define CBS_SORT 0x0100u
#define CBS_HASSTRINGS 0x0200u
#define CBS_NOINTEGRALHEIGHT 0x0400u
#define CBS_DISABLENOSCROLL 0x0800u
#define CBS_UPPERCASE 0x2000u
#define CBS_LOWERCASE 0x4000u

#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)

#define CB_GETEDITSEL 0x0140u
#define CB_LIMITTEXT 0x0141u
#define CB_SETEDITSEL 0x0142u
#define CB_ADDSTRING 0x0143u
#define CB_DELETESTRING 0x0144u
#define CB_GETCOUNT 0x0146u
#define CB_GETCURSEL 0x0147u
#define CB_GETLBTEXT 0x0148u  // index, buffer (CB_GETLBTEXTLEN + 1 bytes)
#define CB_GETLBTEXTLEN 0x0149u
#define CB_INSERTSTRING 0x014Au
#define CB_RESETCONTENT 0x014Bu
#define CB_FINDSTRING 0x014Cu  // start, prefix (no case)
#define CB_SELECTSTRING 0x014Du
#define CB_SETCURSEL 0x014Eu
#define CB_SHOWDROPDOWN 0x014Fu
#define CB_GETITEMDATA 0x0150u
#define CB_SETITEMDATA 0x0151u
#define CB_GETDROPPEDCONTROLRECT 0x0152u  // 0, RECT* in screen coordinates
#define CB_SETITEMHEIGHT 0x0153u
#define CB_GETITEMHEIGHT 0x0154u  // -1: the field, else a list item
#define CB_GETDROPPEDSTATE 0x0157u
#define CB_FINDSTRINGEXACT 0x0158u
#define CB_GETHORIZONTALEXTENT 0x015Du
#define CB_SETHORIZONTALEXTENT 0x015Eu
#define CB_GETDROPPEDWIDTH 0x015Fu
#define CB_SETDROPPEDWIDTH 0x0160u

#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10
