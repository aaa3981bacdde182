// One session of the client shell on a desktop, in one continuous run, as a person has it: the
// shell started from a copy of the application folder as the run command starts it, the wizard
// taken from its start page to the design page, a message box of the design page answered and the wizard's Cancel question declined, the sample medium read
// through the wizard with a guideline ticked, a finding opened, the preview of the photograph
// management file opened and closed, the frame's windows cascaded, tiled, each maximised and
// restored, 検査資料作成 opened from its menu with an item unticked by a click and its キャンセル
// question answered "no", and the wizard shown and ended three times. Everything goes through the X server with
// xdotool. Each picture is compared with its reference (one set without a window manager, one
// with) and with what the screen shows after the shell painted everything again whole: a
// difference is a pixel a change left stale.
#include "ShellSession.h"

namespace {

using namespace desktop_run;

TEST(DesktopRun, OneSessionOfTheShell) {
    GTEST_SKIP() << "drives the general edition's reading wizard (start page, typed folder), which "
                    "the client edition no longer shows";
    ASSERT_TRUE(ui::startScreen());
    ShellSession session;
    ASSERT_TRUE(session.start());

    // a first start asks where work areas go: the proposal is taken
    Placed storage;
    ASSERT_TRUE(waitForWindow(u8"保存場所選択", storage, 30)) << "no storage-location dialog";
    keyInto(storage, "Return");

    // the start page (the start carries no start mode): 媒体チェック goes on to the design page
    Placed sheet;
    ASSERT_TRUE(waitForWindow("", sheet, 20, &isSheet)) << "no wizard";
    Sleep(700);
    clickAt(sheet, 92, 109);
    Sleep(700);
    // the design page, "ファイルを指定" with no folder: 次へ says a folder is wanted
    clickAt(sheet, 31, 252);
    clickAt(sheet, 443, 531);
    Placed box;
    ASSERT_TRUE(waitForWindow("", box, 20, &isMessageBox)) << "no message box on the design page";
    EXPECT_NEAR(box.x + box.width / 2, sheet.x + sheet.width / 2, 2) << "the box is not centred over the wizard";
    EXPECT_NEAR(box.y + box.height / 2, sheet.y + sheet.height / 2, 2) << "the box is not centred over the wizard";
    session.picture(sheet, "desktop_design_box");
    keyInto(box, "Return");
    EXPECT_TRUE(rz::test::waitFor([&] { return !isShown(box); }, 10)) << "Enter did not close the box";
    // the page goes on to its space check, whose question is answered "no"
    Placed space;
    if (waitForWindow("", space, 3, &isMessageBox)) keyInto(space, "n");

    // Esc leaves the wizard as it is (it is left through its buttons alone); キャンセル asks whether
    // the reading ends, and the answer "no" keeps it
    keyInto(sheet, "Escape");
    Placed question;
    EXPECT_FALSE(waitForWindow("", question, 2, &isMessageBox)) << "Esc asked something";
    EXPECT_TRUE(isShown(sheet)) << "Esc ended the wizard";
    clickAt(sheet, 538, 531);
    EXPECT_TRUE(waitForWindow("", question, 10, &isMessageBox)) << "キャンセル did not ask the Cancel question";
    if (!question.id.empty()) {
        session.picture(sheet, "desktop_cancel_question");
        keyInto(question, "n");
    }

    // the folder typed, Return; the client product's two guidelines: the box, then row 1 ticked
    clickAt(sheet, 250, 273);
    xdotool({"type", "--delay", "5", session.medium()});
    xdotool({"key", "Return"});
    ASSERT_TRUE(waitForWindow("", box, 20, &isMessageBox)) << "no guideline question";
    keyInto(box, "Return");
    ASSERT_TRUE(waitForWindow("", sheet, 20, &isSheet));
    Sleep(700);
    clickAt(sheet, 31, 121);
    session.picture(sheet, "desktop_guideline_ticked");
    xdotool({"key", "Return"});
    Sleep(1000);
    keyInto(sheet, "Return");  // the documents, as offered
    Sleep(1000);
    keyInto(sheet, "Return");  // "開始 >"

    // the check-result window alone in the client area
    Placed frame;
    ASSERT_TRUE(waitForWindow(u8"Rillow", frame, 120, &isFrame)) << "the frame did not come back";
    Sleep(3000);
    session.picture(frame, "desktop_check_result");

    // a finding of the report management file opens its file list; チェック結果 brings the result back
    // (the children open maximised: the result's list starts below its tabs)
    clickAt(frame, 251, 135);
    xdotool({"mousemove", std::to_string(frame.x + 376), std::to_string(frame.y + 180), "click", "--repeat", "2",
             "--delay", "80", "1"});
    session.picture(frame, "desktop_finding_files");
    clickAt(frame, 96, 42);
    session.picture(frame, "desktop_result_again");

    // the photograph management file's list, its preview opened and closed (the client's file-list
    // bar has no preview button: a double click on the picture opens it)
    // (the client's tree is the slide bar's second folder: its items start one folder button higher)
    xdotool({"mousemove", std::to_string(frame.x + 92), std::to_string(frame.y + 198), "click", "--repeat", "2",
             "--delay", "80", "1"});
    Sleep(1500);
    xdotool({"mousemove", std::to_string(frame.x + 277), std::to_string(frame.y + 199), "click", "--repeat", "2",
             "--delay", "80", "1"});
    session.picture(frame, "desktop_preview", 0.001);
    clickAt(frame, 786, 9);  // the maximised preview's close, on the menu bar
    session.picture(frame, "desktop_preview_closed");

    // ウィンドウ: 重ねて表示, 並べて表示 (the client's menu bar holds five menus: ウィンドウ is the fourth)
    clickAt(frame, 232, 9);
    xdotool({"key", "c"});
    session.picture(frame, "desktop_cascaded");
    clickAt(frame, 232, 9);
    xdotool({"key", "t"});
    session.picture(frame, "desktop_tiled");

    // each child maximised, then restored by the frame's own restore button
    for (const auto& [name, titleY] : {std::pair<std::string, int>{"photo_list", 95}, {"check_result", 343}}) {
        clickAt(frame, 763, titleY);
        session.picture(frame, "desktop_maximised_" + name);
        clickAt(frame, 768, 9);
        session.picture(frame, "desktop_restored_" + name);
    }

    // the wizard shown and ended three times: the main window is away meanwhile, nothing of it on
    // the screen, and back at its rectangle each time
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        clickAt(frame, 37, 40);
        Placed wizard;
        ASSERT_TRUE(waitForWindow("", wizard, 20, &isSheet)) << "no wizard; shown: " << described(shown(""));
        // away: not shown, or wholly beyond the screen's edges (no corner left on it)
        const Placed away = placed(frame.id);
        EXPECT_TRUE(!away.mapped || away.x + away.width <= 0 || away.y + away.height <= 0 || away.x >= 1280 ||
                    away.y >= 1024)
            << "the main window is on the screen at " << away.x << "," << away.y;
        clickAt(wizard, 538, 531);
        Placed question;
        ASSERT_TRUE(waitForWindow("", question, 10, &isMessageBox)) << "キャンセル did not ask the Cancel question";
        keyInto(question, "y");
        Placed back;
        ASSERT_TRUE(waitForWindow(u8"Rillow", back, 20, &isFrame)) << "the frame did not come back";
        EXPECT_EQ(std::vector<int>({back.x, back.y, back.width, back.height}),
                  std::vector<int>({frame.x, frame.y, frame.width, frame.height}));
    }
    session.picture(frame, "desktop_after_wizards");

