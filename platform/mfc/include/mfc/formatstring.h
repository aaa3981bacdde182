// MFC's message formatting: a text from the resource module's string table (AfxGetResourceHandle,
// then the program's own table) with every "%1" to "%9" replaced by the matching argument. A
// placeholder without an argument becomes "?"; double-byte characters pass whole.
#pragma once

#include <mfc/cstring.h>
#include <win32/types.h>

void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1);
void AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2);
void AfxFormatStrings(CString& rString, UINT nIDS, LPCTSTR const* rglpsz, int nString);
void AfxFormatStrings(CString& rString, LPCTSTR lpszFormat, LPCTSTR const* rglpsz, int nString);
