// A page of the ordering-documents wizard (pages 10 to 16) in this edition: the line "この版では
// 発注図書作成を利用できません。", Back and Cancel; no Next.
#pragma once

#include <mfc/afx.h>
#include <mfc/propsheet.h>

class COrderDocsPlaceholderPage : public CPropertyPageEx {
    DECLARE_DYNCREATE(COrderDocsPlaceholderPage)
public:
    enum { IDD = 171 };
    COrderDocsPlaceholderPage();
    ~COrderDocsPlaceholderPage() override;
    BOOL OnSetActive() override;
};

