// Print jobs from the request to the PDF: the single-item printer page by page, the client's list
// printer over two pages on portrait and landscape A4, thumbnails in a grid, the stored layout
// default, and the application's printer put back after every job.
#include "support/PrintJobs.h"

#include <inkra/InkraEdition.h>
#include <inkra/ThumbPrinter.h>

#include <tarrow/TarrowExtension.h>

#include <fennix/FennixException.h>
#include <garnox/RorozNumbers.h>

#include <win32/emfwriter.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <ctime>

namespace {

using inkra_test::PrintJobs;
using inkra_test::press;

// A page metafile of the conversion's own kind with one text on it.
void pageMetafile(const std::string& path, const std::string& text) {
    rz::EmfWriter writer(1000, 1400, 150.0);
    writer.font(-40, 0, 400, u"IPAGothic");
    writer.textColour(RGB(0, 0, 0));
    writer.text(100, 200, std::u16string(text.begin(), text.end()));
    ASSERT_TRUE(writer.save(path));
}

TEST_F(PrintJobs, AnItemPrintsEachPageOfItsFileAndPutsThePrinterBack) {
    IRoroz* drawing = file("D01.P21", "", 3);
    auto* real = getRole<RorozRealFile>(drawing, ROLE_REALFILE);
    const std::string meta = rz::join(folder, "D01.P21.EMF");
    const std::string red = rz::join(folder, "D01.RED.EMF");
    real->setMetaPath(meta);
    real->setRedPath(red);
    for (int page = 1; page <= 3; ++page) pageMetafile(meta + "(P" + std::to_string(page) + ")", "PAGE" + std::to_string(page));
    pageMetafile(red + "(P2)", "REDPEN");
    usePaper(DMPAPER_A4, DMORIENT_LANDSCAPE);

    CommandParameter parameter(COMMAND_TYPE{product, Command::PrintPreviewedFile, 0});
    parameter.setParameter("CWnd", new TParameter<CWnd*>(view));
    parameter.setParameter("RorozObjectID", new TParameter<unsigned int>(drawing->getID()));
    {
        inkra_test::DialogDriver driver([](HWND d) { press(d, IDOK); });
        EXPECT_EQ(request(Command::PrintPreviewedFile, parameter), 1);
        ASSERT_NE(driver.dialog, nullptr);
    }
    EXPECT_EQ(mainFrame->announced, std::vector<unsigned int>{3});
    const std::string pdf = lastPdf();
    ASSERT_FALSE(pdf.empty());
    ASSERT_EQ(pdfPages(pdf), 3);
    const std::string first = pdfText(pdf, 1), second = pdfText(pdf, 2), third = pdfText(pdf, 3);
    EXPECT_NE(first.find("PAGE1"), std::string::npos) << first;
    EXPECT_NE(first.find(utf8("[ファイル名]D01.P21")), std::string::npos) << first;
    EXPECT_NE(first.find("1/3"), std::string::npos) << first;
    EXPECT_NE(second.find("PAGE2"), std::string::npos) << second;
    EXPECT_NE(second.find("REDPEN"), std::string::npos) << "the red pen of page 2 on page 2";
    EXPECT_EQ(first.find("REDPEN"), std::string::npos) << first;
    EXPECT_NE(third.find("3/3"), std::string::npos) << third;
    EXPECT_EQ(appPrinter(), rz::print::kPdfPrinter);
    EXPECT_EQ(appOrientation(), DMORIENT_LANDSCAPE) << "the printer the application had";
    // page 1 puts the name on the left half beside the attributes; later pages centre it alone
    const auto documents = rz::print::printedDocuments();
    const auto& pages = documents.back().pages;
    ASSERT_EQ(pages.size(), 3u);
    const std::string name = "[ファイル名]D01.P21";
    for (size_t p = 0; p < 3; ++p) {
        const rz::rec::Entry* caption = nullptr;
        for (const rz::rec::Entry& e : pages[p])
            if (e.kind == "DrawText" && e.text == name && (e.flags & DT_CALCRECT) == 0) caption = &e;
        ASSERT_NE(caption, nullptr) << p;
        if (p == 0) {
            EXPECT_EQ(caption->flags, UINT(DT_SINGLELINE));
            EXPECT_LE(caption->rect.right, 7015 / 2);
        } else {
            EXPECT_EQ(caption->flags, UINT(DT_CENTER | DT_SINGLELINE)) << p;
            EXPECT_GT(caption->rect.right, 7015 / 2) << p;
        }
    }
}

TEST_F(PrintJobs, AnIdNamingNoObjectIsLoggedAndThePrinterComesBack) {
    usePaper(DMPAPER_A4, DMORIENT_LANDSCAPE);
    CommandParameter parameter(COMMAND_TYPE{product, Command::PrintPreviewedFile, 0});
    parameter.setParameter("CWnd", new TParameter<CWnd*>(view));
    parameter.setParameter("RorozObjectID", new TParameter<unsigned int>(987654));
    {
        inkra_test::DialogDriver driver([](HWND d) { press(d, IDOK); });
        EXPECT_EQ(request(Command::PrintPreviewedFile, parameter), 0);
    }
    EXPECT_TRUE(logged("ObjectIDが不正です。"));
    EXPECT_TRUE(rz::print::printedDocuments().empty());
    EXPECT_EQ(appOrientation(), DMORIENT_LANDSCAPE);
}

TEST_F(PrintJobs, ThumbnailsFillAGridOfTheChosenLayoutAndKeepItAsTheDefault) {
    std::vector<uint32_t> all;
    for (int i = 1; i <= 7; ++i) all.push_back(pictureFile("P000000" + std::to_string(i) + ".PNG")->getID());
    {
        inkra_test::DialogDriver driver([](HWND d) {
            inkra_test::chooseLayout(d, "横2×縦2");
            press(d, IDOK);
        });
        EXPECT_EQ(listRequest(2, all, {}), 1);
    }
    EXPECT_EQ(mainFrame->announced, std::vector<unsigned int>{2});
    EXPECT_EQ(controller->thumbPrinter()->cellCount(), 7u);
    const std::string pdf = lastPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(pdfPages(pdf), 2);
    const std::string first = pdfText(pdf, 1), second = pdfText(pdf, 2);
    EXPECT_NE(first.find("P0000004.PNG"), std::string::npos) << first;
    EXPECT_EQ(first.find("P0000005.PNG"), std::string::npos) << first;
    EXPECT_NE(second.find("P0000007.PNG"), std::string::npos) << second;
    EXPECT_NE(second.find("2/2"), std::string::npos) << second;
    // the chosen pattern is the portrait default now: its record last
    const std::string common = rz::test::readFile(commonPath);
    const size_t last = common.rfind("サムネール印刷設定デフォルト");
    ASSERT_NE(last, std::string::npos);
    EXPECT_NE(common.find("<条件>縦</条件><データ>2</データ><表示>2</表示>", last), std::string::npos) << utf8(common);
}

TEST_F(PrintJobs, ALayoutDefaultThatCannotBeStoredIsLoggedAndThePrintGoesOn) {
    // the common master read from a folder that is gone when the default is to be stored
    const std::string masters = rz::join(folder, "MASTER");
    ASSERT_TRUE(CreateDirectory(masters.c_str(), nullptr));
    const std::string common = rz::join(masters, "COMMON.XML");
    rz::test::writeFile(common, inkra_test::commonMasterText());
    auto* master = new IMaster(MASTER_TYPE{product, MASTER_COMMON});
    ASSERT_TRUE(master->load(common, true));
    ASSERT_TRUE(commonMasters->setMasterType(1, master));
    std::vector<uint32_t> all;
    for (int i = 1; i <= 3; ++i) all.push_back(pictureFile("P000000" + std::to_string(i) + ".PNG")->getID());
    ASSERT_TRUE(DeleteFile(common.c_str()));
    ASSERT_TRUE(RemoveDirectory(masters.c_str()));
    {
        inkra_test::DialogDriver driver([](HWND d) {
            inkra_test::chooseLayout(d, "横1×縦2");
            press(d, IDOK);
        });
        EXPECT_EQ(listRequest(2, all, {}), 1);
    }
    EXPECT_TRUE(logged("CommonMasterの保存に失敗しました｡"));
    EXPECT_EQ(GetFileAttributes(masters.c_str()), INVALID_FILE_ATTRIBUTES) << "nothing made in its place";
    EXPECT_EQ(rz::test::readFile(commonPath), inkra_test::commonMasterText()) << "nor in another";
    // printed in the layout chosen: three cells of two a page
    const std::string pdf = lastPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(pdfPages(pdf), 2);
    EXPECT_EQ(controller->thumbPrinter()->m_nColumns, 1);
    EXPECT_EQ(controller->thumbPrinter()->m_nRows, 2);
}

TEST_F(PrintJobs, OkWithTheDefaultLayoutLeavesTheCommonMasterAlone) {
    std::vector<uint32_t> all{pictureFile("P0000001.PNG")->getID()};
    const std::string before = rz::test::readFile(commonPath);
    std::string shown;
    {
        inkra_test::DialogDriver driver([&](HWND d) {
            char row[64] = {};
            HWND list = GetDlgItem(d, 1140);
            SendMessage(list, CB_GETLBTEXT, WPARAM(SendMessage(list, CB_GETCURSEL, 0, 0)), LPARAM(row));
            shown = row;
            press(d, IDOK);
        });
        EXPECT_EQ(listRequest(2, all, {}), 1);
    }
    EXPECT_EQ(shown, "横2×縦3") << "the portrait default";
    EXPECT_EQ(rz::test::readFile(commonPath), before);
    EXPECT_EQ(controller->thumbPrinter()->m_nColumns, 2);
    EXPECT_EQ(controller->thumbPrinter()->m_nRows, 3);
}

TEST_F(PrintJobs, WithoutAStoredDefaultNoLayoutIsChosenAndOkStaysOff) {
    rz::test::writeFile(commonPath, inkra_test::commonMasterText("9,9", "9,9"));
    ASSERT_TRUE(commonMasters->setMasterType(1, commonPath));
    std::vector<uint32_t> all{pictureFile("P0000001.PNG")->getID()};
    BOOL okEnabled = TRUE;
    {
        inkra_test::DialogDriver driver([&](HWND d) {
            okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK));
            press(d, IDOK);
            press(d, IDCANCEL);
        });
        EXPECT_EQ(listRequest(2, all, {}), 1);
    }
    EXPECT_FALSE(okEnabled);
    EXPECT_TRUE(rz::print::printedDocuments().empty());
}

