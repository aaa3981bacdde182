/*
 * Single shared combo box that edits one cell of a list in place. showCombo stores the cell,
 * entries and starting text, then creates the window, and OnCreate fills it. Enter, Escape and
 * closing the drop-down end the edit by giving the focus back to the list. OnKillFocus is where
 * the result is handed to endCellEdit and the window told to close.
 */
#include "CInPlaceCombo.h"

#include "InPlaceEditing.h"

IMPLEMENT_DYNAMIC(CInPlaceCombo, CComboBox)

BEGIN_MESSAGE_MAP(CInPlaceCombo, CComboBox)
    ON_WM_CREATE()
    ON_WM_KILLFOCUS()
    ON_WM_CHAR()
    ON_CONTROL_REFLECT(CBN_CLOSEUP, &CInPlaceCombo::OnCloseUp)
END_MESSAGE_MAP()

CInPlaceCombo* CInPlaceCombo::s_instance = nullptr;

CInPlaceCombo::CInPlaceCombo() = default;
CInPlaceCombo::~CInPlaceCombo() = default;

CInPlaceCombo* CInPlaceCombo::getInstance() {
    if (!s_instance) s_instance = new CInPlaceCombo;
    return s_instance;
}

void CInPlaceCombo::deleteInstance() {
    delete s_instance;
    s_instance = nullptr;
}

bool CInPlaceCombo::showCombo(DWORD style, const RECT& rect, CWnd* parent, UINT id, int row, int column,
                              const CStringList& entries, LPCTSTR text, int select) {
    m_nRow = row;
    m_nColumn = column;
    m_entries.RemoveAll();
    // Copied before Create, because OnCreate runs inside it and reads the entries.
    m_entries.AddTail(&entries);
    m_strInitial = text ? text : "";
    m_bCancelled = false;
    if (!::IsWindow(m_hWnd) && !Create(style, rect, parent, id)) return false;
    m_bActive = true;
    // An index of -1 leaves nothing selected.
    SetCurSel(select);
    return true;
}

int CInPlaceCombo::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CComboBox::OnCreate(lpCreateStruct) == -1) return -1;
    if (CWnd* list = GetParent()) SetFont(list->GetFont());
    ResetContent();
    for (POSITION at = m_entries.GetHeadPosition(); at;) AddString(m_entries.GetNext(at));
    SetFocus();
    return 0;
}

BOOL CInPlaceCombo::PreTranslateMessage(MSG* pMsg) {
    if (dispatchEnterOrEscape(pMsg)) return TRUE;
    return CComboBox::PreTranslateMessage(pMsg);
}

void CInPlaceCombo::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_ESCAPE || nChar == VK_RETURN) {
        // Set before the focus moves, since SetFocus runs OnKillFocus at once and that reads the
        // flag.
        if (nChar == VK_ESCAPE) m_bCancelled = true;
        if (CWnd* list = GetParent()) list->SetFocus();
        return;
    }
    CComboBox::OnChar(nChar, nRepCnt, nFlags);
}

void CInPlaceCombo::OnCloseUp() {
    if (CWnd* list = GetParent()) list->SetFocus();
}

void CInPlaceCombo::OnKillFocus(CWnd* pNewWnd) {
    CComboBox::OnKillFocus(pNewWnd);
    CString text;
    if (m_bCancelled)
        text = m_strInitial;
    else
        GetWindowText(text);
    m_bActive = false;
    // The handle is saved because endCellEdit may destroy this object, after which its members
    // must not be read.
    HWND self = m_hWnd;
    endCellEdit(this, m_nRow, m_nColumn, text);
    // the list's owner may have taken the list, and this box with it
    if (::IsWindow(self) && s_instance == this) PostMessage(WM_CLOSE);
}
