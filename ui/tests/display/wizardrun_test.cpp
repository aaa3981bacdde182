// A reading on screen as a person does it: the shell started as the run command starts it, the
// storage location taken as proposed, the medium's folder typed on the design page, the national
// guideline ticked and Return pressed through the document and start pages. The frame then shows
// the check-result window as the reference picture does, and Alt+F4 ends the shell. The client
// edition's shell is started on its drawing delivery's index file: its guideline page is the
// reference picture, the 発注者 guideline is chosen, and Return and 完了 end in its findings. After such a
// reading 検査資料作成 opens from the menu as its reference picture shows it, a click unticks an
// item's check cell, and キャンセル then asks one question. 検索 opens from the menu as its picture
// shows it; a file-name search for "PDF" then shows its result window in the frame, whose title
// names it. 拡張子設定 opens from the menu with the reading's report and photograph versions and
// their folders' formats, and its 閉じる closes it. Without a reading 管理項目設定 shows its
// guideline tree's scroll bar, whose clicks reach the last versions. After a reading of a design delivery's drawings the tool bar's 発注図書作成 opens the
// ordering-documents pages and reads the drawings; Return on the construction page opens the
// register of drawings maximised. Everything goes through the X server with xdotool, as the
// desktop's input would.
#include "../support/ShellHome.h"
#include "../support/TestEdition.h"
#include "support/ShellReading.h"
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/display.h>
#include <win32/handle.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/text.h>
#include <win32/timeapi.h>
#include <win32/wingdi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace ui = rz::test::ui;
using namespace tarrow_screen;

// Where the search dialog's "ファイル名(&N)" and its search text lie in the dialog (its picture).
const int kFileNameX = 34, kFileNameY = 281;
const int kSearchTextX = 175, kSearchTextY = 224;

// The shell started as the run command starts it on a copy of the sample (on the command line
// nothing, the copy's index file, or the copy's folder), in a home of its own, the storage
// location taken as proposed; false, with a failure, when it does not start or does not ask.
enum class StartOn { Nothing, IndexFile, Folder };
bool startOnCopy(HANDLE& shell, const std::string& sample, StartOn on, std::string& medium,
                 std::string* homeOut = nullptr) {
    if (std::getenv("ROROZ_APP_DIR") == nullptr) {
        ADD_FAILURE() << "no application folder";
        return false;
    }
    medium = tarrow_test::copiedSample(sample);
    const std::string home = tarrow_test::shellHome();
    if (homeOut != nullptr) *homeOut = home;
    shell = tarrow_test::startShellOnHome(home, on == StartOn::IndexFile ? std::vector<std::string>{medium + "/INDEX_D.XML"}
                                                : on == StartOn::Folder  ? std::vector<std::string>{medium}
                                                                         : std::vector<std::string>{});
    if (!shell) {
        ADD_FAILURE() << "the shell did not start";
        return false;
    }
    // a first start asks where work areas go: the proposal is taken (xdotool reads names in UTF-8)
    Placed storage;
    if (!waitForWindow(u8"保存場所選択", storage, 30)) {
        ADD_FAILURE() << "no storage-location dialog";
        return false;
    }
    keyInto(storage, "Return");
    return true;
}

// The register's キャンセル, Yes: the work closes, the frame is left and the shell ends.
void leaveTheRegisterAndTheShell(Placed& frame, HANDLE& shell) {
    Placed left;
    if (waitForWindow(u8"発注図書作成", left, 10, [](const Placed& p) { return p.width > 1000; }))
        EXPECT_TRUE(leaveTheRegister(left)) << "still open";
    if (frame.id.empty()) waitForWindow(u8"Rillow", frame, 5, &isFrame);
    if (!frame.id.empty()) keyInto(frame, "alt+F4");
    ASSERT_TRUE(shell);
    shellEnds(shell);
}

// The shell started on a copy of the sample (by default the H20_05 design delivery with findings)
// as the run command starts it, the storage location taken as proposed and the sample read through
// the wizard; false, with a failure, when the frame does not come back.
bool readThroughTheWizard(HANDLE& shell, Placed& frame, const std::string& sample = "design_h20_05_findings") {
    std::string medium;
    if (!startOnCopy(shell, sample, StartOn::Nothing, medium)) return false;
    return readOnTheDesignPage(medium, frame);
}