#if !TARROW_CLIENT_EDITION
// The general edition prints a file list item by item: one dialog, then a job and a PDF for each
// file with its picture and its name line.
TEST_F(PrintJobs, AFileListIsAJobForEachFile) {
    std::vector<uint32_t> all;
    for (int i = 1; i <= 3; ++i) {
        picture("P000000" + std::to_string(i) + ".PNG", 320, 240);
        IRoroz* photo = file("P000000" + std::to_string(i) + ".PNG");
        getRole<RorozRealFile>(photo, ROLE_REALFILE)->setPreviewPath(rz::join(folder, photo->getName()));
        all.push_back(photo->getID());
    }
    usePaper(DMPAPER_A4, DMORIENT_PORTRAIT);
    {
        inkra_test::DialogDriver driver([](HWND d) { press(d, IDOK); });
        EXPECT_EQ(listRequest(1, all, {}), 1);
        EXPECT_NE(driver.dialog, nullptr);
    }
    EXPECT_EQ(mainFrame->announced, (std::vector<unsigned int>{1, 1, 1}));
    const auto documents = rz::print::printedDocuments();
    ASSERT_EQ(documents.size(), 3u);
    for (size_t i = 0; i < documents.size(); ++i) {
        const std::string& pdf = documents[i].output;
        ASSERT_EQ(pdfPages(pdf), 1) << pdf;
        const std::string text = pdfText(pdf, 1);
        EXPECT_NE(text.find(utf8("[ファイル名]P000000" + std::to_string(i + 1) + ".PNG")), std::string::npos) << text;
        EXPECT_NE(text.find("1/1"), std::string::npos) << text;
        // the picture across the page's middle (A4 portrait: 595 x 842 points)
        EXPECT_EQ(pdfPixel(pdf, 1, 297, 350), 0x285AA0u) << pdf;
    }
    EXPECT_EQ(appPrinter(), rz::print::kPdfPrinter);
}