    session.finish(frame);
}

// Where the client's wizard sheet has its キャンセル.
const int kCancelX = 538, kCancelY = 466;

// The frame as a person first sees it: the wizard cancelled, the client's five menus, its two tool
// buttons and its side bar; Alt+H, A shows the version information, Return closes it.
TEST(DesktopRun, TheFrameAndItsVersionInformation) {
    ASSERT_TRUE(ui::startScreen());
    ShellSession session;
    ASSERT_TRUE(session.start());
    Placed storage;
    ASSERT_TRUE(waitForWindow(u8"保存場所選択", storage, 30)) << "no storage-location dialog";
    keyInto(storage, "Return");
    Placed sheet;
    ASSERT_TRUE(waitForWindow("", sheet, 20, &isSheet)) << "no wizard";
    Sleep(700);
    clickAt(sheet, kCancelX, kCancelY);
    Placed question;
    ASSERT_TRUE(waitForWindow("", question, 10, &isMessageBox)) << "キャンセル did not ask the Cancel question";
    keyInto(question, "y");
    Placed frame;
    ASSERT_TRUE(waitForWindow(u8"Rillow", frame, 20, &isFrame)) << "the frame did not come back";
    Sleep(1500);
    session.picture(frame, "client_frame");

    keyInto(frame, "alt+h");
    xdotool({"key", "a"});
    Placed version;
    ASSERT_TRUE(waitForWindow(u8"のバージョン情報", version, 20)) << "no version dialog; shown: " << described(shown(""));
    session.picture(version, "client_version");
    keyInto(version, "Return");
    EXPECT_TRUE(rz::test::waitFor([&] { return !isShown(version); }, 10)) << "Return did not close it";
    session.finish(frame);
}

}  // namespace