// A file of the shell's own master folder below its data folder (one per product), empty when
// there is none: the report of the register's last check, the log.
std::string masterFileBelow(const std::string& home, const std::string& relative) {
    std::error_code failed;
    const fs::path masters = rz::osPath(home + "/.local/share/ROROZ");
    for (fs::directory_iterator at(masters, failed), end; !failed && at != end; at.increment(failed)) {
        const fs::path file = at->path() / relative;
        if (fs::exists(file, failed)) return file.string();
    }
    return std::string();
}

// Whether the log of the shell's data folder holds `line` (UTF-8).
bool logSays(const std::string& home, const std::string& line) {
    const std::string log = masterFileBelow(home, "Roroz.log");
    return !log.empty() && rz::toUtf8(rz::test::readFile(log)).find(line) != std::string::npos;
}

// The client's reading as the run command starts it on the client's drawing delivery: the index
// file named on the command line, the storage location taken as proposed, the design page going
// on by itself to the guideline page (its picture `choice`), the 発注者 guideline (the second)
// chosen and Return, then Finish once the reading is done; false, with a failure, when the frame
// does not come back.
bool readThroughTheClientWizard(HANDLE& shell, Placed& frame, const std::string& choice) {
    std::string medium;
    std::string home;
    if (!startOnCopy(shell, "drawing_vesk_h19_04_findings", StartOn::IndexFile, medium, &home)) return false;
    Placed sheet;
    // the design page's own Next, then the guideline page
    if (!waitForWindow("", sheet, 30, &isSheet) || !settles(sheet)) {
        ADD_FAILURE() << "no wizard";
        return false;
    }
    RECT area{sheet.x, sheet.y, sheet.x + sheet.width, sheet.y + sheet.height};
    EXPECT_TRUE(ui::matchesReference(rz::display::screenshotOfScreen(area), choice));
    clickAt(sheet, 31, 121);
    keyInto(sheet, "Down");
    keyInto(sheet, "Return");
    // the reading, to its last line in the log
    if (!rz::test::waitFor([&] { return logSays(home, u8"媒体読込が完了しました。"); }, 180) || !settles(sheet)) {
        ADD_FAILURE() << "the reading did not end";
        return false;
    }
    keyInto(sheet, "Return");  // 完了
    return frameIsBack(frame);
}

// A reading through the wizard (of the sample given), `use` of the frame it ends in, and Alt+F4,
// which ends the shell.
void afterAReading(const std::function<void(const Placed& frame)>& use,
                   const std::string& sample = "design_h20_05_findings") {
    HANDLE shell = nullptr;
    Placed frame;
    if (readThroughTheWizard(shell, frame, sample)) {
        use(frame);
        keyInto(frame, "alt+F4");
    }
    EXPECT_TRUE(shell);
    if (shell) shellEnds(shell);
}

// The dialog `title` that a menu item opens over the frame, by the menu's and the item's access
// keys, once it is drawn; false, with a failure, when none opens.
bool openFromMenu(const Placed& frame, const char* menu, const char* item, const std::string& title, Placed& dialog) {
    keyInto(frame, menu);
    xdotool({"key", item});
    const bool opened =
        waitForWindow(title, dialog, 20, [](const Placed& p) { return p.width > 400; }) && settles(dialog);
    EXPECT_TRUE(opened) << "no dialog " << title;
    return opened;
}

// Whether the screen shows the placed window as the reference picture `name` does.
bool showsPicture(const Placed& window, const std::string& name) {
    const RECT area{window.x, window.y, window.x + window.width, window.y + window.height};
    return ui::matchesReference(rz::display::screenshotOfScreen(area),
                                std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" + name);
}

std::string editionPicture(const std::string& stem) {
    return stem + (tarrow::kClientEdition ? "client" : "general") + ".png";
}

TEST(WizardReadingOnScreen, TheInspectionDocumentDialogOpensFromTheMenu) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the client's 検査 menu holds no 検査資料作成";
    ASSERT_TRUE(ui::startScreen());
    afterAReading([](const Placed& frame) {
        // 検査(&C), then 検査資料作成(&M)
        Placed dialog;
        if (openFromMenu(frame, "alt+c", "m", u8"検査資料作成", dialog)) {
            EXPECT_TRUE(showsPicture(dialog, editionPicture("inspectionmake_shell_")));
            // the second item's check cell, then キャンセル: the change is asked about
            clickAt(dialog, 42, 286);
            clickAt(dialog, 520, 466);
            std::vector<Placed> named;
            rz::test::waitFor([&] { return (named = shown(u8"検査資料作成")).size() >= 2; }, 10);
            EXPECT_EQ(named.size(), 2u) << "the dialog and one question";
            // No: the dialog closes with nothing written
            for (const Placed& p : named) {
                if (p.width < dialog.width) keyInto(p, "n");
            }
            EXPECT_TRUE(rz::test::waitFor([&] { return shown(u8"検査資料作成").empty(); }, 10)) << "still open";
        }
    });
}