#endif

#if TARROW_CLIENT_EDITION
TEST_F(PrintJobs, TheListOfFiftyEightObjectsTakesTwoPagesOnEitherPaper) {
    std::vector<uint32_t> all;
    for (int i = 1; i <= 58; ++i) all.push_back(record("記録" + std::to_string(i), std::to_string(i), "2")->getID());
    struct Case {
        int orientation;
        const char* secondStarts;
    } cases[] = {
        // the announced count takes 57 and 37 rows a page; the frame on the 600 dpi page holds 57
        // and 38 data rows, and decides where page 2 starts
        {DMORIENT_PORTRAIT, "58"},
        {DMORIENT_LANDSCAPE, "39"},
    };
    for (const Case& c : cases) {
        mainFrame->announced.clear();
        rz::print::clearPrintedDocuments();
        usePaper(DMPAPER_A4, c.orientation);
        {
            inkra_test::DialogDriver driver([](HWND d) { press(d, IDOK); });
            EXPECT_EQ(listRequest(1, all, {}), 1);
        }
        EXPECT_EQ(mainFrame->announced, std::vector<unsigned int>{2}) << c.orientation;
        const std::string pdf = lastPdf();
        ASSERT_EQ(pdfPages(pdf), 2) << c.orientation;
        const std::string first = pdfText(pdf, 1), second = pdfText(pdf, 2);
        EXPECT_NE(first.find("No"), std::string::npos) << first;
        EXPECT_NE(first.find("1/2"), std::string::npos) << first;
        EXPECT_NE(second.find("2/2"), std::string::npos) << second;
        // the first data row of page 2 carries its number in the whole list
        const size_t no = second.find("No");
        ASSERT_NE(no, std::string::npos) << second;
        const size_t next = second.find_first_of("0123456789", no);
        EXPECT_EQ(second.substr(next, 2), c.secondStarts) << second;
        EXPECT_EQ(appOrientation(), c.orientation);
    }
}
#endif

}  // namespace

