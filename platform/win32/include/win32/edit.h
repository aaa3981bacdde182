// Edit controls ("Edit"): CP932 text with a caret and a selection, typed, deleted, pasted and
// cut whole characters at a time (a double-byte character is never split), single-line
// (scrolled sideways to keep the caret in view) or multi-line (lines at CR LF, no wrapping),
// read-only, password, number-only, upper- or lower-case. Every change of the text tells the
// parent EN_UPDATE then EN_CHANGE; an insertion cut at the limit tells EN_MAXTEXT. A composition
// of the input method is drawn in place at the caret, underlined, until its result arrives.
#pragma once

#include <win32/types.h>
#include <win32/window.h>

#define ES_LEFT 0x0000u
#define ES_CENTER 0x0001u
#define ES_RIGHT 0x0002u
#define ES_MULTILINE 0x0004u
#define ES_UPPERCASE 0x0008u
#define ES_LOWERCASE 0x0010u
#define ES_PASSWORD 0x0020u
#define ES_AUTOVSCROLL 0x0040u
#define ES_AUTOHSCROLL 0x0080u
#define ES_NOHIDESEL 0x0100u
#define ES_OEMCONVERT 0x0400u
#define ES_READONLY 0x0800u
#define ES_WANTRETURN 0x1000u
#define ES_NUMBER 0x2000u

#define EN_SETFOCUS 0x0100u
#define EN_KILLFOCUS 0x0200u
#define EN_CHANGE 0x0300u
#define EN_UPDATE 0x0400u
#define EN_ERRSPACE 0x0500u
#define EN_MAXTEXT 0x0501u
#define EN_HSCROLL 0x0601u
#define EN_VSCROLL 0x0602u

#define EM_GETSEL 0x00B0u          // DWORD* start, DWORD* end → MAKELONG(start, end)
#define EM_SETSEL 0x00B1u          // start (-1: none), end (-1: the end)
#define EM_GETRECT 0x00B2u
#define EM_SCROLL 0x00B5u
#define EM_LINESCROLL 0x00B6u
#define EM_SCROLLCARET 0x00B7u
#define EM_GETMODIFY 0x00B8u
#define EM_SETMODIFY 0x00B9u
#define EM_GETLINECOUNT 0x00BAu
#define EM_LINEINDEX 0x00BBu       // line (-1: the caret's) → its first byte, -1 past the end
#define EM_LINELENGTH 0x00C1u      // a byte of the line → the line's length
#define EM_REPLACESEL 0x00C2u      // can undo, text
#define EM_GETLINE 0x00C4u         // line, buffer whose first WORD is its size → bytes copied
#define EM_LIMITTEXT 0x00C5u
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_CANUNDO 0x00C6u
#define EM_UNDO 0x00C7u
#define EM_LINEFROMCHAR 0x00C9u
#define EM_SETPASSWORDCHAR 0x00CCu
#define EM_EMPTYUNDOBUFFER 0x00CDu
#define EM_GETFIRSTVISIBLELINE 0x00CEu
#define EM_SETREADONLY 0x00CFu
#define EM_GETPASSWORDCHAR 0x00D2u
#define EM_GETLIMITTEXT 0x00D5u
#define EM_POSFROMCHAR 0x00D6u     // byte → MAKELONG(x, y) client
#define EM_CHARFROMPOS 0x00D7u     // 0, MAKELPARAM(x, y) → MAKELONG(byte, line)

#define WM_UNDO 0x0304u
