// A property page that lays out its own controls when it is sized. A derived page, in its
// OnInitDialog after this one's, takes getGroupCount, calls resetResizer, sets m_bInitialized,
// makes its controls and registers them with addControl under the group count taken before the
// reset. checkInput tells the sheet whether the page's input may be accepted.
#pragma once

#include "PDCResizer.h"

#include <string>

class CPageCmResize : public CPropertyPage {
    DECLARE_DYNAMIC(CPageCmResize)
    DECLARE_MESSAGE_MAP()
public:
    CPageCmResize(UINT nTemplateID, UINT nCaptionID = 0);
    ~CPageCmResize() override;

    int getGroupCount() const;
    void addControl(int group, int index, HWND hWnd, uint32_t flags, int horizontalDivisor, int verticalDivisor);
    // Not initialised, no control registered.
    void resetResizer();

    // False with the reason in `message` when the page's input cannot be accepted.
    virtual bool checkInput(std::string& message) = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();

    PDCResizer m_resizer;
    UINT m_nTemplateID;
    bool m_bInitialized = false;
};