namespace {

using inkra_test::PrintJobs;
using inkra_test::press;

TEST_F(PrintJobs, APreviewKeepsTheDialogsPrinterUntilItEnds) {
    IRoroz* photo = pictureFile("P0000001.PNG");
    struct Case {
        const char* name;
        std::vector<unsigned int> after;
        bool restored;
    } cases[] = {
        {"closed", {0xE300}, true},
        {"printed from the preview", {0xE304, Command::PrintEnded}, true},
        {"still open", {}, false},
    };
    for (const Case& c : cases) {
        usePaper(DMPAPER_A4, DMORIENT_PORTRAIT);
        CommandParameter parameter(COMMAND_TYPE{product, Command::PrintPreviewedFile, 0});
        parameter.setParameter("CWnd", new TParameter<CWnd*>(view));
        parameter.setParameter("RorozObjectID", new TParameter<unsigned int>(photo->getID()));
        {
            inkra_test::DialogDriver driver([](HWND d) {
                inkra_test::turnPaper(d, DMORIENT_LANDSCAPE);
                press(d, 1026);
            });
            EXPECT_EQ(request(Command::PrintPreviewedFile, parameter), 1) << c.name;
        }
        EXPECT_EQ(appOrientation(), DMORIENT_LANDSCAPE) << c.name << ": the preview's printer";
        TarrowExtension::m_eFrameMode = TarrowExtension::FRAME_PRINT_PREVIEW;
        for (unsigned int command : c.after) {
            CommandParameter none(COMMAND_TYPE{product, command, 0});
            request(command, none);
        }
        EXPECT_EQ(appOrientation(), c.restored ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE) << c.name;
        EXPECT_EQ(TarrowExtension::m_eFrameMode,
                  c.restored ? TarrowExtension::FRAME_NORMAL : TarrowExtension::FRAME_PRINT_PREVIEW)
            << c.name;
        EXPECT_FALSE(controller->isPreviewPrint()) << c.name;
        // a direct print's end changes nothing
        TarrowExtension::m_eFrameMode = TarrowExtension::FRAME_NORMAL;
        CommandParameter end(COMMAND_TYPE{product, Command::PrintEnded, 0});
        EXPECT_EQ(request(Command::PrintEnded, end), 1);
        CommandParameter close(COMMAND_TYPE{product, 0xE300, 0});
        EXPECT_EQ(request(0xE300, close), 0) << "the preview closes itself after";
    }
}

TEST_F(PrintJobs, ARequestWithoutItsParametersReachesTheCaller) {
    CommandParameter empty(COMMAND_TYPE{product, Command::PrintPreviewedFile, 0});
    EXPECT_THROW(request(Command::PrintPreviewedFile, empty), FennixException);
    CommandParameter kind(COMMAND_TYPE{product, Command::PrintFileList, 0});
    const std::vector<uint32_t> none;
    kind.setParameter("GeneralUint", new TParameter<unsigned int>(3));
    kind.setParameter("ObjectIDList", new TParameter<const std::vector<uint32_t>*>(&none));
    kind.setParameter("ObjectIDList", new TParameter<const std::vector<uint32_t>*>(&none));
    kind.setParameter("CWnd", new TParameter<CWnd*>(view));
    EXPECT_EQ(request(Command::PrintFileList, kind), 0) << "neither the list nor the thumbnails";
    // lint-ids: specified data (a number no print command has)
    CommandParameter other(COMMAND_TYPE{product, 0xA0FF, 0});
    EXPECT_EQ(request(0xA0FF, other), 0);
}

TEST(PrintControllerCounts, RowsAndPagesOfTheList) {
    struct Case {
        int paper, orientation;
        unsigned int items, rows, pages;
    } cases[] = {
        {DMPAPER_A4, DMORIENT_PORTRAIT, 58, 57, 2},
        {DMPAPER_A4, DMORIENT_LANDSCAPE, 58, 37, 2},
        {DMPAPER_A4, DMORIENT_PORTRAIT, 0, 0, 0},
    };
    for (const Case& c : cases) {
        HGLOBAL mode = rz::print::makeDevMode(rz::print::kPdfPrinter, c.paper, c.orientation);
        EXPECT_EQ(PrintController::listRowsPerPage(c.items, mode), c.rows);
        EXPECT_EQ(PrintController::pageCount(c.items, c.rows), c.pages);
        GlobalFree(mode);
    }
    EXPECT_EQ(PrintController::pageCount(7, 6), 2u);
}

}  // namespace

