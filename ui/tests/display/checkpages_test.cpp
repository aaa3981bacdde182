// The wizard's check pages on screen: page 5's tree with its five shown states is the reference
// picture, a real click on a group's box sends one change per check of the group and redraws,
// and typing "0" as the PDF size limit brings one warning window (counted among the shown
// top-level windows), after which the edit shows the stored limit.
#include "../support/TestEdition.h"
#include "../TarrowFixture.h"
#include "../support/CheckMasters.h"
#include "../support/CheckPages.h"

#include <tarrow/ResourceHandleGuard.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>

#include <testkit/uidriver.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/input.h>
#include <win32/modal.h>

#include <gtest/gtest.h>

#include <tarrow/Command.h>

#include <algorithm>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// Runs the wizard's check pages inside a real modal loop. The fixture builds the managers, writes
// small master files into temporary folders and attaches a recorder for change notices. Each test
// queues its steps with driveModal before calling DoModal, because DoModal returns only once the
// wizard has ended. The steps share openDataChecks for the way to page 5, keep what they see in
// the test's locals and close the wizard with two cancels; most expectations on those locals
// follow after DoModal.
std::string withValue(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced, and a text without the marker comes back unchanged:
    // "limit=%SIZE%" with "%SIZE%" and "20" gives "limit=20".
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class ScreenApp : public CWinApp, public CHostApp {
public:
    // The name doubles as the title of the application's message boxes. The warning count in the
    // second test compares window titles with this same text, so the two must change together.
    ScreenApp() : CWinApp("CheckPagesOnScreen") {}
};

// SetUp prepares the wizard but leaves createWindow to the test, so the edition check at the top
// of each test comes before any wizard window is made.
class CheckPagesOnScreen : public TarrowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        TarrowFixture::SetUp();
        app = std::make_unique<ScreenApp>();
        workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        media = new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO});
        add(MANAGER_MEDIA_INFO, media);
        media->setMediaInfoRootPath(rz::test::makeTempDir("mediaroot"));
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string folder = CoreMain::getMasterPath(product);
        ASSERT_TRUE(rz::createFolderTree(folder + "/SPEC"));
        ASSERT_TRUE(rz::createFolderTree(folder + "/CHK"));
        rz::test::writeFile(folder + "/WORKDEF.XML", kCheckWorkdef);
        rz::test::writeFile(folder + "/SPEC/SPECDEF_DESIGN.XML", kCheckSpecdef);
        // The calls nest because each fills one marker: the inner one sets %PDF% to 1, the outer
        // one then sets %CAD% to 0 in the result.
        rz::test::writeFile(folder + "/CHK/CHECKLIST.XML", withValue(withValue(kCheckList, "%PDF%", "1"), "%CAD%", "0"));
        ASSERT_TRUE(masters->setMasterType(MASTER_WORKDEF, folder + "/WORKDEF.XML"));
        const std::string pdf = rz::test::makeTempDir("pdf") + "/PDFSETTING.XML";
        // This 20 is the stored limit that the second test expects back in the edit after its "0"
        // is turned down.
        rz::test::writeFile(pdf, withValue(kPdfSettings, "%SIZE%", "20"));
        ASSERT_TRUE(masters->setMasterType(112, pdf));
        const std::string common = rz::test::makeTempDir("common") + "/COMMON.XML";
        rz::test::writeFile(common, R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><データ/></masteritem></example>
  <masteritem><対象>詳細設定</対象><条件>8</条件><データ>0</データ></masteritem>
</CommonMaster>
)");
        ASSERT_TRUE(masters->setMasterType(1, common));
        wizard = std::make_unique<WizardFactory>(product, &pageLog);
        useCheckPages(*wizard, pages);
        clicks = std::make_unique<RecordingSubject>(product, "clicks", &seen);
        // The list of subjects gets a bare pointer while the fixture keeps ownership, so TearDown
        // has to take the recorder out again before it is destroyed.
        tarrowChanges->appendSubject(clicks.get());
    }
    void TearDown() override {
        // The steps hold references to locals of the test body, which are gone by now, so no step
        // may run from here on.
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript({});
        tarrowChanges->removeSubject(clicks.get());
        wizard->release();
        app.reset();
        // The specification is a static member shared by the page subjects; without this reset the
        // next test would start with KEY-A still selected.
        MediaReadPageBaseSubject::m_specInfo = SPEC_INFO();
        TarrowFixture::TearDown();
    }
    // Page 2 (a test page) leads to page 3; its detail button opens page 5.
    void openDataChecks() {
        SPEC_INFO active;
        active.specClass = "業務/土木/設計";
        active.specKey = "KEY-A";
        active.controlName = "INDEX_D.XML";
        // Set before the wizard moves, since the specification is read from this static member and
        // not passed along with the button messages.
        MediaReadPageBaseSubject::m_specInfo = active;
        // Here 2 and 3 are page numbers, whereas SetActivePage below counts from 0, so its 1 is
        // also page 2.
        wizard->observers[2]->next = 3;
        CMediaReadSheet* sheet = wizard->sheet;
        sheet->SetActivePage(1);
        // SendMessage returns only after the click has been handled, so page 3 is already reached
        // when its detail button is looked up and pressed.
        SendMessage(sheet->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(ID_WIZNEXT, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(sheet->GetSafeHwnd(), ID_WIZNEXT)));
        HWND detail = GetDlgItem(pages.startPage->GetSafeHwnd(), 1074);
        SendMessage(pages.startPage->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(1074, BN_CLICKED), reinterpret_cast<LPARAM>(detail));
        ui::pumpUntilIdle();
    }
    // Counts the notices recorded since seen was last cleared, so a test clears it right before
    // the action it wants to measure.
    size_t changes(unsigned int code) const {
        return static_cast<size_t>(std::count_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.code == code; }));
    }

    std::unique_ptr<ScreenApp> app;
    WorkAreaManager* workArea = nullptr;
    MediaInfoManager* media = nullptr;
    CommonMasterManager* masters = nullptr;
    std::unique_ptr<WizardFactory> wizard;
    CheckPages pages;
    PageLog pageLog;
    std::unique_ptr<RecordingSubject> clicks;
};

