// The shell's folder browser (SHBrowseForFolder) as a dialog of ours: a folder tree under one
// node that groups the roots (the file system, the home folder and the medium roots; the group
// itself has no path), an optional New Folder button, OK and Cancel, and the caller's callback
// (BFFM_INITIALIZED, BFFM_SELCHANGED; it answers with BFFM_SETSELECTION, BFFM_ENABLEOK …).
// An item list (LPITEMIDLIST) holds one CP932 path and is freed with the shell allocator.
// Headless the browser is a modal dialog like any other: a test's modal hook drives it, and
// without one it ends at once as if Cancel were pressed.
#pragma once

#include <win32/folders.h>
#include <win32/window.h>

#include <string>
#include <vector>

struct _ITEMIDLIST;
typedef _ITEMIDLIST ITEMIDLIST;
typedef ITEMIDLIST* LPITEMIDLIST;
typedef const ITEMIDLIST* LPCITEMIDLIST;

typedef int (*BFFCALLBACK)(HWND hwnd, UINT message, LPARAM lParam, LPARAM data);

struct BROWSEINFOA {
    HWND hwndOwner;
    LPCITEMIDLIST pidlRoot;  // not used: the browser always starts from the group of roots
    LPSTR pszDisplayName;    // MAX_PATH bytes for the chosen folder's name, or null
    LPCSTR lpszTitle;        // the prompt above the tree
    UINT ulFlags;
    BFFCALLBACK lpfn;
    LPARAM lParam;
    int iImage;
};
typedef BROWSEINFOA BROWSEINFO;
typedef BROWSEINFOA* LPBROWSEINFOA;
typedef BROWSEINFO* LPBROWSEINFO;

#define BIF_RETURNONLYFSDIRS 0x0001u  // OK only on folders with a path
#define BIF_DONTGOBELOWDOMAIN 0x0002u
#define BIF_STATUSTEXT 0x0004u
#define BIF_EDITBOX 0x0010u
#define BIF_VALIDATE 0x0020u
#define BIF_NEWDIALOGSTYLE 0x0040u
#define BIF_USENEWUI (BIF_NEWDIALOGSTYLE | BIF_EDITBOX)
#define BIF_NONEWFOLDERBUTTON 0x0200u

// To the callback.
#define BFFM_INITIALIZED 1
#define BFFM_SELCHANGED 2  // lParam: the new selection's item list (valid during the call)
#define BFFM_VALIDATEFAILED 3
// To the browser.
#define BFFM_SETSTATUSTEXTA (WM_USER + 100)
#define BFFM_ENABLEOK (WM_USER + 101)      // lParam: enable
#define BFFM_SETSELECTIONA (WM_USER + 102)  // wParam TRUE: lParam is a path, else an item list
#define BFFM_SETOKTEXT (WM_USER + 105)
#define BFFM_SETEXPANDED (WM_USER + 106)
#define BFFM_SETSTATUSTEXT BFFM_SETSTATUSTEXTA
#define BFFM_SETSELECTION BFFM_SETSELECTIONA

// The browser's controls, for callers and tests that address them.
#define RZ_BFF_TREE 0x3741
#define RZ_BFF_TITLE 0x3742
#define RZ_BFF_NEWFOLDER 0x3746

// The chosen folder's item list (null when cancelled); free it with the shell allocator.
LPITEMIDLIST SHBrowseForFolderA(LPBROWSEINFOA info);
inline LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFOA info) { return SHBrowseForFolderA(info); }
// Copies the item list's path into `path` (MAX_PATH bytes); FALSE, with an empty text, when the
// list has no path or the path does not fit.
BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path);
inline BOOL SHGetPathFromIDList(LPCITEMIDLIST list, LPSTR path) { return SHGetPathFromIDListA(list, path); }

// The shell allocator: what it hands out (item lists) goes back through Free.
struct IMalloc {
    virtual void* Alloc(size_t size) = 0;
    virtual void Free(void* block) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IMalloc() = default;
};
typedef IMalloc* LPMALLOC;
HRESULT SHGetMalloc(LPMALLOC* out);
void CoTaskMemFree(void* block);

namespace rz::shell {
// The roots the browser offers besides the file system and the home folder: ROROZ_MEDIA_ROOTS
// (folders separated by ':') when set, else those of /media/<user>, /run/media/<user> and /mnt
// that exist. CP932.
std::vector<std::string> mediumRoots();
}  // namespace rz::shell
