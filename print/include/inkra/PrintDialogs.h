// The print dialogs: the framework's print dialog with controls of their own. A print-preview
// button always; an output-options group; for thumbnails a layout list whose choice per paper
// orientation is kept in the common master ("サムネール印刷設定" patterns, "サムネール印刷設定デフォルト"
// the default). CPrintDialogEx (both editions) and CPrintDialogEx2 (client) offer the output
// options attributes, red pen and sticky notes; CPrintDialogEx3 (client) the check result and the
// message list, on A4 paper only. After IDOK the caller reads m_nResult (1 print, 2 preview),
// m_nRange (1 all, 2 the selection), the options, the layout and the printer in m_pd.
#pragma once

#include <inkra/InkraEdition.h>

#include <mfc/printdialog.h>

#include <utility>
#include <vector>

class CButton;
class CComboBox;

#define OPTION_LAYOUT 0x10u
#define OPTION_NO_PAGES 0x100u
#define OPTION_NO_SELECTION 0x1000u

// What every print dialog here shares: construction, the arrangement of the standard controls,
// the preview button and the range.
class PrintDialogBase : public CPrintDialog {
    DECLARE_DYNAMIC(PrintDialogBase)
public:
    ~PrintDialogBase() override;

    DWORD m_dwOption;
    WORD m_nResult = 1;
    WORD m_nRange;
    short m_nOrientation = 0;

protected:
    PrintDialogBase(BOOL bPrintSetupOnly, CWnd* pParentWnd, DWORD dwOption, WORD nRange, UINT nMaxPage);

    BOOL OnInitDialog() override;
    // Over the owner (the main window when none was given), whole on the screen.
    void centreOverOwner();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void onPreviewClicked();
    afx_msg void onOrientationTick();
    DECLARE_MESSAGE_MAP()

    // Whether the dialog grows and shows its own controls.
    virtual bool isExtended() const { return true; }
    // How far above the dialog's new bottom the button row sits.
    virtual int buttonGap() const { return 30; }
    // Selection and the page controls hidden whatever the options say.
    virtual bool hidesSelectionAndPages() const { return false; }
    // Creates the dialog's own groups at the anchor under the print range.
    virtual void createGroups(CPoint anchor, const CRect& range) = 0;
    // After the arrangement (the first family applies its layout).
    virtual void afterArrange() {}
    virtual void onPreview() = 0;
    virtual void onCheckOrientation() {}

    void arrangeControls();
    CButton* createButton(CButton* button, const char* caption, DWORD style, const CRect& rect, UINT id);
    void collectRange();
    // The device mode's orientation and paper; 0 without one.
    short deviceOrientation() const;
    // The common dialog's OK (validation, m_pd, IDOK) and the plain one (data exchange, IDOK).
    void commonOK() { CPrintDialog::OnOK(); }
    void plainOK() { CCommonDialog::OnOK(); }

    // the output-options group box
    static constexpr UINT kOutputGroup = 1027;

    CButton* m_pButtonPreview;
    CButton* m_pGroupOutput;
    std::vector<CButton*> m_ownButtons;  // created here: shown and checked when extended
    bool m_bArranged = false;
};

// The dialogs with attributes, red pen, sticky notes and the thumbnail layout.
class PrintDialogLayout : public PrintDialogBase {
    DECLARE_DYNAMIC(PrintDialogLayout)
public:
    ~PrintDialogLayout() override;

    int m_nLayoutColumns = 0;
    int m_nLayoutRows = 0;
    bool m_bAttrState = false;
    bool m_bRedState = false;
    bool m_bFusenState = false;
    std::vector<std::pair<int, int>> m_vecLayout;
    bool m_bShowOutputOption = false;

protected:
    PrintDialogLayout(BOOL bPrintSetupOnly, CWnd* pParentWnd, DWORD dwOption, WORD nRange, UINT nMaxPage);

    void OnOK() override;
    afx_msg void onLayoutChange();
    DECLARE_MESSAGE_MAP()

    void createGroups(CPoint anchor, const CRect& range) override;
    void afterArrange() override { applyLayout(); }
    void onPreview() override;
    void onCheckOrientation() override;
    // Whether the output check boxes are read on OK.
    virtual bool readsOptions() const { return true; }

    // OK (1) and preview (2): the options, the layout default, then the dialog's end.
    void finish(WORD result);
    void loadLayoutList();
    void applyLayout();
    void collectOptions();
    void saveLayoutDefault();
    // The pair of the selected layout row; false without one.
    bool selectedLayout(int& columns, int& rows) const;
    // A layout list is shown and has no row selected.
    bool lacksLayout() const;
    void updateLayoutButtons();

    CButton* m_pGroupLayout;
    CComboBox* m_pComboLayout;
    CButton* m_pCheckAttr;
    CButton* m_pCheckRed;
    CButton* m_pCheckFusen;
};

class CPrintDialogEx : public PrintDialogLayout {
    DECLARE_DYNAMIC(CPrintDialogEx)
public:
    CPrintDialogEx(BOOL bPrintSetupOnly, CWnd* pParentWnd, DWORD dwOption, WORD nRange, UINT nMaxPage);
    ~CPrintDialogEx() override;

protected:
    bool isExtended() const override { return !inkra::kClientEdition || m_bShowOutputOption; }
    int buttonGap() const override { return inkra::kClientEdition ? 30 : 40; }
    bool readsOptions() const override { return !inkra::kClientEdition || m_bShowOutputOption; }
};
