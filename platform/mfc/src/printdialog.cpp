// The common dialog and the print dialog (see mfc/printdialog.h).
#include <mfc/printdialog.h>

#include <mfc/winapp.h>

#include <win32/combobox.h>
#include <win32/resource.h>

#include <cstring>
#include <mutex>
#include <string>

namespace {

std::mutex g_scriptMu;
std::function<bool(const std::string&, DEVMODEA&)> g_propertiesScript;

void setNumber(HWND dialog, int id, UINT value) { SetDlgItemText(dialog, id, std::to_string(value).c_str()); }

// The control's text as a number; false when it is none (or more than 65535).
bool number(HWND dialog, int id, UINT& value) {
    char buffer[16] = {};
    GetDlgItemText(dialog, id, buffer, sizeof buffer);
    if (buffer[0] == '\0') return false;
    value = 0;
    for (const char* c = buffer; *c; ++c) {
        if (*c < '0' || *c > '9') return false;
        value = value * 10 + UINT(*c - '0');
        if (value > 0xFFFF) return false;
    }
    return true;
}

void checkRadio(HWND dialog, int first, int last, int chosen) {
    for (int id = first; id <= last; ++id) CheckDlgButton(dialog, id, id == chosen ? BST_CHECKED : BST_UNCHECKED);
}

// The block's DEVNAMES text at `offset`; empty for a bad block.
CString namesText(HGLOBAL block, WORD DEVNAMES::*field) {
    const size_t size = GlobalSize(block);
    const auto* names = static_cast<const DEVNAMES*>(GlobalLock(block));
    if (names == nullptr || size < sizeof(DEVNAMES)) return CString();
    const WORD at = names->*field;
    CString out;
    if (at >= sizeof(DEVNAMES) && at < size) {
        const char* base = reinterpret_cast<const char*>(names) + at;
        out = CString(std::string(base, strnlen(base, size - at)).c_str());
    }
    GlobalUnlock(block);
    return out;
}

const char* paperName(short paper) {
    switch (paper) {
    case DMPAPER_A3: return "A3";
    case DMPAPER_A4: return "A4";
    case DMPAPER_A5: return "A5";
    case DMPAPER_B4: return "B4";
    case DMPAPER_B5: return "B5";
    case DMPAPER_LETTER: return "Letter";
    case DMPAPER_LEGAL: return "Legal";
    default: return "";
    }
}

}  // namespace

void rz::print::setPrinterPropertiesScript(std::function<bool(const std::string& printer, DEVMODEA& mode)> script) {
    std::lock_guard<std::mutex> lock(g_scriptMu);
    g_propertiesScript = std::move(script);
}

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)

CCommonDialog::CCommonDialog(CWnd* pParentWnd) { m_pParentWnd = pParentWnd; }

CCommonDialog::~CCommonDialog() = default;

void CCommonDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CCommonDialog::OnCancel() { EndDialog(IDCANCEL); }

IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

BEGIN_MESSAGE_MAP(CPrintDialog, CCommonDialog)
ON_CONTROL(CBN_SELCHANGE, RZ_PD_PRINTER, &CPrintDialog::OnPrinterChange)
ON_BN_CLICKED(RZ_PD_PROPERTIES, &CPrintDialog::OnProperties)
END_MESSAGE_MAP()

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd) {
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : 0u);
    m_pd.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    m_pd.nFromPage = m_pd.nToPage = m_pd.nMinPage = m_pd.nMaxPage = 1;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal() {
    if (m_pd.hDevNames == nullptr || rz::print::deviceOf(m_pd.hDevNames).empty()) {
        PRINTDLG app;
        CWinApp* application = AfxGetApp();
        if (application != nullptr && application->GetPrinterDeviceDefaults(&app)) {
            m_pd.hDevNames = rz::print::copyBlock(app.hDevNames);
            m_pd.hDevMode = rz::print::copyBlock(app.hDevMode);
        } else {
            const std::string printer = rz::print::defaultPrinterName();
            m_pd.hDevNames = rz::print::makeDevNames(printer);
            m_pd.hDevMode = rz::print::makeDevMode(printer);
        }
    }
    // the form of the framework's own module
    static const HMODULE self = RzThisModule();
    HRSRC found = FindResource(self, MAKEINTRESOURCE(RZ_PD_TEMPLATE), RT_DIALOG);
    auto form = found ? static_cast<LPCDLGTEMPLATE>(LockResource(LoadResource(self, found))) : nullptr;
    if (form == nullptr || !InitModalIndirect(form, m_pParentWnd)) return -1;
    return CCommonDialog::DoModal();
}

