// Dropped files: the handle that WM_DROPFILES carries (wParam), with the files' CP932 paths and
// the drop point in the client coordinates of the window that got it.
#pragma once

#include <win32/window.h>

struct HDROP__;
typedef HDROP__* HDROP;

// With index 0xFFFFFFFF the number of files; with a null buffer a file's length; else copies
// at most size - 1 bytes and answers the bytes copied.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR file, UINT size);
BOOL DragQueryPoint(HDROP drop, LPPOINT point);
void DragFinish(HDROP drop);
// Sets or clears WS_EX_ACCEPTFILES.
void DragAcceptFiles(HWND hWnd, BOOL accept);
