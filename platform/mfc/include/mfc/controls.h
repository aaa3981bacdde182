// The control classes over the dialog and common controls: CButton and CStatic (owner draw
// through DrawItem, reflected by OnChildNotify), and the message-map entries for colours and owner
// draw, plain and reflected.
#pragma once

#include <mfc/gdi.h>
#include <mfc/wnd.h>

#include <win32/commctrl.h>
#include <win32/dialog.h>

// Wraps the native controls in CWnd classes and supplies the thunks that turn colour and
// owner-draw messages into typed handler calls. The wrapper classes declare no instance data, so
// what they report comes from the window they stand for. A message-map entry names a thunk built
// for one handler; the thunk unpacks wParam and lParam from the RzAfxCall, runs the handler,
// stores the answer in lResult and returns TRUE. Parents use the plain entries, while a control
// colours itself through the reflected ones.
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
// These values are distances from WM_CTLCOLORMSGBOX, because the thunks compute nCtlColor by
// subtraction: WM_CTLCOLORSTATIC is 0x0138, and 0x0138 - 0x0132 = 6. Renumbering them would break
// handlers that compare against them.
#define CTLCOLOR_STATIC 6

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton();
    ~CButton() override;
    virtual BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;

    // Owner-draw buttons draw themselves here.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    // Windows sends WM_DRAWITEM to the parent, so this override is the way back to the control; a
    // derived class that overrides it should pass on what it does not handle.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic();
    ~CStatic() override;
    // The default id is -1 as a 16-bit word, the usual id for labels nobody looks up. Give a
    // distinct id when the parent must find the control.
    virtual BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);

    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit();
    ~CEdit() override;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    // EM_GETSEL packs the start into the low word and the end into the high word, so positions
    // above 65535 do not fit; the overload with two int references has room for them.
    DWORD GetSel() const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void SetLimitText(UINT nMax);
    // A negative count turns into a huge unsigned limit: -1 becomes 4294967295. For
    // EM_SETLIMITTEXT, 0 means the largest limit the control allows, not an empty field.
    void LimitText(int nChars = 0) { SetLimitText(static_cast<UINT>(nChars)); }
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    int GetLineCount() const;
    int LineIndex(int nLine = -1) const;
    // In MFC this argument is a character index despite its name, so the length of line n is
    // LineLength(LineIndex(n)).
    int LineLength(int nLine = -1) const;
    // EM_GETLINE adds no terminating null, so end the text at the returned count.
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();
    void SetPasswordChar(char ch);
    void Copy();
    void Cut();
    void Paste();
    void Clear();
};

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    CProgressCtrl();
    ~CProgressCtrl() override;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Both limits are 16-bit: 40000 would arrive as -25536. Use SetRange32 for anything outside
    // -32768 to 32767.
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    int GetPos() const;
    int SetPos(int nPos);
    int OffsetPos(int nPos);
    int SetStep(int nStep);
    int StepIt();
    COLORREF SetBarColor(COLORREF clrBar);
    COLORREF SetBkColor(COLORREF clrNew);
};

// An animation control (a frame strip of the module; see win32/animate.h).
class CAnimateCtrl : public CWnd {
    DECLARE_DYNAMIC(CAnimateCtrl)
public:
    CAnimateCtrl();
    ~CAnimateCtrl() override;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The strip of the resource handle's module (AfxGetResourceHandle); 0: closes the clip.
    BOOL Open(UINT nID);
    // By the ACM_PLAY convention, -1 as nTo means the last frame and -1 as nRep repeats without
    // end.
    BOOL Play(UINT nFrom, UINT nTo, UINT nRep);
    BOOL Stop();
    BOOL Close();
    BOOL IsPlaying() const;
};

// CCheckListBox derives from this class and overrides Create, DrawItem and OnChildNotify, so their
// signatures must change together.
class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox();
    ~CListBox() override;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int AddString(LPCTSTR lpszItem);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    // No buffer size is passed, so the caller must provide GetTextLen(nIndex) + 1 characters: 5
    // for "Open".
    int GetText(int nIndex, LPTSTR lpszBuffer) const;
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetSel(int nIndex) const;
    // LB_SETSEL works on multiple-selection lists, where index -1 means all items;
    // single-selection lists use SetCurSel.
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    // rgIndex needs room for nMaxItems integers; GetSelCount gives the number to allocate.
    int GetSelItems(int nMaxItems, LPINT rgIndex) const;
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    int GetHorizontalExtent() const;
    void SetHorizontalExtent(int cxExtent);
    int GetItemRect(int nIndex, LPRECT lpRect) const;
    int GetItemHeight(int nIndex) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetCaretIndex() const;
    int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

