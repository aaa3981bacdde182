// The thumbnail printer: delivery objects as pictures, several to a page, in a grid of captioned
// cells, a one-column list with the text beside each picture, or, for objects with related files,
// a framed page of two or three rows with the object's picture, its attribute table and the
// related file's picture. It derives from the edition's Printer: the client's list printer, the
// general edition's single-item printer.
#pragma once

#include <inkra/InkraEdition.h>
#if TARROW_CLIENT_EDITION
#include <inkra/ListPrinter.h>
#else
#include <inkra/PrinterSingle.h>
#endif

#include <string>
#include <vector>

class IRoroz;
class RorozRealFile;

class ThumbPrinter : public Printer {
public:
    ThumbPrinter();
    ~ThumbPrinter() override;

    void clearItems();
    // Appends the cells of one object. The client edition asks for a medium whose file is missing
    // and answers false when the user aborts; an id that names no object adds nothing.
    // BrumeException without an object manager.
    bool addItem(unsigned int objectID);
    unsigned int getStartItem(unsigned int page);
    bool isRelationLayout(IRoroz* object) const { return m_bRelationLayout; }
    // Prints the page m_nCurPage.
    bool action(CDC* dc, CPrintInfo* info);

    size_t cellCount() const { return m_vecCells.size(); }
    const std::vector<PrintItem*>& cells() const { return m_vecCells; }

    int m_nColumns = 0;
    int m_nRows = 0;
    bool m_bRelationLayout = false;

protected:
    void drawGrid();
    void drawColumn();
    void drawList();
    void drawRelation();
    void drawSeparators(const CRect& box, int cellWidth, int cellHeight, bool list);
    void drawCellPageNum(int height);
    // The real file of the object: itself, else its owner file.
    IRoroz* realFileOf(IRoroz* object);
    // The image a cell of the object's file shows: the general edition's the file's preview; the
    // client's the file on the medium itself, asked for when missing (false: the user aborted).
    bool imageOf(IRoroz* object, RorozRealFile& file, std::string& path);
    // The client edition's (imageOf): waits for the medium that holds a missing file; false when
    // the user aborts.
    bool askForFile(IRoroz* object, const std::string& path);

    std::vector<PrintItem*> m_vecCells;
    int m_nRowHeight = 0;
    CRect m_rectRow, m_rectImage, m_rectSubImage, m_rectAttrTable;
    CRect m_rectFrame;
    bool m_bFramed = false;
};
