// A print job from request to paper: the application's printer is the PDF printer (600 dpi, its
// folder in the sandbox), the main window hears the page count and hands the pages and the end of
// printing to the real print controller, and a view in it prints as the user interface's views do
// (the count as its last page, direct unless previewing), sending its pages and its end to the
// application's main window. The print dialog is driven through the modal hook; the PDFs are read
// back with poppler.
#pragma once

#include "PrintFixture.h"

#include <inkra/PrintController.h>
#include <tarrow/Command.h>

#include <fennix/COMMAND_TYPE.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/afx.h>

#include <win32/combobox.h>
#include <win32/fileapi.h>
#include <win32/modal.h>
#include <win32/printer.h>
#include <win32/text.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace inkra_test {

class JobView;

// The main window: Command::PrintPageCount keeps the page count for the view, other requests go to the controller.
class JobFrame : public CFrameWnd {
public:
    PrintController* controller = nullptr;
    unsigned int pages = 0;
    std::vector<unsigned int> announced;

protected:
    afx_msg LRESULT OnRequest(WPARAM wParam, LPARAM lParam) {
        auto* parameter = reinterpret_cast<CommandParameter*>(lParam);
        if (wParam == Command::PrintPageCount) {
            pages = getTParameter<unsigned int>(parameter, "GeneralUint")->getValue();
            announced.push_back(pages);
            return 1;
        }
        return controller != nullptr ? controller->OnCommand(unsigned(wParam), parameter) : 0;
    }
    DECLARE_MESSAGE_MAP()
};

class JobView : public CView {
    DECLARE_DYNCREATE(JobView)
public:
    JobFrame* frame() const { return static_cast<JobFrame*>(GetParent()); }

protected:
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        pInfo->SetMaxPage(frame()->pages);
        if (!pInfo->m_bPreview) pInfo->m_bDirect = TRUE;
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        CommandParameter parameter(COMMAND_TYPE{0, Command::PrintPage, 0});
        parameter.setParameter("DC", new TParameter<CDC*>(pDC));
        parameter.setParameter("PrintInfo", new TParameter<CPrintInfo*>(pInfo));
        AfxGetMainWnd()->SendMessage(WM_USER, Command::PrintPage, reinterpret_cast<LPARAM>(&parameter));
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override {
        CommandParameter parameter(COMMAND_TYPE{0, Command::PrintEnded, 0});
        AfxGetMainWnd()->SendMessage(WM_USER, Command::PrintEnded, reinterpret_cast<LPARAM>(&parameter));
    }
    DECLARE_MESSAGE_MAP()
};

// Answers the print dialog when it starts (once); a nested dialog is cancelled, and a dialog that
// the steps left open is cancelled as a failure rather than waited for.
class DialogDriver {
public:
    explicit DialogDriver(std::function<void(HWND)> steps) {
        rz::setModalHook([this, steps](const rz::ModalEvent& e) {
            if (e.kind != rz::ModalKind::Dialog) return;
            if (e.phase == rz::ModalPhase::Idle && e.window == dialog) {
                ADD_FAILURE() << "the print dialog was left open";
                EndDialog(e.window, IDCANCEL);
                return;
            }
            if (e.phase != rz::ModalPhase::Started) return;
            if (dialog == nullptr) {
                dialog = e.window;
                steps(e.window);
            } else {
                EndDialog(e.window, IDCANCEL);
            }
        });
    }
    ~DialogDriver() { rz::setModalHook(nullptr); }
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;
    HWND dialog = nullptr;
};

inline void press(HWND dialog, int id) {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

// Turns the paper in the dialog, as its printer's properties would.
inline void turnPaper(HWND d, short orientation) {
    auto* dialog = dynamic_cast<CPrintDialog*>(CWnd::FromHandle(d));
    ASSERT_NE(dialog, nullptr);
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(dialog->m_pd.hDevMode));
    mode->dmOrientation = orientation;
    GlobalUnlock(dialog->m_pd.hDevMode);
}

