// The client edition's print controller: beside the list and thumbnail printers, the printer of
// one item (mode 2) and the check report's (mode 3).
#include "PrintFlow.h"

#include <inkra/ListPrinter.h>
#include <inkra/PrintController.h>
#include <inkra/PrintDialogs.h>
#include <inkra/PrintDialogsClient.h>
#include <inkra/PrinterSingle.h>
#include <inkra/ThumbPrinter.h>
#include <inkra/VeskPrinter.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <mfc/gdi.h>
#include <mfc/printinfo.h>
#include <mfc/winapp.h>

#include <win32/resource.h>

namespace inkra {
HMODULE moduleHandle();
}

namespace {

using inkra::ResourceScope;

// The emblem of the check report, a resource of the library.
constexpr unsigned int kReportEmblem = 101;

}  // namespace

PrintController::PrintController(unsigned int productID)
    : Controller(productID),
      m_pPrinter(new Printer),
      m_pThumbPrinter(new ThumbPrinter),
      m_pPrinterSingle(new PrinterSingle),
      m_pVeskPrinter(new VeskPrinter) {}

PrintController::~PrintController() {
    delete m_pPrinter;
    delete m_pPrinterSingle;
    delete m_pThumbPrinter;
    delete m_pVeskPrinter;
    if (m_hSavedDevNames != nullptr) GlobalFree(m_hSavedDevNames);
    if (m_hSavedDevMode != nullptr) GlobalFree(m_hSavedDevMode);
}

bool PrintController::printFileRows(CWnd* view, const std::vector<uint32_t>& selected,
                                    const std::vector<uint32_t>& all, WORD range) {
    m_pPrinter->clearItems();
    return printList(view, selected, all, OPTION_NO_PAGES, range);
}

std::unique_ptr<PrintDialogLayout> PrintController::singleItemDialog(DWORD options, WORD range) {
    return std::make_unique<CPrintDialogEx2>(FALSE, inkra::parentWindow(), options, range, 1);
}

INKRA_SINGLE_PRINTER* PrintController::singleItemPrinter() const { return m_pPrinterSingle; }

bool PrintController::printPage(void* data) {
    ResourceScope resources;
    auto* parameter = static_cast<CommandParameter*>(data);
    CDC* dc = getTParameter<CDC*>(parameter, "DC")->getValue();
    CPrintInfo* info = getTParameter<CPrintInfo*>(parameter, "PrintInfo")->getValue();
    if (dc == nullptr || info == nullptr) return true;
    if (m_nPrintMode == 0) {
        m_pPrinter->action(dc, info);
    } else if (m_nPrintMode == 2) {
        m_pPrinterSingle->action(dc, info);
    } else if (m_nPrintMode == 3) {
        // the emblem lives for one page
        HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(kReportEmblem), RT_BITMAP);
        HBITMAP emblem = ::LoadBitmap(module, MAKEINTRESOURCE(kReportEmblem));
        if (emblem == nullptr) emblem = ::LoadBitmap(inkra::moduleHandle(), MAKEINTRESOURCE(kReportEmblem));
        if (emblem != nullptr)
            m_pVeskPrinter->m_bmpLogo.Attach(emblem);
        m_pVeskPrinter->action(dc, info);
        m_pVeskPrinter->m_bmpLogo.DeleteObject();
    } else {
        m_pThumbPrinter->action(dc, info);
    }
    return true;
}
