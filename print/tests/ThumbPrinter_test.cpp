// The thumbnail printer's cells and layouts: one cell per related file in the relation layout, the
// framed rows with their attribute tables for one column of two or three rows, the list layout for
// one column of more, and the grid's dotted separators of the full pattern on a last page.
#include "support/PrintFixture.h"

#include <inkra/ThumbPrinter.h>

#include <mfc/afx.h>

#include <win32/printer.h>

#include <gtest/gtest.h>

namespace {

using namespace tarrow_test;

class ThumbRun : public ThumbPrinter {
public:
    using ThumbPrinter::getStartItem;
};

class ThumbPrinterTest : public inkra_test::PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        ASSERT_TRUE(rz::print::setPdfFolder(rz::test::makeTempDir("pdf")));
        rz::print::clearPrintedDocuments();
    }
    // Prints every page of the printer's cells on the PDF printer; the recorded pages.
    std::vector<std::vector<rz::rec::Entry>> print(ThumbRun& printer) {
        const unsigned int perPage = unsigned(printer.m_nColumns * printer.m_nRows);
        const unsigned int pages = unsigned((printer.cellCount() + perPage - 1) / perPage);
        HDC hdc = CreateDC(nullptr, rz::print::kPdfPrinter, nullptr, nullptr);
        CDC dc;
        dc.Attach(hdc);
        DOCINFO info;
        info.lpszDocName = "thumbnails";
        StartDoc(hdc, &info);
        CPrintInfo page;
        page.SetMaxPage(pages);
        for (unsigned int p = 1; p <= pages; ++p) {
            StartPage(hdc);
            page.m_nCurPage = p;
            page.m_rectDraw = CRect(0, 0, GetDeviceCaps(hdc, HORZRES), GetDeviceCaps(hdc, VERTRES));
            printer.action(&dc, &page);
            EndPage(hdc);
        }
        EndDoc(hdc);
        dc.Detach();
        DeleteDC(hdc);
        const auto documents = rz::print::printedDocuments();
        return documents.empty() ? std::vector<std::vector<rz::rec::Entry>>() : documents.back().pages;
    }
    static int count(const std::vector<rz::rec::Entry>& page, const std::string& kind, UINT flags = 0) {
        int n = 0;
        for (const rz::rec::Entry& e : page)
            if (e.kind == kind && (flags == 0 || e.flags == flags)) ++n;
        return n;
    }
    IRoroz* picture(const std::string& name) { return file(name, rz::join(folder, name)); }
};

TEST_F(ThumbPrinterTest, RelatedFilesGiveACellEachInTheRelationLayout) {
    IRoroz* owner = record("記録", "1", "2");
    IRoroz* first = picture("A.JPG");
    IRoroz* notAFile = make(kSubRecord, ROLE_RELATE, "副");
    IRoroz* third = picture("C.JPG");
    relate(owner, first);
    relate(owner, notAFile);
    relate(owner, third);
    // the record prints through its own file
    relate(owner, picture("OWN.JPG"));
    ThumbRun printer;
    printer.m_bRelationLayout = true;
    printer.m_nColumns = 1;
    printer.m_nRows = 3;
    EXPECT_TRUE(printer.addItem(owner->getID()));
    ASSERT_EQ(printer.cellCount(), 3u) << "A, C and OWN; the sub-record adds none";
    EXPECT_TRUE(printer.cells()[0]->m_bOwnMainImage);
    EXPECT_FALSE(printer.cells()[1]->m_bOwnMainImage) << "a copy shows the object's picture";
    EXPECT_EQ(printer.cells()[1]->m_strSubPreviewPath, getRole<RorozRealFile>(third, ROLE_REALFILE)->getPreviewPath());

    IRoroz* lone = make(kRecord, ROLE_XMLDATA, "関連なし");
    EXPECT_TRUE(printer.addItem(lone->getID()));
    EXPECT_EQ(printer.cellCount(), 3u) << "no file of its own: nothing to print";
    EXPECT_TRUE(printer.addItem(987654)) << "an id that names nothing adds nothing";
    EXPECT_EQ(printer.cellCount(), 3u);
}