TEST_F(CheckPagesOnScreen, TheCheckTreeShowsItsStatesAndARealClickOnAGroupSendsItsChecks) {
    SKIP_IN_CLIENT_EDITION("its check pages");
    wizard->createWindow(0);
    CMediaReadSheet* sheet = wizard->sheet;
    tarrow::ResourceHandleGuard resources;
    size_t sent = 0;
    bool repainted = false;
    // Each step runs in the wizard's message loop and receives the window of that loop. The
    // captured locals outlive the steps because DoModal is called in this same function.
    ui::driveModal({[&](HWND d) {
                        openDataChecks();
                        EXPECT_EQ(sheet->GetActiveIndex(), 4);
                        ui::pumpUntilIdle();
                        EXPECT_TRUE(ui::matchesReference(ui::capture(d),
                                                         std::string(ROROZ_TEST_SOURCE_DIR) + "/references/wizard_checktree.png"));
                        CCheckBoxTreeView& tree = *pages.checkTree->getVisitorWnd();
                        HTREEITEM group = tree.findItemByText("A");
                        CRect label;
                        // TRUE asks for the rectangle of the text alone; the full row would start
                        // at the tree's edge and say nothing about where the box is.
                        tree.GetItemRect(group, &label, TRUE);
                        // Opening the pages may already have recorded notices; only those caused
                        // by the click should count.
                        seen.clear();
                        // The box stands just left of the text: a label starting at x = 40 is
                        // clicked at x = 32, halfway down its height.
                        ui::click(tree.GetSafeHwnd(), POINT{label.left - 8, (label.top + label.bottom) / 2});
                    },
                    [&](HWND d) {
                        // Waits for at least two notices, up to three seconds. The idle pump after
                        // it lets any surplus notice arrive too, so that the exact comparison with
                        // 2 can fail on a third.
                        ui::pumpUntil([&] { return changes(Command::CheckItemClicked) >= 2; }, 3000);
                        ui::pumpUntilIdle();
                        sent = changes(Command::CheckItemClicked);
                        CCheckBoxTreeView& tree = *pages.checkTree->getVisitorWnd();
                        repainted = tree.getDisplayState(tree.findItemByText("二番")) == 1;
                        // Answers Yes to whatever the cancel asks, so no message box is left
                        // waiting for a user.
                        rz::setMessageBoxScript([](const rz::MessageBoxCall&) { return IDYES; });
                        // Posted, not sent, so this step returns before the cancel is handled and
                        // the next step can take over.
                        PostMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                    },
                    // Cancel on a check page goes back to page 2; there it ends the wizard
                    [&](HWND d) { PostMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }});
    sheet->DoModal();
    // the group A holds the checks 一番 and 二番
    EXPECT_EQ(sent, 2u);
    EXPECT_TRUE(repainted);
}

