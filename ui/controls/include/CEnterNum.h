// A number entry field: an integer (kind 1) or a decimal number (kind 2) within a range. Typing
// lets only digits, a leading minus where the range has negatives and one point where decimals
// are allowed through; a paste goes in only when the result is a number in range. On entry the
// input method goes off and the text is selected; on leaving the value takes the display format,
// and a value out of range keeps the focus in its dialog (unless the focus went to Cancel), with
// a message when a caption is set. Text out of range is drawn red.
#pragma once

#include <mfc/afx.h>

#include "EntryField.h"

class CEnterNum : public EntryField {
    DECLARE_DYNAMIC(CEnterNum)
    DECLARE_MESSAGE_MAP()
public:
    enum { KIND_INTEGER = 1, KIND_DECIMAL = 2 };

    CEnterNum();
    ~CEnterNum() override;

    // Any other kind checks nothing.
    void setValueKind(int kind);
    int getValueKind() const { return m_nKind; }
    void setIntRange(int minimum, int maximum);
    void setDoubleRange(double minimum, double maximum);
    // A printf format of one number of the kind ("%d", "%.2f"); empty or unfit: the kind's plain one.
    void setFormat(LPCTSTR format);
    void setDecimalPlaces(int places);
    // Digits allowed, not counting the sign and the point; 0: no limit.
    void setMaxLength(int digits) { m_nMaxLength = digits; }
    // The message of a failed check; empty: the string resource of the field's control id.
    void setErrorText(LPCTSTR text) { m_strError = text ? text : ""; }
    // The caption of the failed check's message box; empty: no message box.
    void setCaption(LPCTSTR caption) { m_strCaption = caption ? caption : ""; }
    // A guidance text makes the range guidance the field's help text.
    void setGuidance(LPCTSTR text);
    void setDeleteClearsAll(bool on) { m_bDeleteAll = on; }
    // The key that Enter becomes (Tab unless set).
    void setEnterKey(UINT key) { m_nEnterKey = key; }

    // Whether the text is a value within the range (always, for a kind that checks nothing).
    bool isInRange(const CString& text);
    // The range check with its message: true when the field's value is in range.
    bool checkValue();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The guidance line with the range, made the help text; empty without a guidance text.
    virtual CString makeRangeGuidance();
    virtual bool isInSameDialog(int controlId);
    // The length the text may have once `next` is typed: the digits plus a sign and a point.
    virtual int allowedLength(char next);
    virtual bool checkDoubleRange(double value);
    virtual bool checkIntRange(int value);

protected:
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg LRESULT OnChar(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnKeyDown(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnChange();

private:
    CString currentText();
    CString formatValue(const CString& text);
    CString usedFormat() const;
    bool isNumber(const CString& text) const;
    int m_nKind = 0;
    int m_nIntMin = 0;
    int m_nIntMax = 0;
    double m_dMin = 0.0;
    double m_dMax = 0.0;
    CString m_strFormat;
    int m_nPlaces = 0;
    int m_nMaxLength = 0;
    CString m_strError;
    CString m_strCaption;
    CString m_strGuidance;
    bool m_bDeleteAll = false;
    UINT m_nEnterKey = VK_TAB;
    bool m_bDropTrail = false;  // a refused lead byte: its trail byte goes too
};