#include <tarrow/IconOperator.h>

#include <garnox/RorozMedia.h>

namespace {

using inkra_test::PrintJobs;
using inkra_test::press;
using tarrow_test::kFile;

// The first text drawn as it is (not measured) on the page.
const rz::rec::Entry* textEntry(const std::vector<rz::rec::Entry>& page, const std::string& text) {
    for (const rz::rec::Entry& e : page)
        if (e.kind == "DrawText" && e.text == text && (e.flags & DT_CALCRECT) == 0) return &e;
    return nullptr;
}

TEST_F(PrintJobs, APaperObjectAMissingFileAndAnUnreadablePagePrintTheirIcons) {
    IRoroz* paper = make(kFile, ROLE_PAPERFILE, "紙.PDF");
    IRoroz* missing = file("NONE.JPG", rz::join(folder, "NONE.JPG"));
    // a drawing whose converted page is there but is no metafile
    IRoroz* unreadable = file("BROKEN.P21");
    rz::test::writeFile(rz::join(folder, "BROKEN.P21"), "drawing");
    const std::string meta = rz::join(folder, "BROKEN.P21.EMF");
    getRole<RorozRealFile>(unreadable, ROLE_REALFILE)->setMetaPath(meta);
    rz::test::writeFile(meta + "(P1)", "no metafile here");
    for (IRoroz* object : {paper, missing, unreadable}) {
        rz::print::clearPrintedDocuments();
        mainFrame->announced.clear();
        CommandParameter parameter(COMMAND_TYPE{product, Command::PrintPreviewedFile, 0});
        parameter.setParameter("CWnd", new TParameter<CWnd*>(view));
        parameter.setParameter("RorozObjectID", new TParameter<unsigned int>(object->getID()));
        {
            inkra_test::DialogDriver driver([](HWND d) { press(d, IDOK); });
            EXPECT_EQ(request(Command::PrintPreviewedFile, parameter), 1);
        }
        EXPECT_EQ(mainFrame->announced, std::vector<unsigned int>{1});
        const auto documents = rz::print::printedDocuments();
        ASSERT_EQ(documents.size(), 1u);
        ASSERT_EQ(documents[0].pages.size(), 1u);
        const std::vector<rz::rec::Entry>& page = documents[0].pages[0];
        const rz::rec::Entry* number = textEntry(page, "1/1");
        ASSERT_NE(number, nullptr) << rz::rec::dump(page);
        EXPECT_EQ(number->flags, UINT(DT_CENTER | DT_SINGLELINE));
        EXPECT_NE(textEntry(page, "[ファイル名]" + object->getName()), nullptr) << rz::rec::dump(page);
        // the icon: 300/600 inch at 600 dpi, centred over the captions
        const rz::rec::Entry* icon = nullptr;
        for (const rz::rec::Entry& e : page)
            if (e.kind == "DrawIcon") icon = &e;
        ASSERT_NE(icon, nullptr) << object->getName() << "\n" << rz::rec::dump(page);
        EXPECT_EQ(icon->rect.right - icon->rect.left, 300);
        EXPECT_EQ(icon->rect.bottom - icon->rect.top, 300);
        EXPECT_NEAR((icon->rect.left + icon->rect.right) / 2, 4960 / 2, 1);
    }
    EXPECT_EQ(controller->OnCommand(0, nullptr), 0);
}

#if !TARROW_CLIENT_EDITION
// A listed file that has no page to show (its picture could not be converted) is still a job of
// one page: its icon and its lines, never an empty document.
TEST_F(PrintJobs, AListedFileWithoutPagesPrintsOnePage) {
    IRoroz* photo = file("IMG_0002.JPG");
    getRole<RorozRealFile>(photo, ROLE_REALFILE)->setMaxPage(0);
    usePaper(DMPAPER_A4, DMORIENT_PORTRAIT);
    {
        inkra_test::DialogDriver driver([](HWND d) { press(d, IDOK); });
        EXPECT_EQ(listRequest(1, {photo->getID()}, {}), 1);
    }
    EXPECT_EQ(mainFrame->announced, std::vector<unsigned int>{1});
    const auto documents = rz::print::printedDocuments();
    ASSERT_EQ(documents.size(), 1u);
    ASSERT_EQ(documents[0].pages.size(), 1u);
    const std::vector<rz::rec::Entry>& page = documents[0].pages[0];
    EXPECT_NE(textEntry(page, "[ファイル名]IMG_0002.JPG"), nullptr) << rz::rec::dump(page);
    EXPECT_NE(textEntry(page, "1/1"), nullptr) << rz::rec::dump(page);
    EXPECT_TRUE(std::any_of(page.begin(), page.end(), [](const rz::rec::Entry& e) { return e.kind == "DrawIcon"; }))
        << rz::rec::dump(page);
}
#endif

#if TARROW_CLIENT_EDITION
TEST_F(PrintJobs, TheListIsARuledTableWithDateHeadingAndPageNumber) {
    std::vector<uint32_t> all;
    for (int i = 1; i <= 3; ++i) all.push_back(record("記録" + std::to_string(i), std::to_string(i), "2")->getID());
    {
        inkra_test::DialogDriver driver([](HWND d) { press(d, IDOK); });
        EXPECT_EQ(listRequest(1, all, {}), 1);
    }
    const auto documents = rz::print::printedDocuments();
    ASSERT_EQ(documents.size(), 1u);
    const std::vector<rz::rec::Entry>& page = documents[0].pages.at(0);
    const rz::rec::Entry* no = textEntry(page, "No");
    ASSERT_NE(no, nullptr) << rz::rec::dump(page);
    EXPECT_EQ(no->rect.right - no->rect.left, 236) << "10 mm at 600 dpi";
    EXPECT_EQ(no->rect.bottom - no->rect.top, 106) << "4.5 mm";
    const rz::rec::Entry* first = textEntry(page, "1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rect.top, no->rect.bottom) << "the first row under the title";
    ASSERT_NE(textEntry(page, "ファイル名"), nullptr) << "no label element: the default title";
    ASSERT_NE(textEntry(page, "記録2"), nullptr);
    ASSERT_NE(textEntry(page, "：") , nullptr) << "no index record: the heading's colon alone";
    const rz::rec::Entry* number = textEntry(page, "1/1");
    ASSERT_NE(number, nullptr);
    EXPECT_GT(number->rect.top, first->rect.bottom);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::snprintf(date, sizeof date, "%d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const rz::rec::Entry* dated = textEntry(page, date);
    ASSERT_NE(dated, nullptr) << rz::rec::dump(page);
    EXPECT_EQ(dated->flags, UINT(DT_RIGHT | DT_SINGLELINE));
    EXPECT_LT(dated->rect.bottom, no->rect.top) << "above the table";
}

TEST_F(PrintJobs, AThumbnailWhoseMediumIsMissingAsksForIt) {
    IRoroz* absent = make(kFile, ROLE_REALFILE | ROLE_MEDIA, "P0000009.JPG");
    getRole<RorozRealFile>(absent, ROLE_REALFILE)->setOnlyPath(rz::join(folder, "P0000009.JPG"));
    getRole<RorozMedia>(absent, ROLE_MEDIA)->setMediaNum(2);
    std::vector<uint32_t> all{pictureFile("P0000001.PNG")->getID(), absent->getID()};
    struct Case {
        int answer;
        size_t cells, documents;
    } cases[] = {{IDABORT, 1, 0}, {IDIGNORE, 2, 1}};
    for (const Case& c : cases) {
        rz::print::clearPrintedDocuments();
        controller->thumbPrinter()->clearItems();
        usePaper(DMPAPER_A4, DMORIENT_LANDSCAPE);
        std::vector<std::string> asked;
        rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
            asked.push_back(call.text);
            return c.answer;
        });
        {
            inkra_test::DialogDriver driver([](HWND d) {
                inkra_test::chooseLayout(d, "横2×縦1");
                press(d, IDOK);
            });
            EXPECT_EQ(listRequest(2, all, {}), 1);
        }
        rz::setMessageBoxScript(nullptr);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].rfind("[2]枚目のディスクを挿入してください。\n【対象ファイル】", 0), 0u) << asked[0];
        EXPECT_EQ(controller->thumbPrinter()->cellCount(), c.cells);
        EXPECT_EQ(rz::print::printedDocuments().size(), c.documents);
        EXPECT_EQ(appOrientation(), DMORIENT_LANDSCAPE) << "the printer put back";
        if (c.answer == IDIGNORE) {
            EXPECT_EQ(controller->thumbPrinter()->cells().back()->m_hIcon,
                      IconOperator().getHicon(std::string("NOFILE")));
        }
    }
}
#endif

}  // namespace

