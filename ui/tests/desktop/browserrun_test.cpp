// A document handed to the desktop in one run of the general edition's shell, as a person has it
// under a window manager: the sample read through the wizard, 出力(O) → 検査結果(L) and Return in
// the output dialog write the check results' page, which the desktop opens in its browser (the
// stand-in set as the HTML handler in the run's own XDG folders). The browser's window is the
// active one and lies on top of the shell's (the window manager's stacking order) once the dialog
// is gone, and stays so; a click on the shell then brings the shell forward again. The register of
// drawings to order does the same with its check's results: after its CAD製図基準チェック, its
// チェック結果出力 and its dialog's 出力 open the results' page in the browser, in front of the
// register.
#include "ShellSession.h"
#include "../display/support/DesktopBrowser.h"

namespace {

using namespace desktop_run;

TEST(BrowserRun, TheCheckResultsPageOpensInFrontOfTheShell) {
    ASSERT_TRUE(ui::startScreen());
    // only a window manager keeps a stacking order and an active window to judge by
    if (!ui::windowManagerRunning()) GTEST_SKIP() << "the stacking order is the window manager's";
    const std::string told = rz::join(rz::test::makeTempDir("browser"), "started.txt");
    std::unique_ptr<DesktopBrowser> desktopBrowser;
    rz::test::ScopedEnvironment utc({{"TZ", "UTC"}});
    ShellSession session;
    // registered in the shell's own XDG folders, before it starts
    ASSERT_TRUE(session.start("design_h20_05_findings", [&] { desktopBrowser = std::make_unique<DesktopBrowser>(told); }));
    Placed frame;
    readTheSample(session, frame);
    if (HasFatalFailure()) return;

    keyInto(frame, "alt+o");
    Sleep(500);
    xdotool({"key", "l"});
    Placed dialog;
    ASSERT_TRUE(waitForWindow(u8"検査結果リスト出力", dialog, 20)) << "no output dialog; shown: " << described(shown(""));
    Sleep(800);
    keyInto(dialog, "Return");

    // the stand-in started on the page, its window up, the dialog gone
    EXPECT_TRUE(rz::test::waitFor([&] { return !desktopBrowser->started().empty(); }, 60)) << "the browser did not start";
    EXPECT_NE(desktopBrowser->started().find("KENSA.HTML\n"), std::string::npos) << desktopBrowser->started();
    Placed browser;
    ASSERT_TRUE(rz::test::waitFor([&] { return desktopBrowser->window(browser); }, 30)) << "no browser window";
    EXPECT_TRUE(rz::test::waitFor([&] { return !isShown(dialog); }, 20)) << "the output dialog stayed";
    EXPECT_TRUE(rz::test::waitFor([&] { return inFront(browser); }, 20))
        << "the browser is not in front; active " << activeWindow() << ", browser " << numberOf(browser);
    // and stays there while the shell settles after its dialog
    Placed screen = frame;
    screen.x = screen.y = 0;
    screen.width = 1280;
    screen.height = 1024;
    session.picture(screen, "browser_run_in_front");
    EXPECT_TRUE(inFront(browser)) << "the shell came back over the browser";

    // a click on the shell's frame brings it forward, as any window the person clicks
    clickAt(frame, 500, 450);
    EXPECT_TRUE(rz::test::waitFor(
        [&] {
            const std::vector<unsigned long> order = stackingOrder();
            return !order.empty() && order.back() == numberOf(frame);
        },
        20))
        << "the shell stayed behind the browser";
    desktopBrowser->end();
    session.finish(frame);
}

// Where the maximised register has its チェック結果出力, beside its CAD製図基準チェック.
const int kCheckResultsX = 953;

TEST(BrowserRun, TheRegistersCheckResultsOpenInFrontOfTheRegister) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the client's register has no check-result output";
    ASSERT_TRUE(ui::startScreen());
    if (!ui::windowManagerRunning()) GTEST_SKIP() << "the stacking order is the window manager's";
    const std::string told = rz::join(rz::test::makeTempDir("browser"), "started.txt");
    std::unique_ptr<DesktopBrowser> desktopBrowser;
    ShellSession session;
    ASSERT_TRUE(session.start(
        "drawing_h20_05_order", [&] { desktopBrowser = std::make_unique<DesktopBrowser>(told); },
        [](const std::string& medium) { return medium; }));
    Placed storage, frame, editor;
    ASSERT_TRUE(waitForWindow(u8"保存場所選択", storage, 30)) << "no storage-location dialog";
    keyInto(storage, "Return");
    ASSERT_TRUE(openTheRegister(frame, editor)) << "no register; shown: " << described(shown(""));
    const std::string tnx = fs::path(session.medium()).parent_path().string() + "/work.TNX";
    ASSERT_TRUE(saveFromTheNotice(editor, tnx)) << "the intermediate file not saved";
    ASSERT_TRUE(afterIt(editor, [&] { EXPECT_TRUE(checkTheDrawings(editor, 3)); }, 120)) << "no check results";

    // its dialog: 出力, the default button
    clickAt(editor, kCheckResultsX, editor.height - kCadCheckFromBottom);
    Placed output;
    ASSERT_TRUE(waitForWindow(u8"チェック結果出力", output, 20) && settles(output))
        << "no output dialog; shown: " << described(shown(""));
    keyInto(output, "Return");
    EXPECT_TRUE(rz::test::waitFor([&] { return !desktopBrowser->started().empty(); }, 60)) << "the browser did not start";
    Placed browser;
    ASSERT_TRUE(rz::test::waitFor([&] { return desktopBrowser->window(browser); }, 30)) << "no browser window";
    EXPECT_TRUE(rz::test::waitFor([&] { return inFront(browser); }, 20))
        << "the browser is not in front; active " << activeWindow() << ", browser " << numberOf(browser)
        << ", register " << numberOf(editor);
    // and stays there once the register goes on: the shell waits up to 2 s for the desktop's
    // opener to answer, then the register has the screen again and must leave the browser in front
    Sleep(3000);
    Placed screen = editor;
    screen.x = screen.y = 0;
    screen.width = 1280;
    screen.height = 1024;
    EXPECT_TRUE(settles(screen));
    for (const Placed& p : shown("")) EXPECT_FALSE(isBox(p)) << "a box of the shell: " << described({p});
    EXPECT_TRUE(inFront(browser)) << "the register came back over the browser";
    desktopBrowser->end();
    Placed left;
    EXPECT_TRUE(rz::test::waitFor([&] { return !desktopBrowser->window(left); }, 20)) << "the browser stayed";
    EXPECT_TRUE(settles(editor));

    // the register's キャンセル, Yes, then the frame's Alt+F4
    EXPECT_TRUE(leaveTheRegister(editor)) << "the register stayed";
    session.finish(frame);
}

}  // namespace
