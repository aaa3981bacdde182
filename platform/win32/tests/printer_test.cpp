// The recording printer: a document keeps each page's drawing calls, the DC reports a page of
// paper, and calls out of order or on a DC that is no printer's fail.
#include <testkit/testkit.h>

#include <win32/display.h>
#include <win32/printer.h>
#include <win32/window.h>
#include <win32/wingdi.h>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> texts(const std::vector<rz::rec::Entry>& page) {
    std::vector<std::string> seen;
    for (const rz::rec::Entry& entry : page) seen.push_back(entry.kind + ":" + entry.text);
    return seen;
}

TEST(RecordingPrinter, ADocumentKeepsEachPageItsOwnCalls) {
    rz::print::clearPrintedDocuments();
    HDC dc = rz::print::createPrinterDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    const SIZE page = rz::print::defaultPageSize();
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), page.cx);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), page.cy);
    EXPECT_GT(page.cy, page.cx) << "portrait";
    EXPECT_NEAR(GetDeviceCaps(dc, HORZSIZE), 210, 1) << "A4 in millimetres";

    EXPECT_EQ(StartPage(dc), SP_ERROR) << "no document yet";
    DOCINFO info;
    info.lpszDocName = "検査結果リスト";
    ASSERT_GT(StartDoc(dc, &info), 0);
    EXPECT_EQ(StartDoc(dc, &info), SP_ERROR) << "one document at a time";
    RECT box{10, 10, 200, 40};
    TextOut(dc, 0, 0, "before", 6);  // outside a page: not printed
    for (const char* text : {"1ページ", "2ページ"}) {
        ASSERT_GT(StartPage(dc), 0);
        EXPECT_EQ(StartPage(dc), SP_ERROR);
        DrawText(dc, text, -1, &box, DT_SINGLELINE);
        // the clip of a drawing call goes with it: the whole page stays drawable
        RECT clip{0, 0, 0, 0};
        GetClipBox(dc, &clip);
        EXPECT_EQ(clip.right, page.cx) << text;
        EXPECT_EQ(clip.bottom, page.cy) << text;
        ASSERT_GT(EndPage(dc), 0);
    }
    EXPECT_EQ(EndPage(dc), SP_ERROR) << "no page open";
    ASSERT_GT(EndDoc(dc), 0);
    EXPECT_EQ(EndDoc(dc), SP_ERROR);

    const std::vector<rz::print::Document> printed = rz::print::printedDocuments();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].name, "検査結果リスト");
    EXPECT_FALSE(printed[0].aborted);
    ASSERT_EQ(printed[0].pages.size(), 2u);
    EXPECT_EQ(texts(printed[0].pages[0]), std::vector<std::string>{"DrawText:1ページ"});
    EXPECT_EQ(texts(printed[0].pages[1]), std::vector<std::string>{"DrawText:2ページ"});
    EXPECT_EQ(printed[0].pages[1][0].rect.left, 10);

    // an aborted document is kept as such, with the pages it had
    ASSERT_GT(StartDoc(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    EXPECT_GT(AbortDoc(dc), 0);
    ASSERT_EQ(rz::print::printedDocuments().size(), 2u);
    EXPECT_TRUE(rz::print::printedDocuments()[1].aborted);
    EXPECT_TRUE(rz::print::printedDocuments()[1].pages.empty());
    DeleteDC(dc);

    HDC memory = CreateCompatibleDC(nullptr);
    EXPECT_EQ(StartDoc(memory, &info), SP_ERROR) << "no printer";
    EXPECT_EQ(GetDeviceCaps(memory, TECHNOLOGY), DT_RASDISPLAY);
    DeleteDC(memory);
    rz::print::clearPrintedDocuments();
    EXPECT_TRUE(rz::print::printedDocuments().empty());
}

}  // namespace
