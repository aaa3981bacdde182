// The file search on a real reading (support/RealRead.h): 検索 offered once the sample is read, the
// dialog filled from the read delivery, the conditions checked, a search whose result list is
// the one the search operator gives for the same conditions, the conditions remembered for the
// next opening, 検索解除, and 検査表示 between the views.
#include "support/OutputDialogs.h"
#include "support/RealRead.h"

#include <tarrow/Command.h>
#include <tarrow/Edition.h>

#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/FileCheckListBoxSubject.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/ReferenceController.h>
#include <tarrow/ReferenceSubject.h>
#include <tarrow/ReferenceWndController.h>

#include "CReferenceDlg.h"
#include "CThumNailSettingDlg.h"

#include <brume/CoreMain.h>
#include <fennix/ControllerManager.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <moldo/RoleAccess.h>
#include <axiomet/RulesFactory.h>
#include <brume/IMaster.h>
#include <brume/MasterData.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <tarrow/RulePacks.h>
#include <moldo/SearchOperator.h>
#include <moldo/SerializeOperator.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozInspectionInfo.h>
#include <mfc/cmdui.h>
#include <testkit/uidriver.h>
#include <win32/listbox.h>
#include <win32/modal.h>
#include <win32/treeview.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

std::vector<std::string> texts(HWND list) {
    std::vector<std::string> out;
    const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        out.push_back(text);
    }
    return out;
}

CCheckListBox* checkList(HWND dialog, int id) {
    return dynamic_cast<CCheckListBox*>(CWnd::FromHandle(GetDlgItem(dialog, id)));
}

std::vector<int> checks(HWND dialog, int id) {
    std::vector<int> out;
    CCheckListBox* list = checkList(dialog, id);
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i) out.push_back(list->GetCheck(i));
    return out;
}

bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// Clicks a check box or radio button as a person does: its state changes, then the dialog hears.
void press(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    SendMessage(button, BM_CLICK, 0, 0);
    pump();
}

ViewHierarchy* activeView() {
    return brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getActiveView();
}

// The update of a menu item as the frame asks it: enabled, checked.
std::pair<bool, int> menuState(unsigned int id) {
    struct Probe : CCmdUI {
        void Enable(BOOL on) override { enabled = on != FALSE; }
        void SetCheck(int state) override { check = state; }
        bool enabled = true;
        int check = -1;
    } probe;
    probe.m_nID = id;
    brume::activeManager<ControllerManager>(MANAGER_CONTROLLER).OnCmdMsg(id, -1, &probe, nullptr);
    return {probe.enabled, probe.check};
}

ReferenceWndController* searchController(WindowManager& windows) {
    return dynamic_cast<ReferenceWndController*>(
        static_cast<MidWndController*>(windows.getWndType(WndType::Reference, 0).mvc.controller));
}

TEST(RealRead, TheSampleIsSearchedAndTheSearchReleased) {
    // the client edition offers the file search only in the search view, which its menus never show
    if (tarrow::kClientEdition) GTEST_SKIP() << "the search from the inspection view is the general edition's";
    runRealReadChild("RealReadChild.TheSampleIsSearchedAndTheSearchReleased", "design_h20_05_findings");
}

