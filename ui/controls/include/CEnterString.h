// A text entry field limited to a number of bytes: typing stops at the limit (a double-byte
// character is refused when only one byte is left), a paste goes in only when the result fits.
// The input method opens on entry (unless the field takes single bytes only or one byte) and
// closes on leaving, when the nearest dialog hears 33198 with the field's id and the id of the
// window taking the focus. Enter moves on as Tab does; Escape cancels the dialog.
#pragma once

#include <mfc/afx.h>

#include "EntryField.h"

// Sent to the nearest dialog when an entry field loses the focus: wParam its id, lParam the id
// of the window that takes the focus.
#define WM_ENTER_STRING_LEFT (WM_APP + 430)

class CEnterString : public EntryField {
    DECLARE_DYNAMIC(CEnterString)
    DECLARE_MESSAGE_MAP()
public:
    CEnterString();
    ~CEnterString() override;

    void setMaxLength(int bytes) { m_nMaxLength = bytes; }
    int getMaxLength() const { return m_nMaxLength; }
    void setSingleByte(bool on) { m_bSingleByte = on; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg LRESULT OnChar(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);

private:
    int roomLeft();
    int m_nMaxLength = 0x7FFFFFFE;
    bool m_bSingleByte = false;
    bool m_bDropTrail = false;  // the lead byte was refused: its trail byte goes too
    bool m_bTrailNext = false;  // the lead byte went in: its trail byte follows
};