#include <tarrow/PreviewPanes.h>

namespace {

using inkra_test::PrintJobs;

// A preview whose red pen was changed and not saved.
class UnsavedPreview : public Preview {
public:
    UnsavedPreview() { m_modify = true; }
};

TEST_F(PrintJobs, UnsavedRedPenIsToldBeforeThePreviewedItemPrints) {
    IRoroz* photo = pictureFile("P0000001.PNG");
    UnsavedPreview preview;
    std::vector<std::string> told;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        told.push_back(call.text);
        return IDOK;
    });
    CommandParameter parameter(COMMAND_TYPE{product, Command::PrintPreviewedFile, 0});
    parameter.setParameter("CWnd", new TParameter<CWnd*>(&preview));
    parameter.setParameter("RorozObjectID", new TParameter<unsigned int>(photo->getID()));
    bool asked = false;
    {
        inkra_test::DialogDriver driver([&](HWND d) {
            asked = true;
            inkra_test::press(d, IDCANCEL);
        });
        EXPECT_EQ(request(Command::PrintPreviewedFile, parameter), 1);
    }
    rz::setMessageBoxScript(nullptr);
    EXPECT_EQ(told, std::vector<std::string>{
                        "｢朱書き保存｣が行なわれていないため、保存前の朱書き部分は印刷に反映されません。"});
    EXPECT_TRUE(asked) << "then the print dialog as usual";
}

}  // namespace
