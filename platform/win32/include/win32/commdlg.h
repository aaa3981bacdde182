// The open-file dialog (GetOpenFileName) as a dialog of ours: the folder's entries that match the
// filter's first pattern (folders first, shown with a trailing "/") in a list (1120), the file name
// in an edit box (1152), OK and Cancel. A folder chosen in the list (double click, or OK on it)
// is entered; OK on a name takes it relative to the folder shown. With OFN_FILEMUSTEXIST or
// OFN_PATHMUSTEXIST a name that is not there is refused with a message and the dialog stays.
// Headless it is a modal dialog like any other: a test's modal hook fills 1152 and presses OK.
// With OFN_ALLOWMULTISELECT the list takes several files (shift and control clicks) and the name
// box several quoted names ("a.pdf" "b.pdf"), each relative to the folder shown; one file comes
// back as its full path, several as the folder, a zero, then each name in the order chosen with a
// zero after it, and a second zero at the end (nFileOffset: the first name).
//
// The save dialog (GetSaveFileName) is the same dialog with a filter box (1136) that lists the
// filters' descriptions from nFilterIndex (1 the first) and shows the entries of the chosen one;
// a name without an extension gets the default extension; a file that exists is overwritten only
// after a Yes to the question (OFN_OVERWRITEPROMPT). "File must exist" does not apply. The chosen
// filter comes back in nFilterIndex.
//
// With OFN_ENABLETEMPLATE, hInstance's DIALOG resource lpTemplateName (a child template:
// WS_CHILD | DS_CONTROL) becomes a child dialog of either dialog, id RZ_OFN_CHILD, laid out
// below the dialog's own controls; a control 1119 (stc32) in it marks the room that the dialog's
// own controls take, so the part of the template above that control's bottom is left out. With
// OFN_ENABLEHOOK, lpfnHook (an LPOFNHOOKPROC) is that child's dialog procedure: WM_INITDIALOG
// with the OPENFILENAME as lParam, then every message of the child, WM_DESTROY while its
// controls still hold what was typed. Headless a test's modal hook reaches the template's
// controls through GetDlgItem(GetDlgItem(dialog, RZ_OFN_CHILD), id).
#pragma once

#include <win32/types.h>
#include <win32/window.h>

#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_ENABLEHOOK 0x00000020u
#define OFN_ENABLETEMPLATE 0x00000040u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_ALLOWMULTISELECT 0x00000200u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_EXPLORER 0x00080000u

// Controls of the dialog.
#define RZ_OFN_LIST 1120
#define RZ_OFN_NAME 1152
#define RZ_OFN_FOLDER 1088
#define RZ_OFN_FILTER 1136
#define RZ_OFN_CHILD 1280
// The control of a child template that stands for the dialog's own controls.
#define RZ_OFN_STC32 1119

typedef UINT_PTR (*LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAMEA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    // Pairs of a description and patterns (";"-separated), each ended by a zero; two zeros end it.
    LPCSTR lpstrFilter;
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    // In: the initial file (its folder is shown first); out: the chosen file's full path.
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    // An LPOFNHOOKPROC, with OFN_ENABLEHOOK.
    void* lpfnHook;
    LPCSTR lpTemplateName;
};
typedef OPENFILENAMEA* LPOPENFILENAMEA;
typedef OPENFILENAMEA OPENFILENAME;

// TRUE with the chosen path in lpstrFile; FALSE when cancelled or the path does not fit.
BOOL GetOpenFileNameA(LPOPENFILENAMEA info);
inline BOOL GetOpenFileName(LPOPENFILENAMEA info) { return GetOpenFileNameA(info); }
BOOL GetSaveFileNameA(LPOPENFILENAMEA info);
inline BOOL GetSaveFileName(LPOPENFILENAMEA info) { return GetSaveFileNameA(info); }
