// The reading wizard's start page (template 215): four large buttons (1047 check, 1044 view,
// 1045 media list, 1046 ordering documents) with a title and a description beside each, which
// the page's observer writes. The buttons' clicks go to the page's controller.
#pragma once

#include "CBitMapButtons.h"

#include <mfc/afx.h>
#include <mfc/propsheet.h>

class CMediaReadStartPage : public CPropertyPageEx {
    DECLARE_DYNCREATE(CMediaReadStartPage)
public:
    enum { IDD = 215 };
    CMediaReadStartPage();
    ~CMediaReadStartPage() override;

    BOOL OnInitDialog() override;
    // Back and Next hidden, Cancel "キャンセル", the header's guidance; 0 outside the wizard sheet.
    BOOL OnSetActive() override;

    CMediaReadStartPage(const CMediaReadStartPage&) = delete;
    CMediaReadStartPage& operator=(const CMediaReadStartPage&) = delete;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    CBitMapButtons m_btnMediaCheck;
    CBitMapButtons m_btnMediaRead;
    CBitMapButtons m_btnMediaControlList;
    CBitMapButtons m_btnDrawMaking;
    CFont* m_pTitleFont = nullptr;
};