TEST(RealReadChild, TheSampleIsSearchedAndTheSearchReleased) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    EXPECT_FALSE(isCommandAvailable(MenuCommand::Reference)) << "nothing read yet";
    ASSERT_TRUE(real.read());
    const HWND main = real.frame->GetSafeHwnd();
    ASSERT_TRUE(isCommandAvailable(MenuCommand::Reference));
    EXPECT_FALSE(menuState(MenuCommand::ReferenceRelease).first) << "no search view yet";
    ASSERT_NE(activeView(), nullptr);
    EXPECT_EQ(activeView()->getViewType(), ViewHierarchy::INSPECTION_VIEW);
    EXPECT_EQ(menuState(MenuCommand::InspectionShow), (std::pair<bool, int>{true, 1}));

    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });

    // the first opening: the subject's defaults, every folder ticked, the attribute items
    std::vector<std::string> folders, items;
    std::vector<unsigned int> folderIds;
    std::string treeRoot;
    ui::driveModal({[&](HWND d) {
        folders = texts(GetDlgItem(d, 1037));
        items = texts(GetDlgItem(d, 1107));
        EXPECT_EQ(checks(d, 1037), std::vector<int>(folders.size(), 1));
        EXPECT_TRUE(checked(d, 1028));
        EXPECT_TRUE(checked(d, 1006)) << "attribute data";
        EXPECT_FALSE(checked(d, 1031) || checked(d, 1032) || checked(d, 1033));
        EXPECT_TRUE(checked(d, 1097) && checked(d, 1101) && checked(d, 1103));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1107))) << "attribute data with the string search";
        for (int i = 0; i < static_cast<int>(folders.size()); ++i) {
            folderIds.push_back(static_cast<unsigned int>(SendMessage(GetDlgItem(d, 1037), LB_GETITEMDATA, i, 0)));
        }
        HWND tree = GetDlgItem(d, 1113);
        char text[64] = {};
        TVITEM item{};
        item.mask = TVIF_TEXT;
        item.hItem = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
        treeRoot = text;

        // the conversion's start and end share numbers with the attribute list's buttons: the
        // dialog's lists stay as they are
        const std::vector<int> itemChecks = checks(d, 1107);
        announce(Command::ConvertStarted);
        announce(Command::ConvertStop);
        EXPECT_EQ(checks(d, 1107), itemChecks);
        auto* subject = dynamic_cast<ReferenceSubject*>(real.windows->getWndType(WndType::Reference, 0).mvc.subject);
        ASSERT_NE(subject, nullptr);
        EXPECT_TRUE(subject->checkedItems().empty());
        EXPECT_TRUE(subject->m_redPenSet);
        // the hidden folder tree: all checked, then all cleared, root included
        announce(Command::FolderTreeCheckAll);
        announce(Command::FolderTreeUncheckAll);
        auto* dialog = dynamic_cast<CReferenceDlg*>(real.windows->getWndType(WndType::Reference, 0).wnd);
        ASSERT_NE(dialog, nullptr);
        CTreeCtrl& folderTree = dialog->m_folderTree;
        std::function<int(HTREEITEM)> checkedItems = [&](HTREEITEM at) {
            int n = 0;
            for (; at != nullptr; at = folderTree.GetNextSiblingItem(at)) {
                n += folderTree.GetCheck(at) ? 1 : 0;
                n += checkedItems(folderTree.GetChildItem(at));
            }
            return n;
        };
        EXPECT_GT(folderTree.GetCount(), 1u);
        EXPECT_EQ(checkedItems(folderTree.GetRootItem()), 0);

        // hover guidance from the shipped master; a control without a record keeps its text
        ReferenceWndController* controller = searchController(*real.windows);
        ASSERT_NE(controller, nullptr);
        std::string guidance = "kept";
        EXPECT_TRUE(controller->showGuidance(1020, guidance));
        EXPECT_EQ(guidance, "選んだ条件で検索し、見つかったファイルを検索結果に表示します。");
        guidance = "kept";
        EXPECT_FALSE(controller->showGuidance(1003, guidance));
        EXPECT_EQ(guidance, "kept");

        // the text checks: "+ +" refused, attribute data without an item refused
        SetDlgItemText(d, 1030, "+ +");
        postClick(d, 1020);
        ui::pumpUntil([&] { return boxes.size() == 1; });
        SetDlgItemText(d, 1030, "報告");
        postClick(d, 1020);
        ui::pumpUntil([&] { return boxes.size() == 2; });
        postClick(d, IDCANCEL);
    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::Reference, 0), 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "検索文字列を入力してください");
    EXPECT_EQ(boxes[1], "属性データ項目を選択してください");
    EXPECT_EQ(folders, (std::vector<std::string>{"REPORT.XML", "PHOTO.XML"}));
    EXPECT_EQ(std::find(folders.begin(), folders.end(), "DEFAULT"), folders.end());
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size()) << "each item once";
    EXPECT_FALSE(items.empty());
    EXPECT_EQ(treeRoot, "ルートフォルダ");
    EXPECT_EQ(real.windows->getWndType(WndType::Reference, 0).wnd, nullptr) << "handed back";

    // a search by file name for "PDF" on every folder
    boxes.clear();
    ui::driveModal({[&](HWND d) {
        press(d, 1029);
        SetDlgItemText(d, 1030, "PDF");
        postClick(d, 1020);
    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::Reference, 0), 1);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    ASSERT_NE(activeView(), nullptr);
    EXPECT_EQ(activeView()->getViewType(), ViewHierarchy::SEARCH_VIEW);
    EXPECT_EQ(real.bars->outBar->GetFolderText(real.bars->outBar->GetSelFolder()), std::string("検査"));
    WindowManager::WindowType found = real.windows->getWndType(WndType::SearchView, 0);
    ASSERT_NE(found.wnd, nullptr);
    CString title;
    found.wnd->GetWindowText(title);
    EXPECT_NE(std::string(title).find("検索結果"), std::string::npos) << std::string(title);
    // the result window is maximised: the frame's title names it
    CString frameTitle;
    real.frame->GetWindowText(frameTitle);
    EXPECT_NE(std::string(frameTitle).find(" - [検索結果 - "), std::string::npos) << std::string(frameTitle);

    // the same conditions run by the operator here
    SearchOperator op;
    op.SetObjectIDs(std::list<unsigned int>(folderIds.begin(), folderIds.end()));
    op.setCharSw(true);
    op.setCharTarg(Reference_String::CHR_FILENAME);
    op.setChar("PDF");
    ASSERT_EQ(op.action(nullptr), 2);
    const std::list<unsigned int> expected = op.getResultObjIDs();
    EXPECT_FALSE(expected.empty());
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(
        real.windows->getWndType(WndType::SearchView, 0).mvc.controller);
    ASSERT_NE(frame, nullptr);
    auto* listed = dynamic_cast<FileListViewSubject*>(frame->getWindowTypes()[1].mvc.subject);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(std::list<unsigned int>(listed->getFileList().begin(), listed->getFileList().end()), expected);
    EXPECT_EQ(listed->getTitle(), "検索結果 - " + std::to_string(expected.size()) + "個のファイルが検索されました");

    // the found files tagged through the file list's request, in a scripted tag dialog
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    auto label = [&](unsigned int id) {
        auto* info = getRole<RorozInspectionInfo>(objects.getIRoroz(id), ROLE_INSPECTIONINFO);
        return info != nullptr ? info->getLabelInfo() : std::string("(none)");
    };
    auto tag = [&](const std::list<unsigned int>& ids, std::function<void(HWND)> step) {
        auto* request = new CommandParameter(COMMAND_TYPE{kProduct, Command::TagSetting, 0});
        for (unsigned int id : ids) request->setParameter("RorozObjectID", new TParameter<unsigned int>(id));
        ui::driveModal({step});
        EXPECT_TRUE(executeCommand(Command::TagSetting, request));
        EXPECT_EQ(real.windows->getWndType(WndType::TagSetting, 0).wnd, nullptr) << "handed back";
    };
    std::string header, shownText;
    auto read = [&](HWND d) {
        char text[256] = {};
        GetDlgItemText(d, 1020, text, sizeof text);
        header = text;
        GetDlgItemText(d, 1022, text, sizeof text);
        shownText = text;
    };
    tag(expected, [&](HWND d) {
        read(d);
        SetDlgItemText(d, 1022, "要確認");
        postClick(d, IDOK);
    });
    EXPECT_EQ(header, "選択ファイル数 ： " + std::to_string(expected.size()));
    EXPECT_EQ(shownText, "");
    for (unsigned int id : expected) EXPECT_EQ(label(id), "要確認") << id;
    // the view that asked is redrawn at once after the dialog
    struct PaintCounter : CWnd {
        int paints = 0;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_PAINT) ++paints;
            return CWnd::WindowProc(message, wParam, lParam);
        }
    } view;
    ASSERT_TRUE(view.CreateEx(0, nullptr, "view", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr));
    pump();
    view.paints = 0;
    {
        auto* request = new CommandParameter(COMMAND_TYPE{kProduct, Command::TagSetting, 0});
        request->setParameter("RorozObjectID", new TParameter<unsigned int>(expected.front()));
        request->setParameter("CWnd", new TParameter<CWnd*>(&view));
        ui::driveModal({[&](HWND d) { PostMessage(d, WM_COMMAND, IDCANCEL, 0); }});
        EXPECT_TRUE(executeCommand(Command::TagSetting, request));
    }
    EXPECT_GE(view.paints, 1);
    view.paints = 0;
    tag({expected.front()}, [&](HWND d) { PostMessage(d, WM_COMMAND, IDCANCEL, 0); });
    pump();
    EXPECT_EQ(view.paints, 0) << "a request without a view redraws nothing";
    view.DestroyWindow();

    // one file: its name and its label; クリア then Cancel keeps the label
    tag({expected.front()}, [&](HWND d) {
        read(d);
        postClick(d, 1013);
        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(header, "ファイル名 ： " + objects.getIRoroz(expected.front())->getName());
    EXPECT_EQ(shownText, "要確認");
    EXPECT_EQ(label(expected.front()), "要確認");

    // a search of the tags finds exactly those files
    ui::driveModal({[&](HWND d) {
        press(d, 1004);
        SetDlgItemText(d, 1030, "要確認");
        postClick(d, 1020);
    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::Reference, 0), 1);
    EXPECT_EQ(real.windows->getWndType(WndType::SearchView, 0).mvc.controller, frame) << "the same window";
    EXPECT_EQ(std::list<unsigned int>(listed->getFileList().begin(), listed->getFileList().end()), expected);

    // cancelled while the search runs: the dialog goes, the worker ends, no report comes after
    ui::driveModal({[&](HWND d) {
        press(d, 1029);
        SetDlgItemText(d, 1030, "PDF");
        postClick(d, 1020);
        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::Reference, 0), 1);
    EXPECT_EQ(real.windows->getWndType(WndType::Reference, 0).wnd, nullptr);
    for (int i = 0; i < 20; ++i) {
        pump();
        Sleep(10);
    }
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(activeView()->getViewType(), ViewHierarchy::SEARCH_VIEW);

    // the conditions come back at the next opening; 0 hits keep the dialog open
    std::vector<std::string> shownAgain;
    bool searchUsable = false;
    int progress = -1;
    ui::driveModal({[&](HWND d) {
        // those of the cancelled search, which had started
        EXPECT_TRUE(checked(d, 1029));
        char text[64] = {};
        GetDlgItemText(d, 1030, text, sizeof text);
        EXPECT_STREQ(text, "PDF");
        EXPECT_EQ(checks(d, 1037), std::vector<int>(folders.size(), 1));
        SetDlgItemText(d, 1030, "存在しない名前");
        postClick(d, 1020);
        ui::pumpUntil([&] { return !boxes.empty(); });
        pump();
        searchUsable = IsWindowEnabled(GetDlgItem(d, 1020)) != FALSE;
        progress = static_cast<int>(SendMessage(GetDlgItem(d, 1003), PBM_GETPOS, 0, 0));
        postClick(d, IDCANCEL);
    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::Reference, 0), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "検索結果が0件でした。");
    EXPECT_TRUE(searchUsable);
    EXPECT_EQ(progress, 0);

    // 検索解除: enabled in the search view only; the inspection view back, every window closed
    EXPECT_EQ(menuState(MenuCommand::InspectionShow).first, false) << "disabled in the search view";
    EXPECT_TRUE(menuState(MenuCommand::ReferenceRelease).first);
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::ReferenceRelease, 0), 1);
    pump();
    EXPECT_EQ(activeView()->getViewType(), ViewHierarchy::INSPECTION_VIEW);
    EXPECT_EQ(real.windows->getWndType(WndType::SearchView, 0).wnd, nullptr) << "closed";
    real.frame->GetWindowText(frameTitle);
    EXPECT_EQ(std::string(frameTitle).find("検索結果"), std::string::npos) << std::string(frameTitle);
    EXPECT_FALSE(menuState(MenuCommand::ReferenceRelease).first);
    // the conditions are forgotten: the next opening has the defaults
    ui::driveModal({[&](HWND d) {
        EXPECT_TRUE(checked(d, 1006));
        char text[64] = {};
        GetDlgItemText(d, 1030, text, sizeof text);
        EXPECT_STREQ(text, "");
        EXPECT_EQ(checks(d, 1037), std::vector<int>(folders.size(), 1));
        postClick(d, IDCANCEL);
    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::Reference, 0), 1);

    // 検査表示: to the delivery view and back
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionShow, 0), 1);
    EXPECT_EQ(activeView()->getViewType(), ViewHierarchy::IMAGE_VIEW);
    EXPECT_EQ(menuState(MenuCommand::InspectionShow), (std::pair<bool, int>{true, 0}));
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionShow, 0), 1);
    EXPECT_EQ(activeView()->getViewType(), ViewHierarchy::INSPECTION_VIEW);
    // the thumbnail settings of a found file's kind: an item added, 小 chosen, OK
    {
        const unsigned int file = expected.front();
        const unsigned int kind = objects.getIRoroz(file)->getType().rorozID;
        IMaster* items = tarrow::ruleMaster(
            brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRuleByRorozID(kind), MASTER_THUMBNAIL_ITEM);
        ASSERT_NE(items, nullptr);
        auto recordsOf = [&](bool ofKind) {
            std::vector<std::string> out;
            CommonMasterOperator read(items, false);
            EXPECT_TRUE(read.initData());
            for (unsigned int i = 1; i <= read.getCount(); ++i) {
                MasterData r = read.indexOf(i);
                const bool mine = r.getParam(CommonMasterOperator::DRT_CONDITION).text() == std::to_string(kind);
                if (mine == ofKind)
                    out.push_back(r.getParam(CommonMasterOperator::DRT_TARGET).text() + "|" +
                                  r.getParam(CommonMasterOperator::DRT_CONDITION).text());
            }
            return out;
        };
        const std::vector<std::string> others = recordsOf(false);
        const std::vector<std::string> before = recordsOf(true);
        std::vector<std::string> available;
        std::string added;
        bool mediumChecked = false;
        ui::driveModal({[&](HWND d) {
            auto* dialog =
                dynamic_cast<CThumNailSettingDlg*>(real.windows->getWndType(WndType::ThumbnailSetting, 0).wnd);
            ASSERT_NE(dialog, nullptr);
            available = texts(GetDlgItem(d, 1023));
            mediumChecked = checked(d, 1001);
            EXPECT_EQ(std::string(dialog->m_grid.GetTextMatrix(0, 1)), "項目名");
            EXPECT_EQ(std::string(dialog->m_grid.GetTextMatrix(1, 0)), "1");
            // the last offered item that is not shown yet, into the first free row
            for (auto it = available.rbegin(); it != available.rend() && added.empty(); ++it) {
                if (std::find(before.begin(), before.end(), *it + "|" + std::to_string(kind)) == before.end())
                    added = *it;
            }
            dialog->m_list.SetCurSel(
                static_cast<int>(std::find(available.begin(), available.end(), added) - available.begin()));
            dialog->m_grid.SetRow(1);
            postClick(d, 1011);
            press(d, 1002);
            postClick(d, IDOK);
        }});
        auto* request = new CommandParameter(COMMAND_TYPE{kProduct, Command::ThumbnailSetting, 0});
        request->setParameter("RorozObjectID", new TParameter<unsigned int>(file));
        EXPECT_TRUE(executeCommand(Command::ThumbnailSetting, request));
        EXPECT_EQ(real.windows->getWndType(WndType::ThumbnailSetting, 0).wnd, nullptr) << "handed back";
        EXPECT_FALSE(available.empty());
        EXPECT_TRUE(mediumChecked) << "the shipped size";
        ASSERT_FALSE(added.empty());
        std::vector<std::string> after = before;
        after.push_back(added + "|" + std::to_string(kind));
        EXPECT_EQ(recordsOf(true), after);
        EXPECT_EQ(recordsOf(false), others) << "other kinds kept";
        CommonMasterOperator common(CommonFunction::getCommonMaster(MASTER_COMMON), false);
        ASSERT_TRUE(common.initData());
        std::vector<MasterData> sizes;
        common.getData(sizes, "表示設定", "");
        std::vector<std::string> marks;
        for (MasterData& r : sizes)
            marks.push_back(r.getParam(CommonMasterOperator::DRT_DISP).text() + "|" +
                            r.getParam(CommonMasterOperator::DRT_CONDITION).text());
        EXPECT_EQ(marks, (std::vector<std::string>{"大|", "中|", "小|default"}));
    }

    // the labels outlive a save and a reopening of the work area
    {
        // 閉じる saves the work area and starts the product afresh; opened again as a saved one
        EXPECT_TRUE(executeCommand(MenuCommand::FileClose,
                                   new CommandParameter(COMMAND_TYPE{kProduct, MenuCommand::FileClose, 0})));
        pump();
        MediaInfoManager& media = brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO);
        ASSERT_NE(media.begin(), media.end());
        ASSERT_TRUE(media.setActiveMediaInfo(media.begin()->id));
        ASSERT_TRUE(SerializeOperator().deserialize());
        ObjectManager& reopened = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
        for (unsigned int id : expected) {
            auto* info = getRole<RorozInspectionInfo>(reopened.getIRoroz(id), ROLE_INSPECTIONINFO);
            ASSERT_NE(info, nullptr) << id;
            EXPECT_EQ(info->getLabelInfo(), "要確認") << id;
        }
        announce(Command::MediaReadComplete, &real.reading());
    }

    // remembered folders are matched without regard to case; one no longer offered is passed over
    {
        ReferenceCondition remembered;
        remembered.setSaved(1);
        remembered.setStringCheckedItems({"photo.xml", "GONE.XML"});
        remembered.setTargetKind(0);
        remembered.setSearchText("x");
        std::vector<int> ticked;
        ui::driveModal({[&](HWND d) {
            ticked = checks(d, 1037);
            postClick(d, IDCANCEL);
        }});
        auto* request = new CommandParameter(COMMAND_TYPE{kProduct, MenuCommand::Reference, 0});
        request->setParameter("GeneralUint", new TParameter<ReferenceCondition*>(&remembered));
        EXPECT_TRUE(executeCommand(MenuCommand::Reference, request));
        EXPECT_EQ(ticked, (std::vector<int>{0, 1})) << "REPORT.XML, PHOTO.XML";
    }

    // 検索 without its conditions: refused at the command, nothing left open, the resources back
    const HINSTANCE resources = AfxGetResourceHandle();
    // (the receiver's FennixException ends at the command, which answers false)
    EXPECT_FALSE(executeCommand(MenuCommand::Reference,
                                new CommandParameter(COMMAND_TYPE{kProduct, MenuCommand::Reference, 0})));
    EXPECT_EQ(real.windows->getWndType(WndType::Reference, 0).wnd, nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), resources);

    // 検査表示 with a window open asks first: No leaves all as it is, Yes closes and switches
    ui::driveModal({[&](HWND d) {
        press(d, 1004);
        SetDlgItemText(d, 1030, "要確認");
        postClick(d, 1020);
    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::Reference, 0), 1);
    ASSERT_EQ(activeView()->getViewType(), ViewHierarchy::SEARCH_VIEW) << "the reopened labels are found";
    ASSERT_NE(real.windows->getWndType(WndType::SearchView, 0).wnd, nullptr);
    EXPECT_FALSE(menuState(MenuCommand::InspectionShow).first);
    int answer = IDNO;
    boxes.clear();
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return answer;
    });
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionShow, 0), 1);
    pump();
    EXPECT_EQ(activeView()->getViewType(), ViewHierarchy::SEARCH_VIEW);
    EXPECT_NE(real.windows->getWndType(WndType::SearchView, 0).wnd, nullptr);
    answer = IDYES;
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionShow, 0), 1);
    pump();
    EXPECT_EQ(activeView()->getViewType(), ViewHierarchy::INSPECTION_VIEW)
        << "from the search view to the inspection view";
    EXPECT_EQ(real.windows->getWndType(WndType::SearchView, 0).wnd, nullptr);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0],
              "検査ビューを切換えるにはすべてのウィンドウを閉じる必要があります。\nウィンドウを閉じて検査ビューを切換え"
              "ますか?");

    // an empty text given on OK empties every chosen file's label
    ObjectManager& now = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    tag(expected, [&](HWND d) { postClick(d, IDOK); });
    for (unsigned int id : expected) {
        auto* info = getRole<RorozInspectionInfo>(now.getIRoroz(id), ROLE_INSPECTIONINFO);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getLabelInfo(), "") << id;
    }

    // no size marked "default" in the common master: the settings open at 中 without items
    {
        CommonMasterOperator common(CommonFunction::getCommonMaster(MASTER_COMMON), true);
        ASSERT_TRUE(common.initData());
        std::vector<MasterData> sizes;
        common.getData(sizes, "表示設定", "");
        for (MasterData& r : sizes) r.setParam(CommonMasterOperator::DRT_CONDITION, "");
    }
    std::vector<std::string> offered = {"?"};
    bool medium = false;
    ui::driveModal({[&](HWND d) {
        offered = texts(GetDlgItem(d, 1023));
        medium = checked(d, 1001);
        postClick(d, IDCANCEL);
    }});
    auto* settings = new CommandParameter(COMMAND_TYPE{kProduct, Command::ThumbnailSetting, 0});
    settings->setParameter("RorozObjectID", new TParameter<unsigned int>(expected.front()));
    EXPECT_TRUE(executeCommand(Command::ThumbnailSetting, settings));
    EXPECT_TRUE(offered.empty());
    EXPECT_TRUE(medium);

    rz::setMessageBoxScript(nullptr);
    rz::setModalHook(nullptr);
}

}  // namespace
