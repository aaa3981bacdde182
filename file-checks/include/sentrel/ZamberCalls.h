// The calls of the outside CAD checker's libraries as this system makes them (C calling
// convention, looked up by ordinal at each call). The checker's stand-in implements the same.
#pragma once

#include <mfc/collections.h>
#include <mfc/cstring.h>
#include <win32/process.h>
#include <win32/types.h>

namespace zamber_calls {

// ZamberV ordinal 100: starts the checker program; ordinal 101: loads its library.
typedef BOOL (*StartProgram)(CString& programPath, PROCESS_INFORMATION* processInfo);
typedef void (*LoadProgramLibrary)(CString& libraryPath);
// ZamberV ordinal 211 (protocols 2 and 3), ZamberFunc ordinal 912 (protocol 4): opens the checker.
typedef void (*OpenChecker)(DWORD* checkerHandle, CString* resultFolder);
// ZamberFunc ordinal 906: checks the drawings of the list (CStringArray* entries: drawing path, an
// empty text, the check items); protocols 3 and 4 pass 0 and the program's process record too.
// It raises an exception when the check did not run to its end.
typedef void (*CheckList2)(DWORD checkerHandle, CPtrList* checkList);
typedef void (*CheckList4)(DWORD checkerHandle, CPtrList* checkList, int reserved, PROCESS_INFORMATION* processInfo);
// ZamberFunc ordinals 905 (make a settings key current), 908 (the current key), 907 (the
// settings of the current key), 901 (layer-template selection).
typedef BOOL (*SetCurrentKey)(CString& key);
typedef BOOL (*GetCurrentKey)(CString& key);
typedef void (*EditCheckData)();
typedef BOOL (*SelectTemplate)(BOOL useTemplate, CString& name, CStringArray& templates, DWORD* selected, int, int);

}  // namespace zamber_calls
