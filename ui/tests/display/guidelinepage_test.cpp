// The guideline page on screen: a real click on a line ticks it, and the tick is drawn in that
// line's box at once (not only kept in the list), with nothing else left stale.
#include "CMediaReadSheet.h"
#include "CMediaReadWizardPages.h"

#include <tarrow/ResourceHandleGuard.h>

#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/listbox.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// The dark pixels (the tick's strokes) inside the check box of a line of the list, as the screen
// shows the sheet.
int darkInBox(HWND sheet, CCheckListBox& list, int line) {
    RECT row{};
    list.SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&row));
    // the box: the square at the left of the line, inside its 13-pixel frame
    const int size = std::min<int>(13, row.bottom - row.top - 2);
    RECT box{row.left + 3, row.top + (row.bottom - row.top - size) / 2 + 2, 0, 0};
    box.right = box.left + size - 4;
    box.bottom = box.top + size - 4;
    list.ClientToScreen(&box);
    RECT window{};
    GetWindowRect(sheet, &window);
    HBITMAP shot = ui::capture(sheet);
    if (shot == nullptr) return -1;
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, shot);
    int dark = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const COLORREF c = GetPixel(memory, x - window.left, y - window.top);
            if (c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) ++dark;
        }
    }
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(shot);
    return dark;
}

TEST(GuidelinePageOnScreen, AClickOnTheFirstLineDrawsItsTick) {
    ASSERT_TRUE(ui::startScreen());
    CMediaReadSheet sheet;
    CMediaReadYSelectPage guidelines;
    sheet.AddPage(&guidelines);
    struct Seen {
        int before = -1, after = -1, other = -1;
        std::vector<int> ticks;
        bool whole = false;
    } seen;
    ui::driveModal({[&](HWND) {
                        for (const char* name : {"土木設計業務等", "地質・土質調査", "工事完成図書"})
                            guidelines.m_list.AddString(name);
                        ui::pumpUntilIdle();
                        PostMessage(guidelines.GetSafeHwnd(), WM_NULL, 0, 0);  // the next step's turn
                    },
                    [&](HWND d) {
                        ui::pumpUntilIdle();
                        seen.before = darkInBox(d, guidelines.m_list, 0);
                        RECT line{};
                        guidelines.m_list.SendMessage(LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&line));
                        // on the line's text, as a person clicks a guideline
                        ui::click(guidelines.m_list.GetSafeHwnd(), POINT{line.left + 60, (line.top + line.bottom) / 2});
                        ui::pumpUntil([&] { return guidelines.m_list.GetCheck(0) == 1; }, 3000);
                        ui::pumpUntilIdle();
                        seen.after = darkInBox(d, guidelines.m_list, 0);
                        seen.other = darkInBox(d, guidelines.m_list, 1);
                        for (int i = 0; i < guidelines.m_list.GetCount(); ++i)
                            seen.ticks.push_back(guidelines.m_list.GetCheck(i));
                        seen.whole = ui::matchesFullRepaint(d, "guidelines");
                        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
                    }});
    tarrow::ResourceHandleGuard resources;
    sheet.DoModal();
    rz::setModalHook(nullptr);
    EXPECT_EQ(seen.ticks, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(seen.before, 0) << "an empty box before the click";
    EXPECT_GT(seen.after, 4) << "the tick drawn in the first line's box";
    EXPECT_EQ(seen.other, 0) << "the second line's box stays empty";
    EXPECT_TRUE(seen.whole);
}

}  // namespace
