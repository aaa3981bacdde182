// Menus: handles and their items, menu resources, CMenu's handle maps and the frame's update
// pass of a pop-up (WM_INITMENUPOPUP → CCmdUI per item → the frame's command routing).
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <win32/resource.h>

#include <string>
#include <vector>

RZ_MENU(3001,
        RZ_POPUP("ファイル(&F)"),
            RZ_MENUITEM("開く(&O)", 0x6001),
            RZ_SEPARATOR,
            RZ_MENUITEM("閉じる(&C)", 0x6002),
            RZ_POPUP("最近(&R)"),
                RZ_MENUITEM("一番目", 0x6003),
            RZ_END_POPUP,
            RZ_MENUITEM("名前", 0x6005),
            RZ_MENUITEM("処理なし", 0x6004),
            RZ_MENUITEM("アプリ", 0x6006),
        RZ_END_POPUP,
        RZ_POPUP("ヘルプ(&H)"),
            RZ_MENUITEM("バージョン情報(&A)", 0x6259),
        RZ_END_POPUP);

namespace {

std::vector<std::string> g_log;

class MenuFrame : public CFrameWnd {
protected:
    afx_msg void OnUpdateOpen(CCmdUI* ui) { ui->Enable(FALSE); }
    afx_msg void OnClose2() {}
    afx_msg void OnUpdateClose(CCmdUI* ui) { ui->SetCheck(1); }
    afx_msg void OnUpdateRecent(CCmdUI* ui) {
        g_log.push_back("recent " + std::to_string(ui->m_pSubMenu != nullptr));
        ui->Enable(FALSE);  // a pop-up is never changed through its first item
    }
    afx_msg void OnUpdateName(CCmdUI* ui) { ui->SetText("新しい名前"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MenuFrame, CFrameWnd)
    ON_UPDATE_COMMAND_UI(0x6001, &MenuFrame::OnUpdateOpen)
    ON_COMMAND(0x6002, &MenuFrame::OnClose2)
    ON_UPDATE_COMMAND_UI(0x6002, &MenuFrame::OnUpdateClose)
    ON_UPDATE_COMMAND_UI(0x6003, &MenuFrame::OnUpdateRecent)
    ON_UPDATE_COMMAND_UI(0x6005, &MenuFrame::OnUpdateName)
END_MESSAGE_MAP()

class MenuApp : public CWinApp {
public:
    MenuApp() : CWinApp("Menus") {}

protected:
    afx_msg void OnUpdateApp(CCmdUI* ui) { ui->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MenuApp, CWinApp)
    ON_UPDATE_COMMAND_UI(0x6006, &MenuApp::OnUpdateApp)
END_MESSAGE_MAP()

class RzMfcMenu : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
};

std::string text(HMENU menu, UINT item, UINT flags) {
    CString s;
    CMenu::FromHandle(menu)->GetMenuString(item, s, flags);
    return std::string(s);
}

TEST_F(RzMfcMenu, FrameLoadsItsMenuResourceAndUpdatesAPopUpThroughItsRouting) {
    MenuApp app;
    auto* frame = new MenuFrame;
    ASSERT_TRUE(frame->LoadFrame(3001));
    CMenu* bar = frame->GetMenu();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuItemCount(), 2u);
    EXPECT_EQ(text(*bar, 1, MF_BYPOSITION), "ヘルプ(&H)");
    CMenu* file = bar->GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->GetMenuItemCount(), 7u);
    EXPECT_EQ(file->GetMenuItemID(1), 0u);                    // separator
    EXPECT_EQ(file->GetMenuItemID(3), static_cast<UINT>(-1));  // pop-up
    EXPECT_EQ(text(*file, 0x6003, MF_BYCOMMAND), "一番目");     // found inside the pop-up

    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file->m_hMenu), MAKELPARAM(0, FALSE));

    struct Case {
        UINT position;
        UINT set;  // flags that must be set
        UINT clear;
    } cases[] = {
        {0, MF_GRAYED, MF_CHECKED},               // its handler disabled it
        {2, MF_CHECKED, MF_GRAYED},               // checked, enabled by its command handler
        {3, MF_POPUP, MF_GRAYED},                 // pop-ups stay as they are
        {4, MF_GRAYED, 0},                        // text changed; no command handler: disabled
        {5, MF_GRAYED, 0},                        // no handler at all: disabled
        {6, MF_CHECKED | MF_GRAYED, 0},           // the application's handler checked it
    };
    for (const Case& c : cases) {
        UINT state = file->GetMenuState(c.position, MF_BYPOSITION);
        EXPECT_EQ(state & c.set, c.set) << c.position;
        EXPECT_EQ(state & c.clear, 0u) << c.position;
    }
    EXPECT_EQ(text(*file, 4, MF_BYPOSITION), "新しい名前");
    EXPECT_EQ(g_log, (std::vector<std::string>{"recent 1"}));

    // a disabled item's command is not carried out
    EXPECT_EQ(frame->SendMessage(WM_COMMAND, 0x6001, 0), 1);

    // the frame's menu can be replaced; the window destroys the menu it holds
    HMENU old = bar->m_hMenu;
    CMenu other;
    ASSERT_TRUE(other.CreateMenu());
    ASSERT_TRUE(other.AppendMenu(MF_STRING, 0x6259, "only"));
    EXPECT_TRUE(frame->SetMenu(&other));
    frame->DrawMenuBar();
    EXPECT_EQ(frame->GetMenu(), &other);
    EXPECT_TRUE(IsMenu(old));
    DestroyMenu(old);
    HMENU mine = other.Detach();
    frame->DestroyWindow();
    EXPECT_FALSE(IsMenu(mine));
    CMenu::DeleteTempMap();
}