TEST_F(ThumbPrinterTest, OneColumnIsFramedForTwoOrThreeRowsAndAListBeyond) {
    std::vector<IRoroz*> files;
    for (const char* name : {"A.JPG", "B.JPG", "C.JPG"}) files.push_back(picture(name));
    struct Case {
        int rows;
        bool relation;
        bool framed;
    } cases[] = {{3, true, true}, {4, true, false}, {3, false, false}};
    for (const Case& c : cases) {
        ThumbRun printer;
        printer.m_bRelationLayout = c.relation;
        printer.m_nColumns = 1;
        printer.m_nRows = c.rows;
        printer.setAttrState(true);
        for (IRoroz* f : files) printer.addItem(f->getID());
        const auto pages = print(printer);
        ASSERT_EQ(pages.size(), 1u) << c.rows;
        // the list draws each cell's text beside its picture; the framed rows draw no caption
        const int lists = count(pages[0], "DrawText", DT_WORDBREAK);
        if (c.framed) {
            EXPECT_EQ(lists, 0) << rz::rec::dump(pages[0]);
            EXPECT_EQ(count(pages[0], "LineTo"), 4 + 2) << "the frame and the lines between its rows";
        } else {
            EXPECT_EQ(lists, 3) << c.rows << " " << c.relation;
        }
    }
}

TEST_F(ThumbPrinterTest, SevenCellsInATwoByTwoGridTakeTwoPages) {
    ThumbRun printer;
    printer.m_nColumns = 2;
    printer.m_nRows = 2;
    for (int i = 0; i < 7; ++i) printer.addItem(picture("P" + std::to_string(i) + ".JPG")->getID());
    EXPECT_EQ(printer.getStartItem(2), 4u);
    const auto pages = print(printer);
    ASSERT_EQ(pages.size(), 2u);
    const auto names = [](const std::vector<rz::rec::Entry>& page) {
        int n = 0;
        for (const rz::rec::Entry& e : page)
            if (e.kind == "DrawText" && e.text.rfind("[ファイル名]", 0) == 0 && (e.flags & DT_CALCRECT) == 0) ++n;
        return n;
    };
    EXPECT_EQ(names(pages[0]), 4);
    EXPECT_EQ(names(pages[1]), 3);
    bool numbered = false;
    for (const rz::rec::Entry& e : pages[1]) numbered = numbered || e.text == "2/2";
    EXPECT_TRUE(numbered);
    // one dotted line between the rows and one between the columns, on the last page as well
    EXPECT_EQ(count(pages[0], "LineTo"), 2);
    EXPECT_EQ(count(pages[1], "LineTo"), 2);
}

// A converted page that cannot be read: its cell shows the file icon and keeps its name, the
// other cells are drawn as ever.
TEST_F(ThumbPrinterTest, AnUnreadablePageKeepsItsCellWithTheIconAndTheName) {
    ThumbRun printer;
    printer.m_nColumns = 2;
    printer.m_nRows = 2;
    IRoroz* broken = file("BROKEN.P21");
    const std::string meta = rz::join(folder, "BROKEN.P21.EMF");
    getRole<RorozRealFile>(broken, ROLE_REALFILE)->setMetaPath(meta);
    rz::test::writeFile(meta + "(P1)", "no metafile here");
    printer.addItem(picture("P0.JPG")->getID());
    printer.addItem(broken->getID());
    const auto pages = print(printer);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(count(pages[0], "DrawIcon"), 2) << "the missing picture's and the unreadable page's";
    bool named = false;
    for (const rz::rec::Entry& e : pages[0])
        named = named || (e.kind == "DrawText" && e.text == "[ファイル名]BROKEN.P21" && (e.flags & DT_CALCRECT) == 0);
    EXPECT_TRUE(named) << rz::rec::dump(pages[0]);
}

}  // namespace
