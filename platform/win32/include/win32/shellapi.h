// Dropped files: the handle that WM_DROPFILES carries (wParam), with the files' CP932 paths and
// the drop point in the client coordinates of the window that got it. Opening documents and
// addresses (ShellExecute), through one handler.
#pragma once

#include <win32/window.h>

#include <functional>
#include <string>
#include <vector>

struct HDROP__;
typedef HDROP__* HDROP;

// With index 0xFFFFFFFF the number of files; with a null buffer a file's length; else copies
// at most size - 1 bytes and answers the bytes copied.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR file, UINT size);
BOOL DragQueryPoint(HDROP drop, LPPOINT point);
void DragFinish(HDROP drop);
// Sets or clears WS_EX_ACCEPTFILES.
void DragAcceptFiles(HWND hWnd, BOOL accept);

// ShellExecute opens a document, a folder or an address (http, https, mailto, file) with the
// desktop's handler; it never runs a program: an executable, a script, a .desktop file or a file
// with an execute bit is refused (SE_ERR_ACCESSDENIED), a missing file answers SE_ERR_FNF. The
// verbs are "open" (or none) and "explore". Parameters are not passed on. Success answers a value
// above 32. On screen the handler runs xdg-open with the target as its one argument and answers
// the failure it ends with (openerAnswer); headless the request is recorded and succeeds.
#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_NOASSOC 31

HINSTANCE ShellExecute(HWND hWnd, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, int show);

#define SEE_MASK_DEFAULT 0x00000000u
#define SEE_MASK_NOCLOSEPROCESS 0x00000040u
#define SEE_MASK_FLAG_NO_UI 0x00000400u

struct SHELLEXECUTEINFOA {
    DWORD cbSize;
    ULONG fMask;
    HWND hwnd;
    LPCSTR lpVerb;
    LPCSTR lpFile;
    LPCSTR lpParameters;
    LPCSTR lpDirectory;
    int nShow;
    HINSTANCE hInstApp;  // the answer, as ShellExecute's
    void* lpIDList;
    LPCSTR lpClass;
    HANDLE hkeyClass;
    DWORD dwHotKey;
    HANDLE hIcon;
    HANDLE hProcess;  // never set: nothing is started that the caller could wait for
};
typedef SHELLEXECUTEINFOA SHELLEXECUTEINFO;
BOOL ShellExecuteEx(SHELLEXECUTEINFOA* info);

namespace rz::shell {

struct OpenRequest {
    std::string verb;    // "open" or "explore"
    std::string target;  // an absolute path (CP932) or an address
    bool address = false;
};
// Answers a ShellExecute result (above 32: done).
using OpenHandler = std::function<int(const OpenRequest&)>;
// Replaces the handler (null: the default); answers the one before.
OpenHandler setOpenHandler(OpenHandler handler);
// The answer of a started desktop opener (its handle, closed here): a failure it ends with
// within `wait` milliseconds (2 SE_ERR_FNF, any other SE_ERR_NOASSOC), else done; a program that
// did not start (null) SE_ERR_NOASSOC.
int openerAnswer(HANDLE process, DWORD wait);
// What the default handler was asked headless, oldest first.
std::vector<OpenRequest> recordedOpens();
void clearRecordedOpens();

}  // namespace rz::shell

// Icons of files. ExtractIconEx reads icon files (.ico; a relative name is taken from the
// application folder): an icon file holds one icon, index 0, in as many sizes as it carries. With
// index -1 and no arrays it answers how many icons the file holds; otherwise the icons extracted
// (0 for a missing or corrupt file or an index out of range). The caller destroys them.
UINT ExtractIconEx(LPCSTR file, int index, HICON* large, HICON* small, UINT icons);

#define SHGFI_LARGEICON 0x0000u
#define SHGFI_SMALLICON 0x0001u
#define SHGFI_USEFILEATTRIBUTES 0x0010u
#define SHGFI_ICON 0x0100u
#define SHGFI_DISPLAYNAME 0x0200u

struct SHFILEINFOA {
    HICON hIcon;
    int iIcon;
    DWORD dwAttributes;
    char szDisplayName[MAX_PATH];
    char szTypeName[80];
};
typedef SHFILEINFOA SHFILEINFO;

// SHGFI_ICON (with SHGFI_SMALLICON for 16 x 16): the icon of a file's type, chosen by its
// extension from the file types under HKEY_CLASSES_ROOT (extension, program id, CurVer,
// DefaultIcon "file,n"), else (and for a folder) a generic icon. The file
// itself is never opened; without SHGFI_USEFILEATTRIBUTES it must exist. Answers nonzero when
// an icon was given (the caller destroys it), 0 otherwise. SHGFI_DISPLAYNAME: the name shown
// for the path into szDisplayName: for a root of the medium-root table its label (empty without
// one), "ファイル システム" for the file system's root "/", else the path's last component.
DWORD_PTR SHGetFileInfo(LPCSTR path, DWORD attributes, SHFILEINFOA* info, UINT size, UINT flags);
