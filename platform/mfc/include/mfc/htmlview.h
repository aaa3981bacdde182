// CHtmlView: a view that shows one web page in the platform's web view ("RzWebView", a child
// filling the view). Pages come only from the folders the web view allows; there is no network.
// Headless the navigations are recorded (rz::display::webNavigations on GetBrowserWindow).
#pragma once

#include <mfc/cstring.h>
#include <mfc/view.h>

class CHtmlView : public CView {
    DECLARE_DYNAMIC(CHtmlView)
public:
    CHtmlView();
    ~CHtmlView() override;

    // Shows the page (an absolute path or an "rzfile:" address); FALSE when the web view
    // refused it or does not exist yet.
    BOOL Navigate2(LPCTSTR lpszURL, DWORD dwFlags = 0, LPCTSTR lpszTargetFrameName = nullptr,
                   LPCTSTR lpszHeaders = nullptr, LPVOID lpvPostData = nullptr, DWORD dwPostDataLen = 0);
    // The page shown now ("rzfile:" address), empty before the first.
    CString GetLocationURL() const;
    CString GetLocationName() const;
    // The web view child; null before the view's window exists.
    HWND GetBrowserWindow() const { return m_hBrowser; }

protected:
    void OnDraw(CDC* pDC) override;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    HWND m_hBrowser = nullptr;
};
