// The single-item printer: one delivery object per job, one printed page per page of its file:
// the page image fitted above a caption block (file name, sticky note and attributes on page 1),
// red-pen markup over the image when asked, "n/m" at the foot. An object without an image prints
// its file-type icon; a management file with an HTML preview prints that page's headings and
// table, over as many pages as they need. The class is PrinterSingle in the client edition and Printer in the general
// edition, where the thumbnail printer derives from it.
#pragma once

#include <inkra/HtmlPage.h>
#include <inkra/InkraEdition.h>
#include <inkra/PrintItem.h>
#include <inkra/PrinterBase.h>

class CFont;

class INKRA_SINGLE_PRINTER : public PrinterBase {
public:
    INKRA_SINGLE_PRINTER();
    ~INKRA_SINGLE_PRINTER() override;

    // Fills the item from the object; an id that names no object, or an object without a file,
    // leaves it empty. BrumeException without an object manager.
    void addItem(unsigned int objectID);
    // Prints the page m_nCurPage of the item.
    bool action(CDC* dc, CPrintInfo* info);
    // The pages the item takes on the printer of `dc`: those of its HTML preview laid out, else
    // the pages of its file (m_nPages).
    int pageCountOn(CDC* dc);

    const PrintItem& item() const { return m_item; }

protected:
    CFont* getFont() { return m_pFont; }
    void createFont();
    std::string getDrawFile();
    std::string getRedFile();
    int getDeflatSize(int& nameHeight, int& pageHeight, int& attrHeight, int& fusenHeight);
    CRect drawImage(const std::string& file, int reserved);
    virtual CRect drawIcon(CRect& frame);
    CRect drawFileName(int top, int height);
    CRect drawFusen(int top, int height);
    CRect drawAttribute(int top, int height);
    void drawPageNum(int height);
    int textHeight(const std::string& text);
    // The file of the object itself or its owner file; null when there is none.
    IRoroz* fileOf(IRoroz* object);

    // The area above the caption block of the first page, where an HTML preview is laid out.
    CRect htmlBody();

    CFont* m_pFont = nullptr;
    PrintItem m_item;
    std::vector<inkra::HtmlBlock> m_htmlBlocks;  // the item's HTML preview (kind 2)
};