inline void chooseLayout(HWND dialog, const std::string& text) {
    HWND list = GetDlgItem(dialog, 1140);
    const LRESULT row = SendMessage(list, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text.c_str()));
    SendMessage(list, CB_SETCURSEL, WPARAM(row), 0);
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(1140, CBN_SELCHANGE), LPARAM(list));
}

// The thumbnail layouts of the shipped common master, in its record layout.
inline std::string commonMasterText(const char* portraitDefault = "2,3", const char* landscapeDefault = "3,2") {
    auto record = [](const char* target, const char* condition, const std::string& data, const std::string& disp) {
        return std::string("<masteritem><対象>") + target + "</対象><条件>" + condition + "</条件><データ>" + data +
               "</データ><表示>" + disp + "</表示></masteritem>\r\n";
    };
    std::string text =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<CommonData>\r\n"
        "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\r\n<items>\r\n";
    for (auto [c, r] : {std::pair{1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 4}})
        text += record("サムネール印刷設定", "縦", std::to_string(c), std::to_string(r));
    for (auto [c, r] : {std::pair{2, 1}, {3, 2}, {4, 3}})
        text += record("サムネール印刷設定", "横", std::to_string(c), std::to_string(r));
    const std::string p(portraitDefault), l(landscapeDefault);
    text += record("サムネール印刷設定デフォルト", "縦", p.substr(0, p.find(',')), p.substr(p.find(',') + 1));
    text += record("サムネール印刷設定デフォルト", "横", l.substr(0, l.find(',')), l.substr(l.find(',') + 1));
    return text + "</items>\r\n</CommonData>\r\n";
}

