// The reading wizard on screen: its start page is the reference picture, a real click on the
// check choice goes to page 2, and Alt+F4 asks the Cancel question, after which No keeps it.
#include "../TarrowFixture.h"
#include "../support/WizardFactory.h"

#include <tarrow/ResourceHandleGuard.h>

#include <garnox/CommonMasterManager.h>

#include <testkit/uidriver.h>
#include <win32/input.h>
#include <win32/modal.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace tarrow_test {
// Supplies the run-time class data that the class's DECLARE_DYNAMIC only declares; a second copy
// in another source file would break the link.
IMPLEMENT_DYNAMIC(WizardTestPage, CPropertyPageEx)
}

namespace {

const char* const kCommonMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><データ/></masteritem></example>
  <masteritem><対象>詳細設定</対象><条件>8</条件><データ>0</データ></masteritem>
</CommonMaster>
)";

class WizardOnScreen : public TarrowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        TarrowFixture::SetUp();
        auto* masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string dir = rz::test::makeTempDir("common");
        rz::test::writeFile(dir + "/COMMONMST.XML", kCommonMaster);
        ASSERT_TRUE(masters->setMasterType(1, dir + "/COMMONMST.XML"));
        wizard = std::make_unique<WizardFactory>(product, &pageLog);
        // The lambda reads `answer` at each call, so a test can change the reply between two boxes
        // while the wizard runs.
        rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) {
            boxes.push_back(call.text);
            return answer;
        });
    }
    void TearDown() override {
        // The hook and the script go first, since the script captures this fixture and must not
        // outlive it.
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript({});
        wizard->release();
        TarrowFixture::TearDown();
    }

    std::unique_ptr<WizardFactory> wizard;
    PageLog pageLog;
    std::vector<std::string> boxes;
    // No by default, so the first Cancel question leaves the sheet open; the last step of the test
    // switches it to Yes.
    int answer = IDNO;
};

TEST_F(WizardOnScreen, TheStartPageTakesARealClickAndAltF4AsksBeforeClosing) {
    wizard->createWindow(0);
    CMediaReadSheet* sheet = wizard->sheet;
    tarrow::ResourceHandleGuard resources;
    int reached = -1;
    bool stayed = false;
    // The steps are handed over before DoModal because that call blocks until the sheet closes.
    // They capture locals by reference, and these outlive the modal loop.
    ui::driveModal({[&](HWND d) {
                        ui::pumpUntilIdle();
                        EXPECT_TRUE(ui::matchesReference(ui::capture(d),
                                                         std::string(ROROZ_TEST_SOURCE_DIR) + "/references/wizard_start.png"));
                        HWND button = GetDlgItem(wizard->startPage->GetSafeHwnd(), 1047);
                        RECT r{};
                        GetClientRect(button, &r);
                        // The middle of the client area: a button 200 by 24 is clicked at (100,
                        // 12).
                        ui::click(button, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                    },
                    [&](HWND d) {
                        // Page indexes count from 0, so 1 is the second page. After a timeout
                        // `reached` still takes the actual index, and the check after DoModal
                        // reports it.
                        ui::pumpUntil([&] { return sheet->GetActiveIndex() == 1; }, 3000);
                        reached = sheet->GetActiveIndex();
                        SetForegroundWindow(d);
                        ui::withKeys({VK_MENU}, [] { ui::key(VK_F4); });
                    },
                    [&](HWND d) {
                        ui::pumpUntil([&] { return !boxes.empty(); }, 3000);
                        // Lets the No answer take effect before the window's state is sampled.
                        ui::pumpUntilIdle();
                        stayed = IsWindow(d) && IsWindowVisible(d);
                        // Must precede the posted Cancel: with No still in force the sheet would
                        // stay open and DoModal would not return.
                        answer = IDYES;
                        PostMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                                    reinterpret_cast<LPARAM>(GetDlgItem(d, IDCANCEL)));
                    }});
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(std::count(pageLog.begin(), pageLog.end(), "2:A00C+1"), 1);
    // At least one, as the closing Cancel may ask again; the assertion also guards the access to
    // boxes[0].
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "媒体読込を中止します。よろしいですか？");
    EXPECT_TRUE(stayed);
}

}  // namespace
