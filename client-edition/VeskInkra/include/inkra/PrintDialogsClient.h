// The client edition's print dialogs: CPrintDialogEx2 for one item (attributes, red pen, sticky
// notes, the thumbnail layout of the shared family) and CPrintDialogEx3 for the check report (the
// check result and the message list, on A4 paper only).
#pragma once

#include <inkra/PrintDialogs.h>

class CPrintDialogEx2 : public PrintDialogLayout {
    DECLARE_DYNAMIC(CPrintDialogEx2)
public:
    CPrintDialogEx2(BOOL bPrintSetupOnly, CWnd* pParentWnd, DWORD dwOption, WORD nRange, UINT nMaxPage);
    ~CPrintDialogEx2() override;
};

class CPrintDialogEx3 : public PrintDialogBase {
    DECLARE_DYNAMIC(CPrintDialogEx3)
public:
    CPrintDialogEx3(BOOL bPrintSetupOnly, CWnd* pParentWnd, DWORD dwOption, WORD nRange, UINT nMaxPage);
    ~CPrintDialogEx3() override;

    bool m_bCheckResultState = false;
    bool m_bMessageListState = false;

protected:
    void OnOK() override;
    int buttonGap() const override { return 40; }
    bool hidesSelectionAndPages() const override { return true; }
    void createGroups(CPoint anchor, const CRect& range) override;
    void onPreview() override;
    // OK and preview: false (and a message) when the dialog must stay open.
    bool accept(bool preview);

    CButton* m_pCheckCheckResult;
    CButton* m_pCheckMessageList;
};
