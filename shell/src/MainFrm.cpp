#include "MainFrm.h"

#include <mfc/printpreview.h>
#include <mfc/toolbar.h>
#include <mfc/winapp.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_SETMESSAGESTRING, &CMainFrame::OnSetMessageString)
    ON_MESSAGE(WM_USER, &CMainFrame::OnRequest)
    ON_COMMAND_RANGE(0x6000, 0xB000, &CMainFrame::OnForwardCommand)
    ON_UPDATE_COMMAND_UI_RANGE(0x6000, 0xB000, &CMainFrame::OnUpdateForwardCommand)
    // the print preview's Close and Print reach the controllers before the preview acts on them
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, &CMainFrame::OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, &CMainFrame::OnPreviewPrint)
END_MESSAGE_MAP()

namespace {
const char kSection[] = "Settings";
const char kWindowPos[] = "WindowPos";
const int kCodeCommand = 0x111;  // WM_COMMAND: carry the command out
const int kCodeUpdate = -1;      // CN_UPDATE_COMMAND_UI
}  // namespace

CMainFrame::CMainFrame() : m_pCommandTarget(nullptr) {}

CMainFrame::~CMainFrame() {
    std::vector<CCmdTarget*> hooks;
    hooks.swap(m_hooks);
    for (CCmdTarget* hook : hooks) delete hook;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    // The title is the frame resource's text alone, whatever document is open.
    cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE);
    return CMDIFrameWnd::PreCreateWindow(cs);
}

void CMainFrame::RecalcLayout(BOOL bNotify) {
    CMDIFrameWnd::RecalcLayout(bNotify);
    CMDIFrameWnd::RecalcLayout(bNotify);
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A hook may add or remove hooks while it looks at a message: walk a copy.
    const std::vector<CCmdTarget*> hooks = m_hooks;
    for (CCmdTarget* hook : hooks) {
        if (hook->OnCmdMsg(message, static_cast<int>(wParam), reinterpret_cast<void*>(lParam), nullptr)) return 1;
    }
    return CMDIFrameWnd::WindowProc(message, wParam, lParam);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndReBar.Create(this, RBS_BANDBORDERS, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                           AFX_IDW_REBAR))
        return -1;
    // the user interface's frame bars dock at the sides
    EnableDocking(CBRS_ALIGN_ANY);
    restorePlacement();
    return 0;
}

void CMainFrame::OnDestroy() {
    if (m_wndReBar.m_hWnd != nullptr) {
        CReBarCtrl& band = m_wndReBar.GetReBarCtrl();
        while (band.GetBandCount() > 0) {
            REBARBANDINFO info{};
            info.cbSize = sizeof info;
            info.fMask = RBBIM_CHILD;
            band.GetBandInfo(0, &info);
            band.DeleteBand(0);
            CWnd* child = FromHandlePermanent(info.hwndChild);
            if (child == nullptr) continue;
            // Bars and frames that delete themselves with their window are not deleted twice.
            const bool deletesItself =
                child->IsFrameWnd() ||
                (child->IsKindOf(RUNTIME_CLASS(CControlBar)) && static_cast<CControlBar*>(child)->m_bAutoDelete);
            child->DestroyWindow();
            if (!deletesItself) delete child;
        }
    }
    CMDIFrameWnd::OnDestroy();
}

void CMainFrame::OnClose() {
    savePlacement();
    CMDIFrameWnd::OnClose();
}

LRESULT CMainFrame::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    const UINT nIDLast = m_nIDLastMessage;
    if (CWnd* bar = GetMessageBar()) {
        if (lParam != 0) {
            bar->SetWindowText(reinterpret_cast<LPCTSTR>(lParam));
        } else if (wParam != 0) {
            // while a print preview is open, the system menu's Close closes the preview
            if (wParam == AFX_IDS_SCCLOSE && m_lpfnCloseProc != nullptr) wParam = AFX_IDS_PREVIEW_CLOSE;
            // One byte more than the receiver is told of, so the text always ends.
            char text[PROMPT_REQUEST::PROMPT_TEXT_SIZE + 1] = {};
            PROMPT_REQUEST request{text, static_cast<UINT>(wParam)};
            SendMessage(WM_USER, OMBREL_REQUEST_PROMPT, reinterpret_cast<LPARAM>(&request));
            text[PROMPT_REQUEST::PROMPT_TEXT_SIZE] = '\0';
            bar->SetWindowText(text);
        } else {
            bar->SetWindowText("");
        }
    }
    m_nIDLastMessage = static_cast<UINT>(wParam);
    m_nIDTracking = static_cast<UINT>(wParam);
    return nIDLast;
}

LRESULT CMainFrame::OnRequest(WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
    case OMBREL_REQUEST_ADD_TOOLBAR:
        return addToolBar(reinterpret_cast<CWnd*>(lParam));
    case OMBREL_REQUEST_ADD_HOOK:
        if (lParam != 0) m_hooks.push_back(reinterpret_cast<CCmdTarget*>(lParam));
        return 0;
    default:
        if (m_pCommandTarget == nullptr) return 0;
        return m_pCommandTarget->OnCmdMsg(static_cast<UINT>(wParam), kCodeCommand, reinterpret_cast<void*>(lParam),
                                          nullptr);
    }
}

void CMainFrame::OnForwardCommand(UINT nID) {
    if (m_pCommandTarget != nullptr) m_pCommandTarget->OnCmdMsg(nID, kCodeCommand, nullptr, nullptr);
}

