// The small dialogs of the ordering documents on screen, each against its reference picture and a
// full repaint that changes nothing.
#include "../support/DrawingsWizard.h"
#include "../support/OutputDialogs.h"

#include "CDlg_Koshu.h"
#include "CDmSmallDialogs.h"
#include "COpenFileDialog.h"

#include <tarrow/ResourceHandleGuard.h>

#include <testkit/uidriver.h>

#include <gtest/gtest.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// Runs modal dialogs by queued steps: a test fills a dialog's members, hands a step to driveModal
// and only then calls DoModal, which blocks until the dialog closes. The step works on the open
// window and posts Cancel, so DoModal is expected to return IDCANCEL. The repaint result comes
// back through a pointer to the test's own flag.
class DrawingsDialogsOnScreen : public DrawingsWizard {
public:
    void SetUp() override {
        // A failed assertion leaves SetUp here, before the base fixture is set up, and gtest then
        // skips the test body.
        ASSERT_TRUE(ui::startScreen());
        DrawingsWizard::SetUp();
    }
    // The dialog's picture and repaint, then Cancel.
    std::function<void(HWND)> look(const std::string& picture, bool* whole) {
        // The picture name is captured by value because the step runs after look has returned; the
        // flag behind the pointer must outlive DoModal.
        return [picture, whole](HWND d) {
            ui::pumpUntilIdle();
            EXPECT_TRUE(
                ui::matchesReference(ui::capture(d), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" + picture))
                << picture;
            *whole = ui::matchesFullRepaint(d, picture);
            postClick(d, IDCANCEL);
        };
    }
};

TEST_F(DrawingsDialogsOnScreen, TheSmallDialogsMatchTheirPictures) {
    tarrow::ResourceHandleGuard resources;
    // Shared by the four dialogs and overwritten by each step, so it is checked before the next
    // dialog opens.
    bool whole = false;
    CDmIndexSelectDlg index;
    index.m_choices = {"国土交通省 工事完成図書の電子納品要領(案) 2008/05",
                       "国土交通省 工事完成図書の電子納品要領(案) 2010/09"};
    ui::driveModal({look("dm_index_select.png", &whole)});
    EXPECT_EQ(index.DoModal(), IDCANCEL);
    EXPECT_TRUE(whole);

    CDmOutputCheckDlg output;
    ui::driveModal({look("dm_output_check.png", &whole)});
    EXPECT_EQ(output.DoModal(), IDCANCEL);
    EXPECT_TRUE(whole);

    CDlg_Replace replace;
    replace.m_title = "[ライフサイクル]の一括変換";
    replace.m_message = "すべての[ライフサイクル]を変換します。";
    replace.m_label = "ライフサイクル：";
    replace.m_choices = {"計画：1", "設計：2", "施工：3", "維持：4"};
    replace.m_kind = CDlg_Replace::KIND_LIFECYCLE;
    ui::driveModal({look("dm_replace.png", &whole)});
    EXPECT_EQ(replace.DoModal(), IDCANCEL);
    EXPECT_TRUE(whole);

    CDlg_Koshu kinds;
    kinds.m_items = {{false, "001", "道路土工"}, {false, "002", "舗装工"}, {true, "100", "橋梁下部工"}};
    // Matches the third item, the only one whose flag is true.
    kinds.m_currentNumber = "100";
    ui::driveModal({look("work_kind.png", &whole)});
    EXPECT_EQ(kinds.DoModal(), IDCANCEL);
    EXPECT_TRUE(whole);
}

TEST_F(DrawingsDialogsOnScreen, TheRevisionFileDialogShowsItsCommentBelowTheList) {
    tarrow::ResourceHandleGuard resources;
    const std::string folder = rz::test::makeTempDir("revisionshown");
    rz::test::writeFile(rz::join(folder, "D0PL001A.P21"), "new");
    COpenFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "図面(*.P21)|*.P21||");
    // Only a pointer into the string is stored, so folder must stay alive and unchanged until
    // DoModal returns.
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    bool whole = false;
    ui::driveModal({[&](HWND d) {
        // the temporary folder's name changes from run to run
        SetDlgItemText(d, RZ_OFN_FOLDER, "/media/drawings");
        // Called at once on the same window; its pump runs after the text change and before the
        // capture.
        look("revision_file.png", &whole)(d);
    }});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(whole);
}

}  // namespace