BOOL CPrintDialog::OnInitDialog() {
    CCommonDialog::OnInitDialog();
    const std::string chosen = rz::print::deviceOf(m_pd.hDevNames);
    HWND list = ::GetDlgItem(m_hWnd, RZ_PD_PRINTER);
    for (const std::string& name : rz::print::printerNames()) {
        const LRESULT row = ::SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        if (name == chosen) ::SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    }
    const DWORD flags = m_pd.Flags;
    const int range = (flags & PD_PAGENUMS) ? RZ_PD_PAGES : (flags & PD_SELECTION) ? RZ_PD_SELECTION : RZ_PD_ALL;
    checkRadio(m_hWnd, RZ_PD_ALL, RZ_PD_PAGES, range);
    if (flags & PD_NOSELECTION) ::EnableWindow(::GetDlgItem(m_hWnd, RZ_PD_SELECTION), FALSE);
    if (flags & PD_NOPAGENUMS) {
        for (int id : {RZ_PD_PAGES, RZ_PD_FROM, RZ_PD_TO, RZ_PD_FROM_LABEL, RZ_PD_TO_LABEL})
            ::EnableWindow(::GetDlgItem(m_hWnd, id), FALSE);
    }
    setNumber(m_hWnd, RZ_PD_FROM, m_pd.nFromPage);
    setNumber(m_hWnd, RZ_PD_TO, m_pd.nToPage);
    const LPDEVMODE mode = GetDevMode();
    setNumber(m_hWnd, RZ_PD_COPIES, mode && mode->dmCopies > 0 ? UINT(mode->dmCopies) : UINT(m_pd.nCopies));
    if (mode) GlobalUnlock(m_pd.hDevMode);
    ShowPrinterState();
    return TRUE;
}

void CPrintDialog::ShowPrinterState() {
    const std::string printer = rz::print::deviceOf(m_pd.hDevNames);
    const bool pdf = printer == rz::print::kPdfPrinter;
    ::SetDlgItemText(m_hWnd, RZ_PD_TYPE, pdf ? "PDF" : "CUPS");
    ::SetDlgItemText(m_hWnd, RZ_PD_WHERE, pdf ? rz::print::pdfFolder().c_str() : printer.c_str());
    std::string paper;
    if (const LPDEVMODE mode = GetDevMode()) {
        paper = std::string(paperName(mode->dmPaperSize)) + (mode->dmOrientation == DMORIENT_LANDSCAPE ? " 横" : " 縦");
        GlobalUnlock(m_pd.hDevMode);
    }
    ::SetDlgItemText(m_hWnd, RZ_PD_PAPER, paper.c_str());
}

void CPrintDialog::OnPrinterChange() {
    HWND list = ::GetDlgItem(m_hWnd, RZ_PD_PRINTER);
    const LRESULT row = ::SendMessage(list, CB_GETCURSEL, 0, 0);
    if (row < 0) return;
    char name[512] = {};
    if (::SendMessage(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0) >= LRESULT(sizeof name)) return;
    ::SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(name));
    // the paper and orientation go with the choice
    int paper = DMPAPER_A4, orientation = DMORIENT_PORTRAIT;
    if (const LPDEVMODE mode = GetDevMode()) {
        paper = mode->dmPaperSize;
        orientation = mode->dmOrientation;
        GlobalUnlock(m_pd.hDevMode);
    }
    HGLOBAL names = rz::print::makeDevNames(name);
    HGLOBAL mode = rz::print::makeDevMode(name, paper, orientation);
    if (names == nullptr || mode == nullptr) {
        if (names) GlobalFree(names);
        if (mode) GlobalFree(mode);
        return;
    }
    if (m_pd.hDevNames) GlobalFree(m_pd.hDevNames);
    if (m_pd.hDevMode) GlobalFree(m_pd.hDevMode);
    m_pd.hDevNames = names;
    m_pd.hDevMode = mode;
    ShowPrinterState();
}

