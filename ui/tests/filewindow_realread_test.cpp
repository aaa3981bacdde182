// The file-list window after a real reading (support/RealRead.h) of the H20_05 design sample: a
// double click on the index file's group in the inspection tree opens its list; the file opens
// through the desktop, is copied into a folder of the user's choice, and closing the delivery
// closes the window.
#include "support/RealRead.h"

#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/FileListViewController.h>
#include <FileListCtrl.h>

#include <brume/FileInfoGetter.h>
#include <testkit/uidriver.h>
#include <win32/input.h>
#include <win32/path.h>
#include <win32/shellapi.h>
#include <win32/shlobj.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

TEST(RealRead, TheIndexFileOpensAsAListWithItsCommands) {
    runRealReadChild("RealReadChild.TheIndexFileOpensAsAListWithItsCommands");
}

TEST(RealReadChild, TheIndexFileOpensAsAListWithItsCommands) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    InspectTree* tree = real.bars->tree;
    HTREEITEM index = tree->GetRootItem();
    ASSERT_NE(index, nullptr);
    ASSERT_EQ(std::string(tree->GetItemText(index)), "業務管理ファイル (1)");
    CRect text;
    ASSERT_TRUE(tree->GetItemRect(index, &text, TRUE));
    ui::doubleClick(tree->GetSafeHwnd(), POINT{text.left + 4, (text.top + text.bottom) / 2});
    ui::pumpUntilIdle();

    WindowManager& windows = *real.windows;
    WindowManager::WindowType open{0, nullptr, 0, MVC_Type()};
    for (const WindowManager::WindowType& record : windows.getWndList())
        if (record.type == 30) open = record;
    ASSERT_NE(open.wnd, nullptr) << "the list window";
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(open.mvc.controller);
    ASSERT_NE(frame, nullptr);
    auto* list = dynamic_cast<FileListCtrl*>(frame->getWindowTypes()[2].wnd);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 1);
    auto* controller = dynamic_cast<FileListViewController*>(frame->getWindowTypes()[1].mvc.controller);
    ASSERT_NE(controller, nullptr);
    list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);

    // APP起動: the index file through the desktop (recorded)
    rz::shell::clearRecordedOpens();
    EXPECT_TRUE(controller->onAppOpen());
    ASSERT_EQ(rz::shell::recordedOpens().size(), 1u);
    EXPECT_EQ(FileInfoGetter::getFileName(rz::shell::recordedOpens()[0].target), "INDEX_D.XML");

    // copied into a sandbox folder, which then opens
    const std::string sandbox = rz::test::makeTempDir("copy");
    ui::driveModal({[&](HWND d) {
        SendMessage(d, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(sandbox.c_str()));
        PostMessage(d, WM_COMMAND, IDOK, 0);
    }});
    EXPECT_TRUE(controller->onFileCopy());
    rz::setModalHook(nullptr);
    EXPECT_TRUE(FileInfoGetter::isExist(rz::join(sandbox, "INDEX_D.XML")));
    EXPECT_EQ(rz::shell::recordedOpens().back().target, sandbox);

    // the delivery closed: the window goes, the work area is saved
    auto* bag = new CommandParameter(COMMAND_TYPE{readcheck::productID(), MenuCommand::FileClose, 0});
    EXPECT_TRUE(executeCommand(MenuCommand::FileClose, bag));
    ui::pumpUntilIdle();
    for (const WindowManager::WindowType& record : brume::activeManager<WindowManager>(MANAGER_WINDOW).getWndList())
        EXPECT_NE(record.type, 30u);
}

}  // namespace

namespace {

// Every data column of the list wide enough for its heading: headings that share a long beginning
// ("報告書オリジナル…") are told apart.
TEST(RealRead, EveryHeadingOfTheOriginalFilesListIsShownWhole) {
    runRealReadChild("RealReadChild.EveryHeadingOfTheOriginalFilesListIsShownWhole");
}

TEST(RealReadChild, EveryHeadingOfTheOriginalFilesListIsShownWhole) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    InspectTree* tree = real.bars->tree;
    // the originals' group below the reports
    HTREEITEM originals = nullptr;
    std::vector<HTREEITEM> pending{tree->GetRootItem()};
    while (!pending.empty() && originals == nullptr) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        for (; item != nullptr; item = tree->GetNextSiblingItem(item)) {
            if (std::string(tree->GetItemText(item)).rfind("オリジナルファイル", 0) == 0) {
                originals = item;
                break;
            }
            tree->Expand(item, TVE_EXPAND);
            if (HTREEITEM child = tree->GetChildItem(item)) pending.push_back(child);
        }
    }
    ASSERT_NE(originals, nullptr);
    tree->EnsureVisible(originals);
    CRect text;
    ASSERT_TRUE(tree->GetItemRect(originals, &text, TRUE));
    ui::doubleClick(tree->GetSafeHwnd(), POINT{text.left + 4, (text.top + text.bottom) / 2});
    ui::pumpUntilIdle();
    FileListCtrl* list = nullptr;
    for (const WindowManager::WindowType& record : real.windows->getWndList()) {
        auto* frame = record.type == 30 ? dynamic_cast<ChildFrameWndFactory::FrameController*>(record.mvc.controller)
                                        : nullptr;
        if (frame != nullptr) list = dynamic_cast<FileListCtrl*>(frame->getWindowTypes()[2].wnd);
    }
    ASSERT_NE(list, nullptr) << "the originals' list";
    CHeaderCtrl* header = list->GetHeaderCtrl();
    ASSERT_NE(header, nullptr);
    int shared = 0;
    for (int column = 0; column < header->GetItemCount(); ++column) {
        char name[128] = {};
        HDITEM item{};
        item.mask = HDI_TEXT | HDI_WIDTH;
        item.pszText = name;
        item.cchTextMax = sizeof name;
        ASSERT_TRUE(header->GetItem(column, &item));
        const std::string heading = name;
        if (heading.rfind("報告書オリジナル", 0) != 0) continue;
        ++shared;
        EXPECT_GE(item.cxy, list->GetStringWidth(heading.c_str()) + 12) << heading << " is cut";
    }
    EXPECT_GE(shared, 2) << "the originals' items";
}

}  // namespace
