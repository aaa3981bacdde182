#include "ConvertView.h"

CConvertView::CConvertView() = default;

CConvertView::~CConvertView() = default;

BOOL CConvertView::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CWnd::PreCreateWindow(cs)) return FALSE;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~static_cast<LONG>(WS_BORDER);
    return TRUE;
}
