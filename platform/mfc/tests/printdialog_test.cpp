// The print dialog: it starts from the application's printer (copies of its blocks), lists the
// printers, carries paper and orientation over to another printer, lets a printer's properties
// change its device mode, and on OK fills the range and pages, refusing pages outside the job.
#include <mfc/afx.h>
#include <testkit/testkit.h>

#include <win32/combobox.h>
#include <win32/printer.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the print dialog when it starts; nested dialogs (the folder browser) are cancelled.
class Driver {
public:
    explicit Driver(std::function<void(HWND)> steps) {
        rz::setModalHook([this, steps](const rz::ModalEvent& e) {
            if (e.kind != rz::ModalKind::Dialog || e.phase != rz::ModalPhase::Started) return;
            if (dialog_ == nullptr) {
                dialog_ = e.window;
                steps(e.window);
            } else {
                ++nested;
                EndDialog(e.window, IDCANCEL);
            }
        });
    }
    ~Driver() { rz::setModalHook(nullptr); }
    int nested = 0;

private:
    HWND dialog_ = nullptr;
};

std::vector<std::string> listed(HWND dialog) {
    HWND list = GetDlgItem(dialog, RZ_PD_PRINTER);
    std::vector<std::string> rows;
    const int n = int(SendMessage(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char row[256] = {};
        SendMessage(list, CB_GETLBTEXT, WPARAM(i), LPARAM(row));
        rows.push_back(row);
    }
    return rows;
}

void choosePrinter(HWND dialog, const std::string& name) {
    HWND list = GetDlgItem(dialog, RZ_PD_PRINTER);
    const LRESULT row = SendMessage(list, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(name.c_str()));
    ASSERT_GE(row, 0) << name;
    SendMessage(list, CB_SETCURSEL, WPARAM(row), 0);
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(RZ_PD_PRINTER, CBN_SELCHANGE), LPARAM(list));
}

void press(HWND dialog, int id) {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

void freeBlocks(PRINTDLG& pd) {
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    pd.hDevNames = pd.hDevMode = nullptr;
}

class PrintDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rz::print::addIppPrinter(kOther, "ipp://127.0.0.1:9/ipp/print"));
        app_.SelectPrinter(rz::print::makeDevNames(rz::print::kPdfPrinter),
                           rz::print::makeDevMode(rz::print::kPdfPrinter, DMPAPER_A4, DMORIENT_LANDSCAPE));
    }
    void TearDown() override {
        rz::print::removeIppPrinters();
        rz::print::setPrinterPropertiesScript(nullptr);
        rz::setMessageBoxScript(nullptr);
    }
    const std::string kOther = "検証用プリンタ";
    CWinApp app_{"printing"};
};

