// The application's printer (CWinApp's printer blocks).
#include <mfc/winapp.h>

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg) {
    if (pPrintDlg == nullptr) return FALSE;
    // The defaults are made when no names block is held or its device name is empty; otherwise the
    // stored handles are handed out again.
    if (m_hDevNames == nullptr || rz::print::deviceOf(m_hDevNames).empty()) {
        // the default printer, A4 portrait
        const std::string printer = rz::print::defaultPrinterName();
        HGLOBAL names = rz::print::makeDevNames(printer);
        HGLOBAL mode = rz::print::makeDevMode(printer);
        // A single block is no selection, so whichever one was made is freed and the stored
        // handles stay as they were.
        if (names == nullptr || mode == nullptr) {
            if (names) GlobalFree(names);
            if (mode) GlobalFree(mode);
            return FALSE;
        }
        SelectPrinter(names, mode, TRUE);
    }
    pPrintDlg->hDevNames = m_hDevNames;
    pPrintDlg->hDevMode = m_hDevMode;
    return TRUE;
}

void CWinApp::SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld) {
    if (bFreeOld) {
        // The comparison keeps a handle alive when the caller passes back the one already held.
        if (m_hDevNames != nullptr && m_hDevNames != hDevNames) GlobalFree(m_hDevNames);
        if (m_hDevMode != nullptr && m_hDevMode != hDevMode) GlobalFree(m_hDevMode);
    }
    m_hDevNames = hDevNames;
    m_hDevMode = hDevMode;
}

HDC CWinApp::CreatePrinterDC() {
    PRINTDLG pd;
    if (!GetPrinterDeviceDefaults(&pd)) return nullptr;
    return rz::print::createDC(pd.hDevNames, pd.hDevMode);
}