TEST(WizardReadingOnScreen, TheFileSearchOpensFromTheMenuAndShowsItsResults) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the client's 検査 menu holds no 検索";
    ASSERT_TRUE(ui::startScreen());
    afterAReading([](const Placed& frame) {
        // 検査(&C), then 検索(&F)
        Placed dialog;
        if (openFromMenu(frame, "alt+c", "f", u8"ファイル検索", dialog)) {
            EXPECT_TRUE(showsPicture(dialog, editionPicture("reference_search_")));
            // "ファイル名(&N)", then "PDF" into the search text and Return (the default button 検索(&F))
            clickAt(dialog, kFileNameX, kFileNameY);
            clickAt(dialog, kSearchTextX, kSearchTextY);
            xdotool({"type", "--delay", "5", "PDF"});
            xdotool({"key", "Return"});
            EXPECT_TRUE(rz::test::waitFor([&] { return shown(u8"ファイル検索").empty(); }, 20)) << "still open";
            // the result window, titled "検索結果 - …", is maximised: the frame's title names it
            EXPECT_TRUE(rz::test::waitFor(
                [&] { return xdotool({"getwindowname", frame.id}).find(u8" - [検索結果 - ") != std::string::npos; }, 20))
                << xdotool({"getwindowname", frame.id});
            EXPECT_TRUE(settles(frame));
            EXPECT_TRUE(showsPicture(frame, editionPicture("reference_results_")));
        }
    });
}

// Where the extension settings' second guideline version (the photographs') and its 閉じる lie in
// the dialog (its picture).
const int kExtPhotoVersionX = 240, kExtPhotoVersionY = 95;
const int kExtCloseX = 877, kExtCloseY = 451;

TEST(WizardReadingOnScreen, TheExtensionSettingsAfterAReadingListTheFoldersOfItsGuidelines) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the client's settings never turn view-only";
    ASSERT_TRUE(ui::startScreen());
    afterAReading([](const Placed& frame) {
        // 設定(&S), then 拡張子設定(&E): the guideline versions of the reading, the report folder's
        // kinds with their formats
        Placed dialog;
        if (openFromMenu(frame, "alt+s", "e", u8"拡張子設定", dialog)) {
            EXPECT_TRUE(showsPicture(dialog, "extsetting_shell_report.png"));
            // the photographs' version: its folder kinds and formats
            EXPECT_TRUE(afterIt(dialog, [&] { clickAt(dialog, kExtPhotoVersionX, kExtPhotoVersionY); }));
            EXPECT_TRUE(showsPicture(dialog, "extsetting_shell_photo.png"));
            clickAt(dialog, kExtCloseX, kExtCloseY);
            EXPECT_TRUE(rz::test::waitFor([&] { return shown(u8"拡張子設定").empty(); }, 10)) << "still open";
        }
    });
}

// Where the management-item settings' guideline tree has its scroll bar's lower end (a click
// there pages down), in the dialog (its picture).
const int kSchemaTreeBarX = 378, kSchemaTreeBarY = 372;