TEST_F(PrintDialog, StartsFromTheApplicationsPrinterAndListsThePrinters) {
    CPrintDialog dialog(FALSE);
    std::vector<std::string> rows;
    BOOL selectionEnabled = TRUE, pagesEnabled = TRUE;
    UINT all = 0;
    {
        Driver driver([&](HWND d) {
            rows = listed(d);
            all = IsDlgButtonChecked(d, RZ_PD_ALL);
            selectionEnabled = IsWindowEnabled(GetDlgItem(d, RZ_PD_SELECTION));
            pagesEnabled = IsWindowEnabled(GetDlgItem(d, RZ_PD_PAGES));
            press(d, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], rz::print::kPdfPrinter);
    EXPECT_NE(std::find(rows.begin(), rows.end(), kOther), rows.end());
    EXPECT_EQ(all, UINT(BST_CHECKED));
    EXPECT_FALSE(selectionEnabled) << "PD_NOSELECTION";
    EXPECT_FALSE(pagesEnabled) << "PD_NOPAGENUMS";
    EXPECT_TRUE(dialog.PrintAll());
    EXPECT_EQ(dialog.GetDeviceName(), CString(rz::print::kPdfPrinter));
    EXPECT_NE(dialog.m_pd.hDevNames, app_.m_hDevNames) << "a copy of its own";
    EXPECT_NE(dialog.m_pd.hDevMode, app_.m_hDevMode);
    LPDEVMODE mode = dialog.GetDevMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->dmOrientation, DMORIENT_LANDSCAPE);
    GlobalUnlock(dialog.m_pd.hDevMode);
    freeBlocks(dialog.m_pd);

    CPrintDialog cancelled(FALSE);
    {
        Driver driver([](HWND d) { press(d, IDCANCEL); });
        EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    }
    freeBlocks(cancelled.m_pd);
}

TEST_F(PrintDialog, AnotherPrinterKeepsThePaperAndItsPropertiesChangeIt) {
    CPrintDialog dialog(FALSE);
    std::vector<std::string> asked;
    rz::print::setPrinterPropertiesScript([&](const std::string& printer, DEVMODEA& mode) {
        asked.push_back(printer);
        mode.dmPaperSize = DMPAPER_A3;
        mode.dmOrientation = DMORIENT_PORTRAIT;
        return true;
    });
    int nested = 0;
    {
        Driver driver([&](HWND d) {
            press(d, RZ_PD_PROPERTIES);  // the PDF printer: its folder is asked for
            choosePrinter(d, kOther);
            LPDEVMODE carried = reinterpret_cast<LPDEVMODE>(GlobalLock(dialog.m_pd.hDevMode));
            EXPECT_EQ(carried->dmOrientation, DMORIENT_LANDSCAPE) << "carried over";
            GlobalUnlock(dialog.m_pd.hDevMode);
            press(d, RZ_PD_PROPERTIES);
            press(d, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        nested = driver.nested;
    }
    EXPECT_EQ(nested, 1) << "the folder browser of the PDF printer";
    EXPECT_EQ(asked, std::vector<std::string>{kOther});
    EXPECT_EQ(dialog.GetDeviceName(), CString(kOther.c_str()));
    LPDEVMODE mode = dialog.GetDevMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->dmPaperSize, DMPAPER_A3);
    EXPECT_EQ(mode->dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(mode->dmPaperWidth, 2970);
    GlobalUnlock(dialog.m_pd.hDevMode);
    HDC dc = dialog.CreatePrinterDC();
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 7015) << "A3 portrait";
    DeleteDC(dc);
    freeBlocks(dialog.m_pd);
}

TEST_F(PrintDialog, PagesOutsideTheJobAreRefusedOnOk) {
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    struct Case {
        const char* from;
        const char* to;
        bool accepted;
    };
    const Case cases[] = {{"2", "3", true},  {"1", "5", true}, {"4", "9", false},
                          {"3", "2", false}, {"", "2", false}, {"0", "2", false}};
    for (const Case& c : cases) {
        boxes.clear();
        CPrintDialog dialog(FALSE, PD_PAGENUMS | PD_USEDEVMODECOPIES);
        dialog.m_pd.nMinPage = 1;
        dialog.m_pd.nMaxPage = 5;
        bool stayed = false;
        {
            Driver driver([&](HWND d) {
                SetDlgItemText(d, RZ_PD_FROM, c.from);
                SetDlgItemText(d, RZ_PD_TO, c.to);
                SetDlgItemText(d, RZ_PD_COPIES, "2");
                press(d, IDOK);
                stayed = IsWindow(d) && !boxes.empty();
                if (stayed) press(d, IDCANCEL);
            });
            EXPECT_EQ(dialog.DoModal(), c.accepted ? IDOK : IDCANCEL) << c.from << "-" << c.to;
        }
        EXPECT_EQ(stayed, !c.accepted) << c.from << "-" << c.to;
        if (c.accepted) {
            EXPECT_TRUE(dialog.PrintRange());
            EXPECT_EQ(dialog.GetFromPage(), atoi(c.from));
            EXPECT_EQ(dialog.GetToPage(), atoi(c.to));
            EXPECT_EQ(dialog.GetCopies(), 2) << "in the device mode";
        } else {
            EXPECT_EQ(boxes, std::vector<std::string>{"ページ範囲が正しくありません。"});
        }
        freeBlocks(dialog.m_pd);
    }
}

}  // namespace