void CMainFrame::OnPreviewClose() { OnForwardCommand(AFX_ID_PREVIEW_CLOSE); }
void CMainFrame::OnPreviewPrint() { OnForwardCommand(AFX_ID_PREVIEW_PRINT); }

void CMainFrame::OnUpdateForwardCommand(CCmdUI* pCmdUI) {
    if (m_pCommandTarget != nullptr) m_pCommandTarget->OnCmdMsg(pCmdUI->m_nID, kCodeUpdate, pCmdUI, nullptr);
}

LRESULT CMainFrame::addToolBar(CWnd* pBar) {
    CReBarCtrl& band = m_wndReBar.GetReBarCtrl();
    REBARBANDINFO info{};
    info.cbSize = sizeof info;
    info.fMask = RBBIM_STYLE | RBBIM_CHILD;
    info.fStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP;
    info.hwndChild = pBar != nullptr ? pBar->m_hWnd : nullptr;
    // Before the last band; appended ((UINT)-1) while the band is empty.
    band.InsertBand(band.GetBandCount() - 1, &info);
    if (pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CToolBar))) {
        RECT button = {0, 0, 0, 0};
        static_cast<CToolBar*>(pBar)->GetItemRect(0, &button);
        REBARBANDINFO size{};
        size.cbSize = sizeof size;
        size.fMask = RBBIM_CHILDSIZE;
        size.cxMinChild = static_cast<UINT>(button.right - button.left);
        size.cyMinChild = static_cast<UINT>(button.bottom - button.top);
        band.SetBandInfo(0, &size);
    }
    band.MaximizeBand(0);
    DrawMenuBar();
    return 0;
}

CString CMainFrame::FormatPlacement(const WINDOWPLACEMENT& wp) {
    CString text;
    text.Format("%i:%i:%i:%i:%i:%i:%i:%i:%i:%i", static_cast<int>(wp.flags), static_cast<int>(wp.showCmd),
                static_cast<int>(wp.ptMinPosition.x), static_cast<int>(wp.ptMinPosition.y),
                static_cast<int>(wp.ptMaxPosition.x), static_cast<int>(wp.ptMaxPosition.y),
                static_cast<int>(wp.rcNormalPosition.left), static_cast<int>(wp.rcNormalPosition.top),
                static_cast<int>(wp.rcNormalPosition.right), static_cast<int>(wp.rcNormalPosition.bottom));
    return text;
}

// Each field as "%i" reads it (decimal, 0x hexadecimal, 0 octal), but a value beyond an int
// makes the text malformed instead of undefined.
bool CMainFrame::ParsePlacement(const char* text, WINDOWPLACEMENT& wp) {
    if (text == nullptr) return false;
    long long field[10];
    const char* p = text;
    for (int i = 0; i < 10; ++i) {
        if (i > 0) {
            if (*p != ':') return false;
            ++p;
        }
        char* end = nullptr;
        errno = 0;
        field[i] = std::strtoll(p, &end, 0);
        if (end == p || errno == ERANGE || field[i] < INT_MIN || field[i] > INT_MAX) return false;
        p = end;
    }
    const RECT rect = {static_cast<LONG>(field[6]), static_cast<LONG>(field[7]), static_cast<LONG>(field[8]),
                       static_cast<LONG>(field[9])};
    if (rect.right < rect.left || rect.bottom < rect.top) return false;
    wp.flags = static_cast<UINT>(field[0]);
    wp.showCmd = static_cast<UINT>(field[1]);
    wp.ptMinPosition = POINT{static_cast<LONG>(field[2]), static_cast<LONG>(field[3])};
    wp.ptMaxPosition = POINT{static_cast<LONG>(field[4]), static_cast<LONG>(field[5])};
    wp.rcNormalPosition = rect;
    return true;
}

void CMainFrame::FitToWorkArea(RECT& rect, const RECT& workArea) {
    // In 64 bits: a saved rectangle may lie anywhere an int reaches.
    long long left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
    if (bottom > workArea.bottom) {
        top = std::max(top - (bottom - workArea.bottom), 0LL);
        bottom = workArea.bottom;
    }
    if (left < 0) {
        right -= left;
        left = 0;
    }
    if (left >= workArea.right) left = 0;
    if (top >= workArea.bottom) top = 0;
    if (right > workArea.right) {
        left = std::max(left - (right - workArea.right), 0LL);
        right = workArea.right;
    }
    rect = RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(std::min<long long>(right, INT_MAX)),
                static_cast<LONG>(bottom)};
}

void CMainFrame::restorePlacement() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return;
    const CString text = app->GetProfileString(kSection, kWindowPos, "");
    if (text.IsEmpty()) return;
    WINDOWPLACEMENT wp{};
    if (!ParsePlacement(text, wp)) return;  // not ten integers: the position stays as made
    RECT workArea = {0, 0, 0, 0};
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    FitToWorkArea(wp.rcNormalPosition, workArea);
    wp.length = sizeof wp;
    wp.showCmd = SW_HIDE;  // the frame is shown by the user interface, never here
    SetWindowPlacement(&wp);
}

void CMainFrame::savePlacement() {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    if (!GetWindowPlacement(&wp)) return;
    if (IsZoomed()) wp.flags |= WPF_RESTORETOMAXIMIZED;
    if (IsIconic()) {
        wp.showCmd = SW_SHOWNORMAL;
        wp.flags |= WPF_SETMINPOSITION;
    }
    if (CWinApp* app = AfxGetApp()) app->WriteProfileString(kSection, kWindowPos, FormatPlacement(wp));
}
