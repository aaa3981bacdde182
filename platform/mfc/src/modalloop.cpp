// CWnd's own modal loop (see mfc/wnd.h).
#include <mfc/wnd.h>

#include <win32/debug.h>
#include <win32/modal.h>

#include <exception>
#include <string>

int CWnd::RunModalLoop(DWORD dwFlags) {
    if (m_hWnd == nullptr || m_bModalLoopRunning) return -1;
    m_bModalLoopRunning = true;
    m_nModalLoopResult = -1;
    if ((dwFlags & MLF_SHOWONIDLE) && !::IsWindowVisible(m_hWnd)) ShowWindow(SW_SHOWNORMAL);
    HWND window = m_hWnd;
    bool ran = false;
    try {
        ran = rz::runModalLoop(rz::ModalKind::Dialog, window, [this] { return !m_bModalLoopRunning; });
    } catch (const std::exception& e) {
        OutputDebugString((std::string("RunModalLoop: ") + e.what() + "\n").c_str());
        m_bModalLoopRunning = false;
        return -1;
    } catch (...) {
        OutputDebugString("RunModalLoop: an exception ended the loop\n");
        m_bModalLoopRunning = false;
        return -1;
    }
    if (!ran && m_bModalLoopRunning) {
        OutputDebugString("RunModalLoop -> 2 (nobody to answer)\n");
        m_nModalLoopResult = IDCANCEL;
    }
    m_bModalLoopRunning = false;
    return ::IsWindow(window) || m_nModalLoopResult != -1 ? m_nModalLoopResult : -1;
}

void CWnd::EndModalLoop(int nResult) {
    m_nModalLoopResult = nResult;
    if (!m_bModalLoopRunning) return;
    m_bModalLoopRunning = false;
    // the loop looks again
    if (m_hWnd != nullptr) ::PostMessage(m_hWnd, WM_NULL, 0, 0);
}
