// Group boxes frame the controls inside them: they paint no interior and let the mouse through
// to what lies beneath.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/commctrl.h>
#include <win32/dialog.h>

namespace ui = rz::test::ui;

namespace {

TEST(GroupBox, ControlsInsideShowAndTakeClicks) {
    HWND parent = CreateWindowEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, nullptr, nullptr, nullptr, nullptr);
    HWND group = CreateWindowEx(0, "Button", "枠", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 5, 5, 180, 100, parent,
                                reinterpret_cast<HMENU>(1), nullptr, nullptr);
    HWND check = CreateWindowEx(0, "Button", "中", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 20, 30, 100, 20, parent,
                                reinterpret_cast<HMENU>(2), nullptr, nullptr);
    ui::pumpUntilIdle();
    ui::click(check, POINT{6, 10});
    ui::pumpUntilIdle();
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    ui::repaint(group);
    for (const rz::rec::Entry& e : ui::paintedOfKind(group, "FillRect")) {
        EXPECT_LT(e.rect.bottom - e.rect.top, 30) << "the interior is not filled";
    }
    DestroyWindow(parent);
}

}  // namespace