TEST_F(RzMfcMenu, ItemsAreInsertedRemovedAndReadByPositionOrCommand) {
    HMENU bar = CreateMenu();
    HMENU pop = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(pop, MF_STRING, 10, "十"));
    ASSERT_TRUE(AppendMenu(pop, MF_STRING, 30, "三十"));
    ASSERT_TRUE(AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(pop), "ポップ"));
    ASSERT_TRUE(AppendMenu(bar, MF_STRING | MF_GRAYED, 40, "四十"));
    // by command: inserted before item 30 inside the pop-up
    ASSERT_TRUE(InsertMenu(bar, 30, MF_BYCOMMAND | MF_STRING, 20, "二十"));
    EXPECT_EQ(GetMenuItemID(pop, 1), 20u);
    // by position past the end: appended
    ASSERT_TRUE(InsertMenu(pop, 99, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    EXPECT_EQ(GetMenuItemCount(pop), 4);
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION) >> 8, 4u);  // a pop-up's count in the high byte
    EXPECT_FALSE(InsertMenu(bar, 99, MF_BYCOMMAND, 1, "x"));

    EXPECT_EQ(EnableMenuItem(bar, 40, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
    EXPECT_EQ(CheckMenuItem(bar, 20, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(GetMenuState(pop, 1, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(bar, 77, MF_BYCOMMAND), -1);

    // a text is cut before a double-byte character that does not fit
    char buf[4];
    EXPECT_EQ(GetMenuString(pop, 20, buf, sizeof buf, MF_BYCOMMAND), 2);
    EXPECT_EQ(std::string(buf), std::string("二十").substr(0, 2));

    // copying an item through MENUITEMINFO, as menu merging does
    char textBuf[256];
    MENUITEMINFO info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_TYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
    info.dwTypeData = textBuf;
    info.cch = sizeof textBuf;
    ASSERT_TRUE(GetMenuItemInfo(pop, 1, TRUE, &info));
    EXPECT_EQ(info.wID, 20u);
    EXPECT_EQ(info.fState & MFS_CHECKED, MFS_CHECKED);
    HMENU target = CreatePopupMenu();
    ASSERT_TRUE(InsertMenuItem(target, 0, TRUE, &info));
    EXPECT_EQ(text(target, 0, MF_BYPOSITION), "二十");
    EXPECT_EQ(GetMenuState(target, 20, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);

    // RemoveMenu hands a pop-up back alive, DeleteMenu destroys it
    ASSERT_TRUE(RemoveMenu(bar, 0, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(pop));
    ASSERT_TRUE(InsertMenu(bar, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(pop), "ポップ"));
    ASSERT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(pop));
    EXPECT_EQ(GetMenuItemCount(bar), 1);
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_EQ(GetMenuItemCount(bar), -1);
    DestroyMenu(target);
}

TEST_F(RzMfcMenu, ResourcesAndHandleMaps) {
    SetLastError(0);
    EXPECT_EQ(LoadMenu(nullptr, MAKEINTRESOURCE(3999)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    HMENU loaded = nullptr;
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(3001));
        loaded = menu.m_hMenu;
        EXPECT_EQ(CMenu::FromHandlePermanent(loaded), &menu);
        CMenu* sub = menu.GetSubMenu(0);  // temporary
        EXPECT_EQ(CMenu::FromHandlePermanent(sub->m_hMenu), nullptr);
        HMENU subHandle = sub->m_hMenu;
        CMenu::DeleteTempMap();
        EXPECT_TRUE(IsMenu(subHandle));  // freeing a temporary object leaves the menu
    }
    EXPECT_FALSE(IsMenu(loaded));  // the attached object destroyed it

    CMenu kept;
    ASSERT_TRUE(kept.CreatePopupMenu());
    CMenu again;
    EXPECT_FALSE(again.Attach(kept.m_hMenu));  // one permanent object per handle
    HMENU h = kept.Detach();
    EXPECT_TRUE(IsMenu(h));
    DestroyMenu(h);
}

}  // namespace