// 管理項目設定 with no medium read lists every guideline version of the first class, more than
// its guideline tree holds: the tree shows its scroll bar, and clicks on the bar bring the last
// versions into view whole.
TEST(WizardReadingOnScreen, TheSettingsGuidelineTreeScrollsToItsLastVersion) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the client's guideline tree is the indicated one";
    ASSERT_TRUE(ui::startScreen());
    HANDLE shell = nullptr;
    std::string medium;
    if (startOnCopy(shell, "design_h20_05_findings", StartOn::Nothing, medium)) {
        // the wizard at the start: キャンセル, Yes
        Placed sheet, box, frame;
        EXPECT_TRUE(waitForWindow("", sheet, 30, &isSheet) && settles(sheet)) << "no wizard at the start";
        clickAt(sheet, sheet.width - 57, sheet.height - 23);
        EXPECT_TRUE(waitForWindow("", box, 20, &isBox)) << "no cancel question";
        keyInto(box, "Return");
        if (frameIsBack(frame, 60)) {
            // 設定(&S), then 管理項目設定(&M)
            Placed dialog;
            if (openFromMenu(frame, "alt+s", "m", u8"管理項目設定", dialog)) {
                EXPECT_TRUE(showsPicture(dialog, "schemamst_shell_top.png"));
                for (int page = 0; page < 6; ++page) clickAt(dialog, kSchemaTreeBarX, kSchemaTreeBarY);
                EXPECT_TRUE(settles(dialog));
                EXPECT_TRUE(showsPicture(dialog, "schemamst_shell_bottom.png"));
                keyInto(dialog, "Escape");
                EXPECT_TRUE(rz::test::waitFor([&] { return shown(u8"管理項目設定").empty(); }, 10)) << "still open";
            }
            keyInto(frame, "alt+F4");
        }
    }
    if (shell) shellEnds(shell);
}

TEST(WizardReadingOnScreen, AReadingThroughTheShellEndsInItsFindings) {
    ASSERT_TRUE(ui::startScreen());
    HANDLE shell = nullptr;
    Placed frame;
    // the reading ends in the check-result window: the frame is back on the screen with it (the
    // window is a child of it)
    const std::string references = std::string(ROROZ_TEST_SOURCE_DIR) + "/references/";
    const bool read = tarrow::kClientEdition
                          ? readThroughTheClientWizard(shell, frame, references + "client_wizard_select.png")
                          : readThroughTheWizard(shell, frame);
    if (read) {
        RECT area{frame.x, frame.y, frame.x + frame.width, frame.y + frame.height};
        EXPECT_TRUE(ui::matchesReference(rz::display::screenshotOfScreen(area),
                                         references + (tarrow::kClientEdition ? "client_wizard_result.png"
                                                                              : "wizard_result_general.png")));
        keyInto(frame, "alt+F4");
    }
    ASSERT_TRUE(shell);
    shellEnds(shell);
}

// The reading properties the log holds for each reading, in order ("[DataCheck]1", ...).
std::vector<std::string> readingPropertiesLogged(const std::string& home) {
    const std::string log = rz::toUtf8(rz::test::readFile(rz::fromUtf8(home + "/.local/share/ROROZ/4001/Roroz.log")));
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.find(u8"媒体読込プロパティ") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

// Where the items "読込時にデータチェックを行わない" and "プレビュー用イメージを作る" of 環境設定's list
// lie in the sheet (its picture).
const int kSettingsItemX = 150, kNoCheckItemY = 69, kPreviewsItemY = 95;
// Where the reading page's 中止 (the sheet's cancel button) lies in the sheet.
const int kStopX = 538, kStopY = 531;

// 環境設定 as a person uses it: after a reading that checks and makes previews, 設定→環境設定, a
// click ticks "読込時にデータチェックを行わない" and one clears "プレビュー用イメージを作る" (the
// sheet's picture), Return saves; the shell ended and started again reads the same medium without
// the check and without the conversion, as the log's reading properties say.
TEST(WizardReadingOnScreen, TheEnvironmentSettingsDecideTheNextReading) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the client's reading has no check selection page";
    ASSERT_TRUE(ui::startScreen());
    HANDLE shell = nullptr;
    std::string medium, home;
    ASSERT_TRUE(startOnCopy(shell, "design_h20_05_findings", StartOn::Nothing, medium, &home));
    Placed frame;
    ASSERT_TRUE(readOnTheDesignPage(medium, frame));
    Placed settings;
    if (openFromMenu(frame, "alt+s", "f", u8"環境設定", settings)) {
        EXPECT_TRUE(afterIt(settings, [&] { clickAt(settings, kSettingsItemX, kNoCheckItemY); }));
        EXPECT_TRUE(afterIt(settings, [&] { clickAt(settings, kSettingsItemX, kPreviewsItemY); }));
        EXPECT_TRUE(showsPicture(settings, "settings_no_check_no_previews.png"));
        keyInto(settings, "Return");
        // a box may say that the settings were saved
        Placed box;
        if (waitForWindow("", box, 5, &isBox)) keyInto(box, "Return");
        EXPECT_TRUE(rz::test::waitFor([&] { return shown(u8"環境設定").empty(); }, 10)) << "still open";
    }
    keyInto(frame, "alt+F4");
    ASSERT_TRUE(shellEnds(shell));
    const std::vector<std::string> first = readingPropertiesLogged(home);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.back().find("[DataCheck]1"), std::string::npos) << first.back();
    EXPECT_NE(first.back().find("[NoConvert]0"), std::string::npos) << first.back();

    shell = tarrow_test::startShellOnHome(home);
    ASSERT_TRUE(shell);
    Placed again;
    if (readOnTheDesignPage(medium, again)) keyInto(again, "alt+F4");
    shellEnds(shell);
    const std::vector<std::string> second = readingPropertiesLogged(home);
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second.back(), first.back()) << "no second reading logged";
    EXPECT_NE(second.back().find("[DataCheck]0"), std::string::npos) << second.back();
    EXPECT_NE(second.back().find("[NoConvert]1"), std::string::npos) << second.back();
}

