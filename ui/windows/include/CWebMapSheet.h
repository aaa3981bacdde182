// The sheet of what is known about a medium: the management file, the location map and the
// project information. As a wizard step ("＜ 戻る", "次へ ＞") it collects the project values; as
// the map viewer only "閉じる" shows. Escape does nothing and there is no close box.
#pragma once

#include "CDlgCmResizePropSheet.h"

#include <string>

class CWebMapSheet : public CDlgCmResizePropSheet {
    DECLARE_DYNAMIC(CWebMapSheet)
public:
    CWebMapSheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0, bool bShowApply = false);
    ~CWebMapSheet() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Reads the project-information page ("物件情報") into the members below.
    void collectProjectInfo();
    // Every page's checkInput in turn; the first failing page is shown with its message.
    bool checkPages();

    // The folder where the map page writes its files for this showing (the owner's private
    // folder); empty: the page makes one of its own.
    std::string m_strMapFolder;

    bool m_bWizardMode = false;
    bool m_bProjectInfoTaken = false;
    CString m_strSeed;
    CString m_strContractNumber;
    CString m_strName;
    CString m_strStartDate;
    CString m_strEndDate;
    CString m_strOrderYear;
    CString m_strContractAmount;
    CString m_strAddress;
    CString m_strCoordW;
    CString m_strCoordE;
    CString m_strCoordN;
    CString m_strCoordS;
    CString m_strOrderDepName;
    CString m_strNameOfContractor;
    CString m_strProjectOutline;
    bool m_bAutoRegister = false;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