void CPrintDialog::OnProperties() {
    const std::string printer = rz::print::deviceOf(m_pd.hDevNames);
    if (printer.empty()) return;
    if (printer == rz::print::kPdfPrinter) {
        rz::print::askPdfFolder(m_hWnd);
    } else {
        std::function<bool(const std::string&, DEVMODEA&)> script;
        {
            std::lock_guard<std::mutex> lock(g_scriptMu);
            script = g_propertiesScript;
        }
        auto* mode = static_cast<DEVMODEA*>(GlobalLock(m_pd.hDevMode));
        if (mode != nullptr && GlobalSize(m_pd.hDevMode) >= sizeof(DEVMODEA) && script) {
            DEVMODEA edited = *mode;
            if (script(printer, edited) && rz::print::paperSize(edited.dmPaperSize).cx > 0 &&
                (edited.dmOrientation == DMORIENT_PORTRAIT || edited.dmOrientation == DMORIENT_LANDSCAPE)) {
                mode->dmPaperSize = edited.dmPaperSize;
                mode->dmOrientation = edited.dmOrientation;
                const SIZE size = rz::print::paperSize(edited.dmPaperSize);
                mode->dmPaperWidth = static_cast<short>(size.cx);
                mode->dmPaperLength = static_cast<short>(size.cy);
                mode->dmCopies = edited.dmCopies > 0 ? edited.dmCopies : mode->dmCopies;
            }
        }
        if (mode != nullptr) GlobalUnlock(m_pd.hDevMode);
    }
    ShowPrinterState();
}

void CPrintDialog::OnOK() {
    UINT from = 0, to = 0;
    const bool ok = number(m_hWnd, RZ_PD_FROM, from);
    const bool ok2 = number(m_hWnd, RZ_PD_TO, to);
    const bool pages = ::IsDlgButtonChecked(m_hWnd, RZ_PD_PAGES) == BST_CHECKED;
    if (pages && (!ok || !ok2 || from > to || from < m_pd.nMinPage || to > m_pd.nMaxPage)) {
        AfxMessageBox("ページ範囲が正しくありません。", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_pd.Flags &= ~(PD_SELECTION | PD_PAGENUMS);
    if (pages) {
        m_pd.Flags |= PD_PAGENUMS;
        m_pd.nFromPage = static_cast<WORD>(from);
        m_pd.nToPage = static_cast<WORD>(to);
    } else if (::IsDlgButtonChecked(m_hWnd, RZ_PD_SELECTION) == BST_CHECKED) {
        m_pd.Flags |= PD_SELECTION;
    }
    UINT copies = 0;
    const bool okCopies = number(m_hWnd, RZ_PD_COPIES, copies);
    if (okCopies && copies >= 1 && copies <= 999) {
        if ((m_pd.Flags & PD_USEDEVMODECOPIES) && m_pd.hDevMode) {
            if (auto* mode = static_cast<DEVMODEA*>(GlobalLock(m_pd.hDevMode))) {
                mode->dmCopies = static_cast<short>(copies);
                GlobalUnlock(m_pd.hDevMode);
            }
            m_pd.nCopies = 1;
        } else {
            m_pd.nCopies = static_cast<WORD>(copies);
        }
    }
    if (m_pd.Flags & PD_RETURNDC) m_pd.hDC = rz::print::createDC(m_pd.hDevNames, m_pd.hDevMode);
    CCommonDialog::OnOK();
}

LPDEVMODE CPrintDialog::GetDevMode() const {
    if (m_pd.hDevMode == nullptr || GlobalSize(m_pd.hDevMode) < sizeof(DEVMODEA)) return nullptr;
    return static_cast<LPDEVMODE>(GlobalLock(m_pd.hDevMode));
}

CString CPrintDialog::GetDeviceName() const { return namesText(m_pd.hDevNames, &DEVNAMES::wDeviceOffset); }

CString CPrintDialog::GetDriverName() const { return namesText(m_pd.hDevNames, &DEVNAMES::wDriverOffset); }

CString CPrintDialog::GetPortName() const { return namesText(m_pd.hDevNames, &DEVNAMES::wOutputOffset); }

int CPrintDialog::GetCopies() const {
    if (m_pd.Flags & PD_USEDEVMODECOPIES) {
        if (const LPDEVMODE mode = GetDevMode()) {
            const int copies = mode->dmCopies;
            GlobalUnlock(m_pd.hDevMode);
            return copies;
        }
    }
    return m_pd.nCopies;
}

int CPrintDialog::GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }

int CPrintDialog::GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }

BOOL CPrintDialog::PrintAll() const { return !PrintRange() && !PrintSelection(); }

BOOL CPrintDialog::PrintSelection() const { return (m_pd.Flags & PD_SELECTION) ? TRUE : FALSE; }

BOOL CPrintDialog::PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) ? TRUE : FALSE; }

HDC CPrintDialog::CreatePrinterDC() {
    m_pd.hDC = rz::print::createDC(m_pd.hDevNames, m_pd.hDevMode);
    return m_pd.hDC;
}