// 中止 on the reading page while a large photograph folder is read, and Yes to keep what was read:
// the reading's last line, which the page's status shows, says it was stopped and how far it got,
// and none says it completed; 完了 brings the frame back with what was read. (How far the reading
// got when the click came differs from run to run, so the page is looked at, not compared.)
TEST(WizardReadingOnScreen, AReadingStoppedPartWaySaysSoAndHowFarItGot) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the general edition's wizard";
    ASSERT_TRUE(ui::startScreen());
    HANDLE shell = nullptr;
    std::string medium, home;
    ASSERT_TRUE(startOnCopy(shell, "design_h20_05_ok", StartOn::Nothing, medium, &home));
    // many photographs of the folder that the photograph management file names: a reading of
    // some seconds
    for (int i = 0; i < 20000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/PHOTO/PIC/X%07d.JPG", i);
        rz::test::writeFile(medium + name, "");
    }
    Placed sheet;
    ASSERT_TRUE(startOnTheDesignPage(medium, sheet));
    Sleep(2500);  // part of the reading
    clickAt(sheet, kStopX, kStopY);
    Placed question;
    ASSERT_TRUE(waitForWindow("", question, 60, &isBox)) << "中止 asked nothing";
    keyInto(question, "y");
    // the page stays with its last line until 完了
    ASSERT_TRUE(rz::test::waitFor(
        [&] {
            const std::string log =
                rz::toUtf8(rz::test::readFile(rz::fromUtf8(home + "/.local/share/ROROZ/4001/Roroz.log")));
            return log.find(u8"媒体読込を中止しました（1枚目の途中まで、ファイル") != std::string::npos;
        },
        120))
        << "no line says the reading was stopped";
    const std::string log = rz::toUtf8(rz::test::readFile(rz::fromUtf8(home + "/.local/share/ROROZ/4001/Roroz.log")));
    EXPECT_EQ(log.find(u8"媒体読込が完了しました。"), std::string::npos) << "said as a whole reading";
    keyInto(sheet, "Return");  // 完了
    Placed frame;
    if (waitForWindow(u8"Rillow", frame, 60, &isFrame)) {
        keyInto(frame, "alt+F4");
    }
    shellEnds(shell);
}

// Where the path cell of the drawing-folder page's one row lies in the sheet (the work folder's name carries the time of the reading).
const RECT kPathCell{131, 162, 468, 181};
const int kSheetCancelX = 538, kSheetCancelY = 531;

// The picture of a placed window with one rectangle of it painted white.
HBITMAP pictureWithout(const Placed& window, const RECT& hidden) {
    RECT area{window.x, window.y, window.x + window.width, window.y + window.height};
    HBITMAP picture = rz::display::screenshotOfScreen(area);
    if (picture == nullptr) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, picture);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(dc, &hidden, white);
    DeleteObject(white);
    SelectObject(dc, old);
    DeleteDC(dc);
    return picture;
}

