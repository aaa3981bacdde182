#include "CURLStatic.h"

#include <win32/shellapi.h>

IMPLEMENT_DYNAMIC(CURLStatic, CWnd)

BEGIN_MESSAGE_MAP(CURLStatic, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {
const char kClassName[] = "URLStatic";
}  // namespace

CURLStatic::CURLStatic() = default;

CURLStatic::~CURLStatic() {
    m_toolTip.DestroyWindow();
    DestroyWindow();
}

BOOL CURLStatic::createFromStatic(CWnd* pStatic, UINT nID, HCURSOR hCursor, LPCTSTR tipText, DWORD dwStyle) {
    if (!pStatic || !::IsWindow(pStatic->GetSafeHwnd())) return FALSE;
    m_hCursor = hCursor;
    m_strTip = tipText ? tipText : "";
    m_pParent = pStatic->GetParent();
    pStatic->GetWindowRect(&m_rect);
    if (m_pParent) m_pParent->ScreenToClient(&m_rect);
    pStatic->GetWindowText(m_strText);
    if (!m_font.GetSafeHandle()) {
        auto font = reinterpret_cast<HFONT>(pStatic->SendMessage(WM_GETFONT));
        LOGFONT lf{};
        ::GetObject(font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
        lf.lfUnderline = TRUE;
        m_font.CreateFontIndirect(&lf);
    }
    CRect rect = m_rect;
    HDC screen = ::GetDC(nullptr);
    int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    if (dpi != 96 && dpi > 0) rect.right = rect.left + rect.Width() * dpi / 96;
    BOOL made = CWnd::CreateEx(0, kClassName, m_strText, dwStyle, rect, m_pParent, nID);
    if (!made) return FALSE;
    SetWindowPos(pStatic, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pStatic->ShowWindow(SW_HIDE);
    if (!m_strTip.IsEmpty()) {
        m_toolTip.Create(this, TTS_ALWAYSTIP | WS_VISIBLE);
        CRect client;
        GetClientRect(&client);
        m_toolTip.AddTool(this, m_strTip, &client, 1);
        m_toolTip.Activate(TRUE);
    }
    return made;
}

BOOL CURLStatic::PreCreateWindow(CREATESTRUCT& cs) {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hCursor = m_hCursor;
    wc.lpszClassName = kClassName;
    ::UnregisterClass(kClassName, nullptr);
    ::RegisterClass(&wc);
    cs.lpszClass = kClassName;
    return CWnd::PreCreateWindow(cs);
}

BOOL CURLStatic::PreTranslateMessage(MSG* pMsg) {
    if (!m_strTip.IsEmpty() && m_toolTip.GetSafeHwnd()) m_toolTip.RelayEvent(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

void CURLStatic::OnPaint() {
    CPaintDC dc(this);
    CFont* old = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_bVisited ? m_colorVisited : m_colorLink);
    CRect client;
    GetClientRect(&client);
    dc.DrawText(m_strText, &client, DT_VCENTER);
    dc.SelectObject(old);
}

void CURLStatic::OnLButtonUp(UINT, CPoint) {
    if (m_strURL.IsEmpty()) m_strURL = m_strText;
    HCURSOR previous = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    auto answer = reinterpret_cast<intptr_t>(::ShellExecute(m_hWnd, "open", m_strURL, nullptr, nullptr, SW_SHOWNORMAL));
    ::SetCursor(previous);
    if (answer > 32) {
        m_bVisited = true;
        Invalidate();
    }
}
