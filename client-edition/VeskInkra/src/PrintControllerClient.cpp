// The print controller's client-only flows: the list of the file list and the check report.
#include "PrintFlow.h"

#include <inkra/ListPrinter.h>
#include <inkra/PrintController.h>
#include <inkra/PrintDialogs.h>
#include <inkra/PrintDialogsClient.h>
#include <inkra/VeskPrinter.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <quenta/Xcs270XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/printer.h>

#include <memory>
#include <string>
#include <vector>

using inkra::DialogPrinterBlocks;
using inkra::PrinterRestore;
using inkra::ResourceScope;
using inkra::parentWindow;

bool PrintController::printList(CWnd* view, const std::vector<uint32_t>& selected, const std::vector<uint32_t>& all,
                                DWORD options, WORD range) {
    m_nPrintMode = 0;
    brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    ResourceScope resources;
    if (selected.empty()) options |= OPTION_NO_SELECTION;
    CPrintDialogEx dialog(FALSE, parentWindow(), options, range, 1);
    DialogPrinterBlocks blocks{dialog};
    if (dialog.DoModal() != IDOK) return true;
    m_pPrinter->setAttrState(dialog.m_bAttrState);
    m_pPrinter->setRedState(dialog.m_bRedState);
    m_pPrinter->setFusenState(dialog.m_bFusenState);
    const std::vector<uint32_t>* chosen = dialog.m_nRange == 1 ? &all : dialog.m_nRange == 2 ? &selected : nullptr;
    if (chosen == nullptr) {
        CommonFunction::errorLogging("予期せぬエラーが発生しました。");
        return false;
    }
    for (uint32_t id : *chosen) m_pPrinter->addItem(id);
    const unsigned int rows = listRowsPerPage(unsigned(chosen->size()), dialog.m_pd.hDevMode);
    PrinterRestore restore([this] { restorePrinter(); });
    installDialogPrinter(dialog);
    restore.arm();
    announcePageCount(pageCount(unsigned(m_pPrinter->itemCount()), rows));
    startPrintJob(dialog, view);
    if (dialog.m_nResult == 2) restore.dismiss();
    return true;
}

void PrintController::addMessagePages(XmlDOMDocument* document, const std::string& checkTag, const std::string& kindTag,
                                      int perPage, const std::string& code, std::vector<ReportPageEntry>& entries,
                                      unsigned int& pages) {
    if (document == nullptr || perPage <= 0) return;
    Xcs270XmlNode root = document->getDocument().getDocumentElement();
    if (root.isNull() || root.getElementsByTagName(checkTag).getLength() == 0) return;
    const int count = root.getElementsByTagName(kindTag).getLength();
    const int blocks = (count + perPage - 1) / perPage;
    for (int i = 1; i <= blocks; ++i) {
        ++pages;
        entries.push_back(ReportPageEntry{code, i});
    }
}

bool PrintController::printCheckResult(void* data) {
    auto* parameter = static_cast<CommandParameter*>(data);
    const std::string path = getTParameter<std::string>(parameter, "GeneralStr")->getValue();
    CWnd* view = getTParameter<CWnd*>(parameter, "CWnd")->getValue();
    m_nPrintMode = 3;
    ResourceScope resources;
    CPrintDialogEx3 dialog(FALSE, parentWindow(), OPTION_NO_SELECTION | OPTION_NO_PAGES, 0, 1);
    DialogPrinterBlocks blocks{dialog};
    if (dialog.DoModal() != IDOK) return true;
    m_pVeskPrinter->setCheckResultState(dialog.m_bCheckResultState);
    m_pVeskPrinter->setMessageListState(dialog.m_bMessageListState);
    m_pVeskPrinter->setPath(path);
    PrinterRestore restore([this] { restorePrinter(); });
    installDialogPrinter(dialog);
    restore.arm();
    int rows = 0;
    if (dialog.m_nOrientation == DMORIENT_PORTRAIT) {
        rows = 18;
    } else if (dialog.m_nOrientation == DMORIENT_LANDSCAPE) {
        rows = 12;
    } else {
        return false;
    }
    m_pVeskPrinter->setPageRow(rows);
    std::vector<ReportPageEntry>& entries = m_pVeskPrinter->m_pageItems;
    entries.clear();
    unsigned int pages = 0;
    if (dialog.m_bCheckResultState) {
        pages = 1;
        entries.push_back(ReportPageEntry{"A", 1});
    }
    if (dialog.m_bMessageListState) {
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        bool loaded = false;
        try {
            loaded = document->load(path, false);
        } catch (...) {
            loaded = false;
        }
        if (loaded) {
            static const char* const kinds[][3] = {{"ファイル構成チェック", "ファイル構成", "B"},
                                                   {"XML構成チェック", "XML構成", "C"},
                                                   {"XML要素内容チェック", "XML要素内容", "D"},
                                                   {"ファイル内容チェック", "ファイル内容", "E"}};
            for (const auto& kind : kinds) addMessagePages(document.get(), kind[0], kind[1], rows - 2, kind[2], entries, pages);
        }
    }
    announcePageCount(pages);
    startPrintJob(dialog, view);
    if (dialog.m_nResult == 2) restore.dismiss();
    return true;
}