// 発注図書作成 on screen after a reading of a design delivery's drawings: the tool-bar button opens
// the drawing-folder page with the work area's DRAWING folder ticked, as its reference picture
// shows it (the path cell left out), Escape on it asking to end the work; Return
// reads the drawings behind the progress dialog and shows page 13; キャンセル, answered Yes, closes
// the sheet.
TEST(WizardReadingOnScreen, TheOrderingDocumentsOpenFromTheToolBarAfterAReading) {
    // the button's place is taken from the general edition's frame
    if (tarrow::kClientEdition) GTEST_SKIP() << "driven in the general edition";
    ASSERT_TRUE(ui::startScreen());
    afterAReading([](const Placed& frame) {
        clickAt(frame, kDrawingsButtonX, kDrawingsButtonY);
        Placed sheet;
        const bool opened = waitForWindow(u8"発注図書作成", sheet, 20, &isSheet) && settles(sheet);
        EXPECT_TRUE(opened) << "no sheet";
        if (opened) {
            EXPECT_TRUE(
                ui::matchesReference(pictureWithout(sheet, kPathCell),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/wizard_drawings_read.png"));
            // Escape on the page asks to end the work; No keeps the sheet
            keyInto(sheet, "Escape");
            Placed asked;
            EXPECT_TRUE(waitForWindow("", asked, 10, &isBox)) << "Escape asks to close the wizard";
            if (asked.id.size() > 0) keyInto(asked, "n");
            EXPECT_FALSE(shown(u8"発注図書作成").empty()) << "No keeps it open";
            // the reading ends on page 13, the construction information
            EXPECT_TRUE(keyChanges(sheet, "Return", 120)) << "no page 13";
            EXPECT_TRUE(showsPicture(sheet, "wizard_drawings_index.png"));
            clickAt(sheet, kSheetCancelX, kSheetCancelY);
            Placed box;
            if (waitForWindow("", box, 10, &isBox)) keyInto(box, "y");
            EXPECT_TRUE(rz::test::waitFor([&] { return shown(u8"発注図書作成").empty(); }, 10)) << "still open";
        }
    }, "drawing_h20_05_order");
}


// Where the first drawing's 図面名 cell lies in the maximised register, and its preview box
// (from the window's bottom: the window manager's frame takes some of the screen's height).
const int kFirstNameCellX = 242, kFirstNameCellY = 132;
RECT previewBox(const Placed& register_) {
    return RECT{22, register_.height - 158, 160, register_.height - 30};
}

// Whether a thumbnail (a PNG the conversion writes for a P21 file) lies anywhere below `folder`.
bool thumbnailWritten(const std::string& folder) {
    std::error_code failed;
    for (fs::recursive_directory_iterator at(rz::osPath(folder), failed), end; !failed && at != end;
         at.increment(failed)) {
        const std::string name = at->path().filename().string();
        if (name.size() > 8 && name.compare(name.size() - 8, 8, "_P21.PNG") == 0) return true;
    }
    return false;
}

// 発注図書作成 as a person goes through it on screen, the shell started as the run command starts
// the general edition on the ordering sample's folder (the wizard opens on that folder's
// documents): the reading, the tool bar's 発注図書作成, Return on the drawing-folder page and on
// page 13. The register opens maximised, and its notice that the intermediate file is saved stands
// over it (not hidden behind the register it holds): the register behind it as its reference
// picture shows it (the notice's place left out), the notice as its own. OK brings the save dialog
// over the register; the name typed there is written, and the register is still maximised. A
// click on the first drawing's 図面名 has its file converted: once the thumbnail is written and
// has replaced the file icon in the preview box, the register is as its picture shows it. The
// register's キャンセル, answered Yes, closes the work, and Alt+F4 ends the shell.
TEST(WizardReadingOnScreen, NextOnTheConstructionPageOpensTheRegisterMaximised) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "driven in the general edition";
    ASSERT_TRUE(ui::startScreen());
    HANDLE shell = nullptr;
    std::string medium, home;
    ASSERT_TRUE(startOnCopy(shell, "drawing_h20_05_order", StartOn::Folder, medium, &home));
    const std::string references = std::string(ROROZ_TEST_SOURCE_DIR) + "/references/";
    const std::string wm = ui::windowManagerRunning() ? "_wm" : "";
    Placed frame, editor, box, save;
    const bool reached = openTheRegister(frame, editor);
    EXPECT_TRUE(reached) << "no maximised register";
    if (reached) {
        const bool noticed = waitForWindow("", box, 20, &isBox) && settles(box) && settles(editor);
        EXPECT_TRUE(noticed) << "no notice over the register";
        if (noticed) {
            RECT hidden{box.x - editor.x, box.y - editor.y, box.x - editor.x + box.width, box.y - editor.y + box.height};
            EXPECT_TRUE(ui::matchesReference(pictureWithout(editor, hidden), references + "register_shell" + wm + ".png"));
            RECT area{box.x, box.y, box.x + box.width, box.y + box.height};
            EXPECT_TRUE(ui::matchesReference(rz::display::screenshotOfScreen(area),
                                             references + "register_shell_notice.png"));
            keyInto(box, "Return");
            const bool asked = waitForWindow(u8"名前を付けて保存", save, 20);
            EXPECT_TRUE(asked) << "no save dialog";
            if (asked) {
                const std::string tnx = fs::path(medium).parent_path().string() + "/work.TNX";
                xdotool({"windowfocus", "--sync", save.id});
                xdotool({"type", "--delay", "5", tnx});
                xdotool({"key", "Return"});
                EXPECT_TRUE(rz::test::waitFor([&] { return fs::exists(rz::osPath(tnx)); }, 20)) << tnx;
                // the register stays maximised; a click on the first drawing's 図面名 converts it,
                // and its thumbnail stands in the preview box beside the rows
                Placed after;
                EXPECT_TRUE(waitForWindow(u8"発注図書作成", after, 10, &isMaximised)) << "no longer maximised";
                const std::vector<uint32_t> icon = shownPixels(after, previewBox(after));
                clickAt(after, kFirstNameCellX, kFirstNameCellY);
                EXPECT_TRUE(rz::test::waitFor([&] { return thumbnailWritten(home); }, 30)) << "no thumbnail written";
                // the file icon gives way to the drawing in one paint
                EXPECT_TRUE(rz::test::waitFor(
                    [&] { return differingPixels(icon, shownPixels(after, previewBox(after))) > 200; }, 10))
                    << "no thumbnail shown";
                EXPECT_TRUE(ui::matchesReference(pictureWithout(after, RECT{0, 0, 0, 0}),
                                                 references + "register_shell_saved" + wm + ".png"));
            }
        }
    }
    leaveTheRegisterAndTheShell(frame, shell);
}

// Where the register's tool bar has its 保存.
const int kSaveToolX = 21, kSaveToolY = 77;
// The first drawing's 対象工種-数値 cell (the same row), and the work-type dialog told by its size.
const int kWorkTypeCellX = 178;
bool isKindsDialog(const Placed& p) { return p.width > 200 && p.width < 600 && p.height > 300 && p.height < 700; }

// The register's drafting-standard check as a person runs it from the shell on the ordering
// sample, whose third drawing has been replaced by a text file of the same name: the register
// reached as above (the notice taken, the intermediate file saved), the drawings selected by a
// drag down their file names, CAD製図基準チェック clicked and its question answered Yes. The report
// written for the check names each drawing with a finding of its own: the SXF drawings what the
// checker found in them, the text file that it cannot be read as a drawing; no drawing is reported
// unchecked, and the report does not call the drawings clean; the log names each drawing by a
// path that exists, and no failure to make the check's settings. The register shows the findings as
// its picture does. A double click on a work type opens the work-type dialog as its picture shows
// it. 保存 of the tool bar, clicked, saves the intermediate file again once its question is
// answered Yes.
TEST(WizardReadingOnScreen, TheRegistersCadCheckFindsWhatEachDrawingHolds) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "driven in the general edition";
    ASSERT_TRUE(ui::startScreen());
    HANDLE shell = nullptr;
    std::string medium, home;
    ASSERT_TRUE(startOnCopy(shell, "drawing_h20_05_order", StartOn::Folder, medium, &home));
    const std::string notDrawing = medium + "/DRAWING/D0PL003Z.P21";
    EXPECT_TRUE(fs::exists(rz::osPath(notDrawing)));
    rz::test::writeFile(notDrawing, "this is a text, not a drawing\r\n");
    const std::string references = std::string(ROROZ_TEST_SOURCE_DIR) + "/references/";
    const std::string wm = ui::windowManagerRunning() ? "_wm" : "";
    const std::string tnx = fs::path(medium).parent_path().string() + "/work.TNX";
    Placed frame, editor;
    const bool reached = openTheRegister(frame, editor) && saveFromTheNotice(editor, tnx);
    EXPECT_TRUE(reached) << "no register, or its intermediate file not saved";
    if (reached) {
        EXPECT_TRUE(settles(editor));
        // the three drawings selected by a drag down their file names, then the check
        EXPECT_TRUE(checkTheDrawings(editor, 3)) << "no question before the check";
        std::string report;
        EXPECT_TRUE(rz::test::waitFor(
            [&] {
                const std::string written = masterFileBelow(home, "TEMP/HTML_CADCHKRESHINAGATA.html");
                if (written.empty()) return false;
                report = rz::test::readFile(written);
                return report.find("D0PL003Z.P21") != std::string::npos;
            },
            60))
            << "no report of the check";
        EXPECT_TRUE(settles(editor));
        for (const char* drawing : {"D0PL001Z.P21", "D0PL002Z.P21", "D0PL003Z.P21"})
            EXPECT_NE(report.find(drawing), std::string::npos) << drawing;
        EXPECT_NE(report.find("図面ファイルを読み込めませんでした。"), std::string::npos) << "the text file's finding";
        EXPECT_EQ(report.find("実行できませんでした"), std::string::npos) << "a drawing reported unchecked";
        EXPECT_EQ(report.find("チェック結果取得に失敗"), std::string::npos) << "a drawing reported unchecked";
        EXPECT_EQ(report.find("エラー・注意は検出されませんでした"), std::string::npos) << "the drawings called clean";
        // the drawings' layers are checked: their kind comes from their names, its templates are found
        EXPECT_EQ(report.find("図面種類略語"), std::string::npos) << "a drawing of no kind";
        EXPECT_EQ(report.find("テンプレート"), std::string::npos) << "a drawing without its templates";
        // the log names each drawing checked by its path as the disk spells it
        const std::string logFile = masterFileBelow(home, "Roroz.log");
        EXPECT_FALSE(logFile.empty()) << "no log";
        const std::string log = logFile.empty() ? std::string() : rz::test::readFile(logFile);
        EXPECT_EQ(log.find("CADチェック設定ファイル作成に失敗しました"), std::string::npos);
        EXPECT_EQ(log.find("予期せぬエラー"), std::string::npos);
        const std::string checking = "/DRAWINGS/D0PL003Z.P21]をチェック中";
        const size_t named = log.find(checking);
        EXPECT_NE(named, std::string::npos) << "no drawing named in the log";
        if (named != std::string::npos) {
            const size_t open = log.rfind('[', named);
            const std::string path = log.substr(open + 1, named + checking.size() - open - std::string("]をチェック中").size() - 1);
            EXPECT_TRUE(fs::exists(rz::osPath(path))) << path;
        }
        Placed shownNow;
        if (waitForWindow(u8"発注図書作成", shownNow, 10, &isMaximised)) {
            EXPECT_TRUE(ui::matchesReference(pictureWithout(shownNow, RECT{0, 0, 0, 0}),
                                             references + "register_shell_cadcheck" + wm + ".png"));
        }

        // a double click on the first drawing's work type opens the work-type dialog over the
        // register, as its picture shows it; OK keeps the work type chosen
        doubleClickAt(editor, kWorkTypeCellX, kFirstRowY);
        Placed kinds;
        const bool opened = waitForWindow(u8"対象工種", kinds, 10, &isKindsDialog);
        EXPECT_TRUE(opened) << "no work-type dialog";
        if (opened) {
            EXPECT_TRUE(settles(kinds));
            RECT area{kinds.x, kinds.y, kinds.x + kinds.width, kinds.y + kinds.height};
            EXPECT_TRUE(ui::matchesReference(rz::display::screenshotOfScreen(area), references + "register_shell_worktypes.png"));
            keyInto(kinds, "Return");
            EXPECT_TRUE(rz::test::waitFor([&] { return shown(u8"対象工種").empty(); }, 10)) << "still open";
        }

        // 保存 of the tool bar: the file is known, so the save asks before writing it again
        const auto before = fs::last_write_time(rz::osPath(tnx));
        Sleep(1100);  // a second, so that a new write gives the file another time
        clickAt(editor, kSaveToolX, kSaveToolY);
        Placed overwrite;
        const bool confirm = waitForWindow("", overwrite, 10, &isBox);
        EXPECT_TRUE(confirm) << "no question before the save";
        if (confirm) keyInto(overwrite, "y");
        EXPECT_TRUE(rz::test::waitFor([&] { return fs::last_write_time(rz::osPath(tnx)) != before; }, 20))
            << "the intermediate file not saved again";
        Placed done;
        if (waitForWindow("", done, 5, &isBox)) keyInto(done, "Return");
    }
    leaveTheRegisterAndTheShell(frame, shell);
}

}  // namespace