class PrintJobs : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        pdfFolder = rz::test::makeTempDir("pdf");
        ASSERT_TRUE(rz::print::setPdfFolder(pdfFolder));
        usePaper(DMPAPER_A4, DMORIENT_PORTRAIT);
        commonMasters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, commonMasters);
        commonPath = rz::join(folder, "COMMON.XML");
        rz::test::writeFile(commonPath, commonMasterText());
        ASSERT_TRUE(commonMasters->setMasterType(1, commonPath));
        auto* workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        mainFrame = new JobFrame;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(JobView);
        ASSERT_TRUE(mainFrame->Create(nullptr, "印刷", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, nullptr, 0,
                                      &context));
        view = dynamic_cast<JobView*>(mainFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
        ASSERT_NE(view, nullptr);
        app.m_pMainWnd = mainFrame;
        controller = new PrintController(product);
        mainFrame->controller = controller;
        rz::print::clearPrintedDocuments();
    }
    void TearDown() override {
        rz::setMessageBoxScript(nullptr);
        delete controller;
        app.m_pMainWnd = nullptr;
        mainFrame->DestroyWindow();
        PrintFixture::TearDown();
    }

    void usePaper(int paper, int orientation) {
        app.SelectPrinter(rz::print::makeDevNames(rz::print::kPdfPrinter),
                          rz::print::makeDevMode(rz::print::kPdfPrinter, paper, orientation));
    }
    std::string appPrinter() { return rz::print::deviceOf(app.m_hDevNames); }
    short appOrientation() {
        auto* mode = static_cast<DEVMODEA*>(GlobalLock(app.m_hDevMode));
        const short orientation = mode != nullptr ? mode->dmOrientation : 0;
        GlobalUnlock(app.m_hDevMode);
        return orientation;
    }

    // A picture file of w × h pixels, one colour.
    std::string picture(const std::string& name, int w = 40, int h = 30) {
        const std::string path = rz::join(folder, name);
        // in the screen's colours: a new memory DC's own bitmap is monochrome
        HDC screen = GetDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
        ReleaseDC(nullptr, screen);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        const RECT all{0, 0, w, h};
        HBRUSH brush = CreateSolidBrush(RGB(40, 90, 160));
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        SelectObject(dc, old);
        EXPECT_TRUE(rz::gdi::savePng(bitmap, path)) << path;
        DeleteObject(bitmap);
        DeleteDC(dc);
        return path;
    }
    // A delivered file with its preview picture.
    IRoroz* pictureFile(const std::string& name) {
        IRoroz* object = file(name, picture(name));
        getRole<RorozRealFile>(object, ROLE_REALFILE)->setPreviewPath(rz::join(folder, name));
        return object;
    }

    // Sends a request as the views send it.
    int request(unsigned int command, CommandParameter& parameter) {
        return controller->OnCommand(command, &parameter);
    }
    int listRequest(unsigned int kind, const std::vector<uint32_t>& all, const std::vector<uint32_t>& selected,
                    CWnd* shown = nullptr) {
        CommandParameter parameter(COMMAND_TYPE{product, Command::PrintFileList, 0});
        parameter.setParameter("ObjectIDList", new TParameter<const std::vector<uint32_t>*>(&all));
        parameter.setParameter("ObjectIDList", new TParameter<const std::vector<uint32_t>*>(&selected));
        parameter.setParameter("GeneralUint", new TParameter<unsigned int>(kind));
        parameter.setParameter("CWnd", new TParameter<CWnd*>(shown != nullptr ? shown : view));
        return request(Command::PrintFileList, parameter);
    }

    // A program of the search path, as the shell would find it.
    static std::string onPath(const std::string& program) {
        const char* path = std::getenv("PATH");
        std::string folders = path != nullptr ? path : "";
        for (size_t at = 0; at <= folders.size();) {
            const size_t end = std::min(folders.find(':', at), folders.size());
            const std::string candidate = folders.substr(at, end - at) + "/" + program;
            if (end > at && _access(candidate.c_str(), 0) == 0) return candidate;
            at = end + 1;
        }
        return program;
    }
    // The texts of each page of a PDF, as poppler reads them (layout kept), and its page count.
    static std::string pdfText(const std::string& pdf, int page) {
        std::string out, err;
        const int status = rz::test::runProcess(
            {onPath("pdftotext"), "-layout", "-f", std::to_string(page), "-l", std::to_string(page), utf8(pdf), "-"}, out, err);
        return status == 0 ? out : "pdftotext failed: " + err;
    }
    static int pdfPages(const std::string& pdf) {
        std::string out, err;
        if (rz::test::runProcess({onPath("pdfinfo"), utf8(pdf)}, out, err) != 0) return -1;
        const size_t at = out.find("Pages:");
        return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 6);
    }
    // One pixel of a page as poppler renders it at 72 dpi (a pixel a point), 0xRRGGBB; 0xFFFFFFFF
    // when the page has no such pixel.
    static uint32_t pdfPixel(const std::string& pdf, int page, int x, int y) {
        const std::string stem = rz::test::makeTempDir("ppm") + "/page", n = std::to_string(page);
        std::string out, err;
        if (rz::test::runProcess({onPath("pdftoppm"), "-r", "72", "-f", n, "-l", n, "-singlefile", utf8(pdf), stem}, out,
                                 err) != 0)
            return 0xFFFFFFFFu;
        std::ifstream in(stem + ".ppm", std::ios::binary);
        std::string magic;
        int w = 0, h = 0, max = 0;
        in >> magic >> w >> h >> max;
        in.get();
        if (magic != "P6" || x < 0 || y < 0 || x >= w || y >= h) return 0xFFFFFFFFu;
        in.seekg(std::streamoff(3) * (std::streamoff(y) * w + x), std::ios::cur);
        unsigned char rgb[3] = {0, 0, 0};
        in.read(reinterpret_cast<char*>(rgb), 3);
        return (uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | rgb[2];
    }
    std::string lastPdf() {
        const auto documents = rz::print::printedDocuments();
        return documents.empty() ? std::string() : documents.back().output;
    }
    // A CP932 text as the UTF-8 that poppler prints.
    static std::string utf8(const std::string& cp932) {
        std::string out;
        rz::cp932ToUtf8(cp932, out);
        return out;
    }

    CWinApp app{"printing"};
    JobFrame* mainFrame = nullptr;
    JobView* view = nullptr;
    PrintController* controller = nullptr;
    CommonMasterManager* commonMasters = nullptr;
    std::string commonPath;
    std::string pdfFolder;
};

}  // namespace inkra_test
