// The base of the environment sheet's pages: a property page whose changed state is also kept
// for the whole library, so that the sheet can ask whether any of its pages holds unsaved
// settings. setModified sets both; OnOK clears the library's flag before the page's own OK.
#pragma once

#include <mfc/propsheet.h>

class CPropertyPageBase : public CPropertyPage {
    DECLARE_DYNAMIC(CPropertyPageBase)
public:
    CPropertyPageBase();
    explicit CPropertyPageBase(UINT nIDTemplate, UINT nIDCaption = 0);
    ~CPropertyPageBase() override;

    // The page's Apply state and the library's flag.
    void setModified(bool modified);
    // The last value any page was given.
    static bool isModuleModified();
    static void setModuleModified(bool modified);

    void OnOK() override;
};
