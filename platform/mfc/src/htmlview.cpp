/*
 * Hosts a web view control as a child window filling an MFC view, and turns navigation and queries
 * into messages to that child. OnCreate makes the child, OnSize keeps it fitted, and the other
 * methods rely on m_hBrowser, which is null outside the child's lifetime.
 */
#include <mfc/htmlview.h>

#include <win32/display.h>

IMPLEMENT_DYNAMIC(CHtmlView, CView)

BEGIN_MESSAGE_MAP(CHtmlView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CHtmlView::CHtmlView() = default;
CHtmlView::~CHtmlView() = default;

int CHtmlView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    // A client rectangle starts at 0,0, so right and bottom are directly the width and height.
    m_hBrowser = ::CreateWindowEx(0, RZ_WEBVIEW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, client.right, client.bottom,
                                  m_hWnd, nullptr, nullptr, nullptr);
    // Returning -1 from WM_CREATE makes creation of the view itself fail, so no view stays up
    // without its browser.
    return m_hBrowser != nullptr ? 0 : -1;
}

void CHtmlView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while no child exists, hence the test.
    if (m_hBrowser != nullptr) ::MoveWindow(m_hBrowser, 0, 0, cx, cy, TRUE);
}

void CHtmlView::OnDraw(CDC*) {
    // the web view child draws the page
}

void CHtmlView::PostNcDestroy() {
    // The system destroys child windows with their parent, so only the handle is dropped. This
    // comes first because MFC's base version may delete the view.
    m_hBrowser = nullptr;
    CView::PostNcDestroy();
}

BOOL CHtmlView::Navigate2(LPCTSTR lpszURL, DWORD, LPCTSTR, LPCTSTR, LPVOID, DWORD) {
    if (m_hBrowser == nullptr || lpszURL == nullptr) return FALSE;
    return ::SendMessage(m_hBrowser, RZWV_NAVIGATE, 0, reinterpret_cast<LPARAM>(lpszURL)) != 0 ? TRUE : FALSE;
}

CString CHtmlView::GetLocationURL() const {
    if (m_hBrowser == nullptr) return CString();
    // Zeroed so that an unanswered message yields an empty string.
    char buffer[2048] = {};
    ::SendMessage(m_hBrowser, RZWV_GETURI, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
    return CString(buffer);
}

CString CHtmlView::GetLocationName() const {
    if (m_hBrowser == nullptr) return CString();
    char buffer[1024] = {};
    ::SendMessage(m_hBrowser, RZWV_GETTITLE, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
    return CString(buffer);
}
