// The clipboard, CF_TEXT (CP932 text) and CF_BITMAP. On screen it is the desktop's clipboard,
// the text crossing as UTF-8 (text that has no CP932 form comes back with '?') and the bitmap
// as an image; headless it lives in this process. The data travel in global memory blocks, as
// on Windows.
#pragma once

#include <win32/window.h>

typedef HANDLE HGLOBAL;
#define GMEM_FIXED 0x0000u
#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
// A block of `size` bytes; the lock gives its address (the block never moves here).
HGLOBAL GlobalAlloc(UINT flags, size_t size);
LPVOID GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
size_t GlobalSize(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);  // null when freed

#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_DIB 8
#define CF_UNICODETEXT 13
#define CF_HDROP 15

// One window (or none) has the clipboard open at a time, per process.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// CF_TEXT takes a global block with zero-terminated CP932 text, CF_BITMAP an HBITMAP; the
// clipboard owns what it is given.
HANDLE SetClipboardData(UINT format, HANDLE data);
// The clipboard keeps what it answers; callers copy it before CloseClipboard.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
HWND GetClipboardOwner();