namespace rz::afx {
template <auto F>
BOOL msg_ctlcolor(CCmdTarget* t, RzAfxCall& c) {
    // The message is cut to its low 16 bits before the subtraction, so 0x0133 yields 1,
    // CTLCOLOR_EDIT. The cast to HBRUSH also accepts a handler whose result merely converts to
    // one.
    c.lResult = reinterpret_cast<LRESULT>(static_cast<HBRUSH>((self<F>(t)->*F)(
        CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)),
        (c.nMessage & 0xFFFFu) - WM_CTLCOLORMSGBOX)));
    // The message counts as handled even when the brush is null.
    return TRUE;
}
template <auto F>
BOOL msg_ctlcolor_reflect(CCmdTarget* t, RzAfxCall& c) {
    // The handler gets no window argument, as it runs in the control itself. Both offsets come
    // off: WM_REFLECT_BASE + 0x0138 yields 6.
    c.lResult = reinterpret_cast<LRESULT>(static_cast<HBRUSH>(
        (self<F>(t)->*F)(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), c.nMessage - WM_REFLECT_BASE - WM_CTLCOLORMSGBOX)));
    return TRUE;
}
template <auto F>
BOOL msg_drawitem(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(static_cast<int>(c.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam));
    // The handler returns void and cannot decline, so the thunk reports the message as processed.
    c.lResult = TRUE;
    return TRUE;
}
template <auto F>
BOOL msg_measureitem(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(static_cast<int>(c.wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam));
    // The handler answers by writing the size into the structure behind lParam, which the sender
    // reads afterwards; lResult carries no measurement.
    c.lResult = TRUE;
    return TRUE;
}
}  // namespace rz::afx

// The trailing comma makes each use one row of the map's array. ON_WM_CTLCOLOR expands to seven
// such rows, 0x0132 to 0x0138, all leading to one handler that tells them apart by nCtlColor.
#define RZ_CTLCOLOR_ENTRY(m, thunk) {m, 0, 0, 0, AfxSig_msg, thunk},
// HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
#define ON_WM_CTLCOLOR()                                                                     \
    RZ_CTLCOLOR_ENTRY(0x0132u, &::rz::afx::msg_ctlcolor<&ThisClass::OnCtlColor>)             \
    RZ_CTLCOLOR_ENTRY(0x0133u, &::rz::afx::msg_ctlcolor<&ThisClass::OnCtlColor>)             \
    RZ_CTLCOLOR_ENTRY(0x0134u, &::rz::afx::msg_ctlcolor<&ThisClass::OnCtlColor>)             \
    RZ_CTLCOLOR_ENTRY(0x0135u, &::rz::afx::msg_ctlcolor<&ThisClass::OnCtlColor>)             \
    RZ_CTLCOLOR_ENTRY(0x0136u, &::rz::afx::msg_ctlcolor<&ThisClass::OnCtlColor>)             \
    RZ_CTLCOLOR_ENTRY(0x0137u, &::rz::afx::msg_ctlcolor<&ThisClass::OnCtlColor>)             \
    RZ_CTLCOLOR_ENTRY(0x0138u, &::rz::afx::msg_ctlcolor<&ThisClass::OnCtlColor>)
// HBRUSH CtlColor(CDC* pDC, UINT nCtlColor), in the control itself
#define ON_WM_CTLCOLOR_REFLECT()                                                                          \
    RZ_CTLCOLOR_ENTRY(WM_REFLECT_BASE + 0x0132u, &::rz::afx::msg_ctlcolor_reflect<&ThisClass::CtlColor>) \
    RZ_CTLCOLOR_ENTRY(WM_REFLECT_BASE + 0x0133u, &::rz::afx::msg_ctlcolor_reflect<&ThisClass::CtlColor>) \
    RZ_CTLCOLOR_ENTRY(WM_REFLECT_BASE + 0x0134u, &::rz::afx::msg_ctlcolor_reflect<&ThisClass::CtlColor>) \
    RZ_CTLCOLOR_ENTRY(WM_REFLECT_BASE + 0x0135u, &::rz::afx::msg_ctlcolor_reflect<&ThisClass::CtlColor>) \
    RZ_CTLCOLOR_ENTRY(WM_REFLECT_BASE + 0x0136u, &::rz::afx::msg_ctlcolor_reflect<&ThisClass::CtlColor>) \
    RZ_CTLCOLOR_ENTRY(WM_REFLECT_BASE + 0x0137u, &::rz::afx::msg_ctlcolor_reflect<&ThisClass::CtlColor>) \
    RZ_CTLCOLOR_ENTRY(WM_REFLECT_BASE + 0x0138u, &::rz::afx::msg_ctlcolor_reflect<&ThisClass::CtlColor>)
// ThisClass must be defined where this expands, and the handler must be named OnDrawItem.
#define ON_WM_DRAWITEM() {0x002Bu, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_drawitem<&ThisClass::OnDrawItem>},
// Fixed-height lists and combo boxes ask for their item height while being created, often before a
// wrapper is attached, so the parent's handler is the dependable place to answer.
#define ON_WM_MEASUREITEM() {0x002Cu, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_measureitem<&ThisClass::OnMeasureItem>},
