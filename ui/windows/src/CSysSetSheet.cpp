#include "CSysSetSheet.h"

#include <tarrow/ResourceHandleGuard.h>

#include <mfc/winapp.h>
#include <win32/window.h>

IMPLEMENT_DYNAMIC(CSysSetSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CSysSetSheet, CPropertySheet)
END_MESSAGE_MAP()

CSysSetSheet::CSysSetSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {}

CSysSetSheet::CSysSetSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {}

CSysSetSheet::~CSysSetSheet() = default;

BOOL CSysSetSheet::OnInitDialog() {
    const BOOL result = CPropertySheet::OnInitDialog();
    tarrow::ResourceHandleGuard resources;
    if (HICON icon = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_SHEET)))
        SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    return result;
}