TEST_F(CheckPagesOnScreen, TypingZeroAsTheLimitBringsOneWarningAndTheStoredLimitBack) {
    SKIP_IN_CLIENT_EDITION("its check pages");
    wizard->createWindow(0);
    CMediaReadSheet* sheet = wizard->sheet;
    tarrow::ResourceHandleGuard resources;
    // -1 means that the warning step has not run; any value from 0 up ends the wait in the first
    // step.
    int warnings = -1;
    std::string shown;
    ui::driveModal({[&](HWND d) {
                        openDataChecks();
                        SendMessage(d, WM_COMMAND, MAKEWPARAM(ID_WIZNEXT, BN_CLICKED),
                                    reinterpret_cast<LPARAM>(GetDlgItem(d, ID_WIZNEXT)));
                        ui::pumpUntilIdle();
                        EXPECT_EQ(sheet->GetActiveIndex(), 6);
                        HWND edit = GetDlgItem(pages.pdfPage->GetSafeHwnd(), 1045);
                        SetFocus(edit);
                        // Selects the whole text, so that the typed "0" replaces the 20 and does
                        // not become part of a longer number.
                        SendMessage(edit, EM_SETSEL, 0, -1);
                        ui::type("0");
                        // the warning's loop runs the next step
                        ui::pumpUntil([&] { return warnings >= 0; }, 3000);
                    },
                    // the warning's own loop
                    [&](HWND box) {
                        ui::pumpUntilIdle();
                        // every shown top-level window with the application's title: the warnings
                        EnumWindows(
                            [](HWND window, LPARAM count) -> BOOL {
                                char title[64] = {};
                                GetWindowText(window, title, sizeof title);
                                // EnumWindows takes a plain function without captures, so the
                                // counter travels as the LPARAM. Hidden windows and other titles
                                // are left out.
                                if (IsWindowVisible(window) && std::string(title) == "CheckPagesOnScreen")
                                    ++*reinterpret_cast<int*>(count);
                                // TRUE keeps the enumeration going; stopping at the first match
                                // would hide a second warning.
                                return TRUE;
                            },
                            reinterpret_cast<LPARAM>(&warnings));
                        // With one warning the count goes from -1 to 0 in the enumeration and to 1
                        // here; with none it ends at 0, which still releases the waiting first
                        // step.
                        ++warnings;  // from -1
                        // Closing the warning ends its inner loop, and control returns to the
                        // first step, still inside pumpUntil.
                        PostMessage(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                    },
                    [&](HWND d) {
                        ui::pumpUntilIdle();
                        char text[32] = {};
                        GetDlgItemText(pages.pdfPage->GetSafeHwnd(), 1045, text, sizeof text);
                        shown = text;
                        // Set only now, after the typed limit has been dealt with, so that the
                        // warning came up as a real window that could be counted.
                        rz::setMessageBoxScript([](const rz::MessageBoxCall&) { return IDYES; });
                        PostMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                    },
                    [&](HWND d) { PostMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }});
    sheet->DoModal();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(shown, "20");
}

}  // namespace
