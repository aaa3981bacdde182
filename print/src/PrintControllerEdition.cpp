// The general edition's print controller: one printer for the file list and the previewed item,
// the thumbnail printer for the rest.
#include "PrintFlow.h"

#include <inkra/PrintController.h>
#include <inkra/PrintDialogs.h>
#include <inkra/PrinterSingle.h>
#include <inkra/ThumbPrinter.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <mfc/gdi.h>
#include <mfc/printinfo.h>

using inkra::ResourceScope;

PrintController::PrintController(unsigned int productID)
    : Controller(productID), m_pPrinter(new Printer), m_pThumbPrinter(new ThumbPrinter) {}

PrintController::~PrintController() {
    delete m_pPrinter;
    delete m_pThumbPrinter;
    if (m_hSavedDevNames != nullptr) GlobalFree(m_hSavedDevNames);
    if (m_hSavedDevMode != nullptr) GlobalFree(m_hSavedDevMode);
}

bool PrintController::printFileRows(CWnd* view, const std::vector<uint32_t>& selected,
                                    const std::vector<uint32_t>& all, WORD range) {
    return printItems(view, selected, all, OPTION_NO_PAGES, range);
}

bool PrintController::printCheckResult(void*) { return false; }

std::unique_ptr<PrintDialogLayout> PrintController::singleItemDialog(DWORD options, WORD range) {
    return std::make_unique<CPrintDialogEx>(FALSE, inkra::parentWindow(), options, range, 1);
}

INKRA_SINGLE_PRINTER* PrintController::singleItemPrinter() const { return m_pPrinter; }

bool PrintController::printPage(void* data) {
    ResourceScope resources;
    auto* parameter = static_cast<CommandParameter*>(data);
    CDC* dc = getTParameter<CDC*>(parameter, "DC")->getValue();
    CPrintInfo* info = getTParameter<CPrintInfo*>(parameter, "PrintInfo")->getValue();
    if (dc == nullptr || info == nullptr) return true;
    if (m_nPrintMode == 0) {
        m_pPrinter->action(dc, info);
    } else {
        m_pThumbPrinter->action(dc, info);
    }
    return true;
}
