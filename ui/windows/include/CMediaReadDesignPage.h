// The reading wizard's medium page (template 135): the medium's root chosen from the list of
// medium roots (1014, each entry "<root>[<name>]" carrying its root path), or a management file
// or folder named in 1016 (typed, or chosen through Browse, which the controller runs). The map
// choice, the terms-of-use link, the industry type and the automatic registration are hidden;
// for the checker application type the page shows the product's guidance text in 1158.
// The client edition's template has none of those, and its check box 1153 "検査を行う"; it is the
// wizard's first page (Next "開始 >", no Back).
#pragma once

#include "CURLStatic.h"

#include <mfc/afx.h>
#include <mfc/combobox.h>
#include <mfc/controls.h>
#include <mfc/gdi.h>
#include <mfc/propsheet.h>

#include <memory>
#include <string>
#include <vector>

class CMediaReadSheet;

class CMediaReadDesignPage : public CPropertyPageEx {
    DECLARE_DYNCREATE(CMediaReadDesignPage)
public:
    enum { IDD = 135 };
    CMediaReadDesignPage();
    ~CMediaReadDesignPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    // Refills 1075 from the host application's industry list (entry index as its code) and
    // selects the entry of the industry code, else the first.
    void initCombo();

    // The guidance text of the checker application type: CONF/CHECKER_GUIDANCE.TXT of the
    // master folder, "\n" pairs made line feeds and "%VERSION%" replaced by the product's
    // version from CONF/RegKey.ini; empty when there is none.
    static std::string checkerGuidance(const std::string& masterFolder);

    CMediaReadDesignPage(const CMediaReadDesignPage&) = delete;
    CMediaReadDesignPage& operator=(const CMediaReadDesignPage&) = delete;

    CURLStatic m_urlTerms;
    CListBox m_listRoots;
    CEdit m_editFile;
    CComboBox m_comboIndustry;
    CString m_strIndustryCode;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnRad01Select();
    afx_msg void OnRad01File();
    afx_msg void OnDestroy();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    void fillRoots();
    // The brushes and the list of roots; false without the list.
    bool initRoots();
    // The list or the file enabled as the radio buttons say; the wizard sheet, or null.
    CMediaReadSheet* enableChoice();

    // The root path of each entry of 1014, which the entry's item data points to; kept until the
    // window is destroyed (or the page object, whichever comes first).
    std::vector<std::unique_ptr<std::string>> m_rootPaths;
    CBrush m_windowBrush;
    CBrush m_faceBrush;
};
