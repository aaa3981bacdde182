// What the in-place editors share: Enter and Escape dispatched to the editor before any dialog
// takes them, and the end of an edit as the list hears it: LVN_ENDLABELEDIT with the editor's
// id, the list as sender, the cell and its new text.
#pragma once

#include <mfc/afx.h>

inline void endCellEdit(CWnd* editor, int row, int column, const CString& text) {
    CWnd* list = editor->GetParent();
    if (!list) return;
    NMLVDISPINFO info{};
    info.hdr.hwndFrom = list->m_hWnd;
    info.hdr.idFrom = static_cast<UINT_PTR>(editor->GetDlgCtrlID());
    info.hdr.code = LVN_ENDLABELEDIT;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.pszText = const_cast<LPSTR>(static_cast<LPCTSTR>(text));
    info.item.cchTextMax = text.GetLength();
    list->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

// True when the message was Enter or Escape going down, now dispatched.
inline bool dispatchEnterOrEscape(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE)) return false;
    ::TranslateMessage(pMsg);
    ::DispatchMessage(pMsg);
    return true;
}
