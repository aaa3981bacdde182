// The print controller: answers the print commands of the views (`Command::PrintPage` a page,
// `Command::PrintFileList` the file list, `Command::PrintPreviewedFile` the previewed item,
// `Command::PrintEnded` the end of printing) and the print preview's Close (0xE300) and Print
// (0xE304). A request shows its print dialog, fills a printer, makes the dialog's printer the
// application's, announces the page count (`Command::PrintPageCount`) and starts the view's
// print or preview. The application's printer is put back on every way out of a flow but a
// preview, which gets it back when it closes or when the printing started from it ends.
#pragma once

#include <inkra/InkraEdition.h>

#include <fennix/Controller.h>

#include <win32/clipboard.h>
#include <win32/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCmdUI;
class CWnd;
class IRoroz;
class PrintDialogLayout;
class PrintDialogBase;
class Printer;
class INKRA_SINGLE_PRINTER;
class PrinterSingle;
class ThumbPrinter;
class VeskPrinter;
class XmlDOMDocument;
struct ReportPageEntry;

class PrintController : public Controller {
public:
    explicit PrintController(unsigned int productID);
    ~PrintController() override;
    PrintController(const PrintController&) = delete;
    PrintController& operator=(const PrintController&) = delete;

    int OnCommand(unsigned int commandID, void* data) override;
    // Enables the requests of the file list (Command::PrintFileList) and the preview (Command::PrintPreviewedFile); nothing else.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // Whether the object's guideline is the main control of a kind-3 spec of the work's spec class.
    virtual bool isSpecControlItem(IRoroz* object);

    unsigned int printMode() const { return m_nPrintMode; }
    bool isPreviewPrint() const { return m_bPreviewPrint; }
    Printer* printer() const { return m_pPrinter; }
    ThumbPrinter* thumbPrinter() const { return m_pThumbPrinter; }
    // The client edition's printers of one item and of the check report; null in the general edition.
    PrinterSingle* printerSingle() const { return m_pPrinterSingle; }
    VeskPrinter* veskPrinter() const { return m_pVeskPrinter; }
    // The client edition's check report (the general edition has none): appends one page entry of
    // `code` per started block of `perPage` elements named `kindTag` below the root, when an
    // element named `checkTag` is there; `pages` counts them.
    static void addMessagePages(XmlDOMDocument* document, const std::string& checkTag, const std::string& kindTag,
                                int perPage, const std::string& code, std::vector<ReportPageEntry>& entries,
                                unsigned int& pages);

    // The list rows that a page of the dialog's paper holds (tenths of a millimetre): 57 on
    // portrait A4, 37 on landscape; 0 without a paper.
    static unsigned int listRowsPerPage(unsigned int count, HGLOBAL devMode);
    static unsigned int pageCount(unsigned int items, unsigned int rows);

protected:
    bool printPage(void* data);
    bool printFileList(void* data);
    bool printPreviewedItem(void* data);
    bool endPrinting();
    bool previewClosed();
    bool previewPrint();

    bool printItems(CWnd* view, const std::vector<uint32_t>& selected, const std::vector<uint32_t>& all,
                    DWORD options, WORD range);
    bool printThumbnails(CWnd* view, const std::vector<uint32_t>& all);
    // The file list's rows: the general edition prints them as single items (printItems), the
    // client edition's list printer as a list (printList).
    bool printFileRows(CWnd* view, const std::vector<uint32_t>& selected, const std::vector<uint32_t>& all,
                       WORD range);
    // The check report of the inspection result file: the client edition's; the general edition
    // has none to print (false, not taken).
    bool printCheckResult(void* data);
    // The edition's dialog of the single-item print (printItems) and the printer that prints its
    // items: the general edition's printer, the client edition's printer of one item.
    std::unique_ptr<PrintDialogLayout> singleItemDialog(DWORD options, WORD range);
    INKRA_SINGLE_PRINTER* singleItemPrinter() const;

    bool installDialogPrinter(PrintDialogBase& dialog);
    bool restorePrinter();
    void announcePageCount(unsigned int pages);
    void startPrintJob(PrintDialogBase& dialog, CWnd* view);

    unsigned int m_nPrintMode = 0;
    Printer* m_pPrinter;
    ThumbPrinter* m_pThumbPrinter;
    HGLOBAL m_hSavedDevNames = nullptr;
    HGLOBAL m_hSavedDevMode = nullptr;
    bool m_bPreviewPrint = false;
    // The client edition's list printer over the chosen objects (the general edition has none).
    bool printList(CWnd* view, const std::vector<uint32_t>& selected, const std::vector<uint32_t>& all,
                   DWORD options, WORD range);

    PrinterSingle* m_pPrinterSingle = nullptr;
    VeskPrinter* m_pVeskPrinter = nullptr;
};
