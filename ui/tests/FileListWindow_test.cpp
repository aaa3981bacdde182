// The file list wired as its window's factory wires it (support/FileListWindow.h): columns and
// rows of a view node, lazy filling while scrolling, header sorts, selection and check-box
// commands, the context menu, Enter, the status line and a refresh.
#include "support/FileListWindow.h"

#include <testkit/uidriver.h>
#include <algorithm>
#include <win32/fileapi.h>

#include <tarrow/Command.h>
#include <tarrow/Edition.h>
#include <tarrow/FileListColumns.h>
#include <tarrow/WndType.h>

namespace ui = rz::test::ui;

namespace {

using tarrow_test::FileListWindow;
using tarrow_test::Ran;
using tarrow_test::kFile;
using tarrow_test::kFolder;
using tarrow_test::kRecord;

// The editions' fixed columns: the general edition's box, label and icon, the client's icon.
const int kData = filelist::kFirstDataColumn;
const int kIcon = filelist::kIconColumn;
const int kLabel = filelist::kLabelColumn;

std::vector<std::string> withFixed(std::vector<std::string> data) {
    std::vector<std::string> all = tarrow::kClientEdition ? std::vector<std::string>{""}
                                                          : std::vector<std::string>{"検査", "", ""};
    all.insert(all.end(), data.begin(), data.end());
    return all;
}

TEST_F(FileListWindow, EmptyNodeAndPlainFiles) {
    ViewNode* top = node(nullptr, 1, "検査");
    node(top, 10, "空");
    ASSERT_TRUE(views->setActiveView(ViewHierarchy::INSPECTION_VIEW));
    ASSERT_TRUE(observer->createList(nullptr));
    EXPECT_EQ(headers(), withFixed({}));
    expectPlainFixedMarks();

    IRoroz* pdf = realFile("A.PDF", 121958);  // 119.1 KB
    fileNode(node(top, 11, "図面"), pdf);
    ASSERT_TRUE(show(11));
    EXPECT_EQ(headers(), withFixed({"ファイル名", "サイズ(KB)", "更新日時"}));
    EXPECT_EQ(list->GetItemText(0, kData), "A.PDF");
    EXPECT_EQ(list->GetItemText(0, kData + 1), "120");
    EXPECT_FALSE(std::string(list->GetItemText(0, kData + 2)).empty());
    EXPECT_EQ(subImage(0, kIcon), static_cast<int>(IconOperator().getImageIndex(pdf)));
    if (kLabel >= 0) {
        EXPECT_EQ(subImage(0, kLabel), -1);
    }
    EXPECT_EQ(list->GetItemData(0), pdf->getID());
    // the user-file role adds the path
    IRoroz* user = realFile("B.PDF", 10, ROLE_USERFILE);
    dynamic_cast<RorozInspectionInfo&>(user->getRole(ROLE_INSPECTIONINFO)).setLabelInfo("付箋");
    fileNode(node(top, 12, "利用者"), user);
    delete rules->rule.masters[102];
    rules->rule.masters[102] = master(102, "STRUCT2.XML",
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<StructMaster>\r\n"
        "<example><roroz_object><rorozID/><roletype/></roroz_object></example>\r\n"
        "<roroz_object><rorozID>1205</rorozID><roletype>81921</roletype></roroz_object>\r\n</StructMaster>\r\n");
    ASSERT_TRUE(show(12));
    EXPECT_EQ(headers().back(), "パス");
    EXPECT_EQ(list->GetItemText(0, kData + 3), rz::join(folder, "B.PDF").c_str());
    // the client edition's list shows no labels
    if (kLabel >= 0) {
        EXPECT_EQ(subImage(0, kLabel), static_cast<int>(IconOperator().getImageIndex(std::string("LABEL"))));
    }
    EXPECT_TRUE(list->GetExtendedStyle() & LVS_EX_CHECKBOXES);
}

// A file its management file lists but the delivery lacks (kept by its bare name, or a path that
// is gone) is listed with the others, its row ghosted; present files are not.
TEST_F(FileListWindow, ListedFilesTheDeliveryLacksAreGhosted) {
    ViewNode* top = node(nullptr, 1, "検査");
    ASSERT_TRUE(views->setActiveView(ViewHierarchy::INSPECTION_VIEW));
    ASSERT_TRUE(observer->createList(nullptr));
    ViewNode* reports = node(top, 11, "報告書");
    IRoroz* present = realFile("A.PDF", 10);
    IRoroz* bare = make(kFile, ROLE_REALFILE | ROLE_INSPECTIONINFO, "B.PDF");
    dynamic_cast<RorozRealFile&>(bare->getRole(ROLE_REALFILE)).setPath("B.PDF");
    IRoroz* gone = realFile("C.PDF", 10);
    ASSERT_TRUE(DeleteFile(rz::join(folder, "C.PDF").c_str()));
    for (IRoroz* file : {present, bare, gone}) fileNode(reports, file);
    ASSERT_TRUE(show(11));
    ASSERT_EQ(list->GetItemCount(), 3);
    std::vector<std::string> rows;
    for (int row = 0; row < list->GetItemCount(); ++row)
        rows.push_back(std::string(list->GetItemText(row, kData)) + ((list->GetItemState(row, LVIS_CUT) & LVIS_CUT) ? " cut" : ""));
    EXPECT_EQ(rows, (std::vector<std::string>{"A.PDF", "B.PDF cut", "C.PDF cut"}));
}

// Records: the master's columns in its order, the default order by B then A with the ascending
// mark on the first data column; a listed object without inspection information takes the boxes away.
TEST_F(FileListWindow, RecordColumnsDefaultOrderAndBoxes) {
    IRoroz* r1 = record("R1", "2", "1", "t1");
    IRoroz* r2 = record("R2", "1", "1", "t2");
    IRoroz* r3 = record("R3", "3", "0", "t3");
    listNode({r1, r2, r3});
    EXPECT_EQ(headers(), withFixed({"A", "T", "B"}));
    EXPECT_EQ(subject->getFileList(), (std::vector<unsigned int>{r3->getID(), r2->getID(), r1->getID()}));
    EXPECT_EQ(list->GetItemText(0, kData), "3");
    EXPECT_EQ(list->GetItemText(2, kData + 1), "t1");
    EXPECT_EQ(headerImage(kData), 2);
    expectPlainFixedMarks();
    EXPECT_EQ(subject->getSortDirection(), SORT_ASCENDING);
    EXPECT_TRUE(subject->getDefaultSort());
    // row 0 was selected with the rows; a command naming no object leaves nothing selected
    EXPECT_EQ(list->GetSelectedCount(), 0u);
    EXPECT_TRUE(list->GetItemState(0, LVIS_FOCUSED));
    // a record without the inspection role
    IRoroz* bare = make(kRecord, ROLE_RELATE, "素");
    fileNode(node(nullptr, 2, "他"), bare);
    ASSERT_TRUE(show(2));
    EXPECT_FALSE(list->GetExtendedStyle() & LVS_EX_CHECKBOXES);
}

TEST_F(FileListWindow, MediumImageViewAlignsNumericColumnsRight) {
    IRoroz* r1 = record("R1", "2", "1", "t1");
    ViewNode* top = node(nullptr, 1, "媒体", ViewNode::KIND_FOLDER, ViewHierarchy::IMAGE_VIEW);
    fileNode(top, r1, ViewNode::KIND_FILE, ViewHierarchy::IMAGE_VIEW);
    ASSERT_TRUE(views->setActiveView(ViewHierarchy::IMAGE_VIEW));
    ASSERT_TRUE(show(1));
    EXPECT_EQ(headers(), withFixed({"A", "T", "B"}));
    LVCOLUMN column{};
    column.mask = LVCF_FMT;
    list->GetColumn(kData, &column);
    EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);
    list->GetColumn(kData + 1, &column);
    EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
}

// 3,000 rows, 20 a page: the first 41 complete at once, the others id and box only, until they
// come into view (scrolled to 1,000: 980 to 1,039; End: the last 40).
TEST_F(FileListWindow, RowsAreFilledAsTheyComeIntoView) {
    std::vector<IRoroz*> many;
    for (int i = 0; i < 3000; ++i) many.push_back(make(kFile, ROLE_REALFILE | ROLE_INSPECTIONINFO, "F" + std::to_string(i)));
    dynamic_cast<RorozInspectionInfo&>(many[2000]->getRole(ROLE_INSPECTIONINFO)).setInspectionFlag(true);
    listNode(many);
    ASSERT_EQ(list->GetItemCount(), 3000);
    ASSERT_EQ(list->GetCountPerPage(), 20);
    auto filledRows = [&] {
        std::vector<int> rows;
        for (int i = 0; i < 3000; ++i)
            if (filled(i)) rows.push_back(i);
        return rows;
    };
    auto range = [](int from, int to) {
        std::vector<int> rows;
        for (int i = from; i <= to; ++i) rows.push_back(i);
        return rows;
    };
    EXPECT_EQ(filledRows(), range(0, 40));
    EXPECT_EQ(list->GetItemText(41, kData), "");
    EXPECT_EQ(list->GetItemData(2999), many[2999]->getID());
    EXPECT_TRUE(list->GetCheck(2000)) << "a row not filled has its box";
    EXPECT_FALSE(list->GetCheck(1999));
    list->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1000), 0);
    list->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    std::vector<int> expected = range(0, 40);
    for (int i : range(980, 1039)) expected.push_back(i);
    EXPECT_EQ(filledRows(), expected);
    EXPECT_EQ(list->GetItemText(1000, kData), "F1000");
    list->SetFocus();
    list->SendMessage(WM_KEYDOWN, VK_END, 0);
    for (int i : range(2960, 2999)) expected.push_back(i);
    EXPECT_EQ(filledRows(), expected);
}

TEST_F(FileListWindow, ARowWithoutInspectionPastTheFirstPagesTakesTheBoxesAway) {
    std::vector<IRoroz*> many;
    for (int i = 0; i < 100; ++i)
        many.push_back(make(kFile, ROLE_REALFILE | (i == 70 ? 0u : ROLE_INSPECTIONINFO), "F" + std::to_string(i)));
    listNode(many);
    ASSERT_EQ(list->GetItemCount(), 100);
    EXPECT_EQ(list->GetExtendedStyle() & LVS_EX_CHECKBOXES, 0u);
    EXPECT_EQ(list->GetItemData(70), many[70]->getID());
    EXPECT_EQ(list->GetItemData(99), many[99]->getID());
}

// Header clicks cycle 1, 2, 0; the third carries the view node and brings back the node's order
// and its default order; a sort that fails keeps the direction.
TEST_F(FileListWindow, HeaderClicksCycleTheDirection) {
    IRoroz* ten = record("X10", "10", "0", "10");
    IRoroz* nine = record("X9", "9", "0", "9");
    IRoroz* abc = record("Xabc", "abc", "0", "abc");
    listNode({ten, nine, abc});
    subject->setSortDirection(SORT_NONE);
    auto click = [&](int column) { clickColumn(column); };
    auto order = [&] { return subject->getFileList(); };
    const std::vector<unsigned int> numeric{abc->getID(), nine->getID(), ten->getID()};
    click(kData);
    EXPECT_EQ(subject->getSortDirection(), SORT_ASCENDING);
    EXPECT_EQ(order(), numeric);
    EXPECT_EQ(headerImage(kData), 2);
    EXPECT_EQ(list->GetItemData(0), abc->getID());
    click(kData);
    EXPECT_EQ(subject->getSortDirection(), SORT_DESCENDING);
    EXPECT_EQ(order(), (std::vector<unsigned int>{ten->getID(), nine->getID(), abc->getID()}));
    EXPECT_EQ(headerImage(kData), 3);
    expectPlainFixedMarks();
    click(kData);
    EXPECT_EQ(subject->getSortDirection(), SORT_NONE);
    std::vector<Ran> sorts = ranOf(Command::SortByColumn);
    ASSERT_EQ(sorts.size(), 3u);
    EXPECT_EQ(sorts[0].values.count("ViewNodeID"), 0u);
    EXPECT_EQ(sorts[2].values["ViewNodeID"], "10");
    EXPECT_EQ(sorts[2].values["GeneralStr"], "A");
    EXPECT_EQ(sorts[2].values["SortDirection"], "0");
    EXPECT_EQ(order(), numeric);  // the node's order in its default order (A is sorted first)
    EXPECT_TRUE(subject->getDefaultSort());
    recorder->failSort = true;
    click(kData + 1);
    EXPECT_EQ(subject->getSortDirection(), SORT_NONE);
    EXPECT_EQ(ranOf(Command::SortByColumn).back().values["SortDirection"], "1");
}

// The icon column sorts nothing: its header shows 6, then 7, and the data column's arrow goes;
// the client edition's rows keep their order (the general edition's are reversed going down).
TEST_F(FileListWindow, TheIconColumnMarksItsDirectionAndKeepsTheOrder) {
    IRoroz* ten = record("X10", "10", "0", "10");
    IRoroz* nine = record("X9", "9", "0", "9");
    listNode({ten, nine});
    EXPECT_EQ(headerImage(kData), 2) << "the default order";
    subject->setSortDirection(SORT_NONE);
    const std::vector<unsigned int> before = subject->getFileList();
    clickColumn(kIcon);
    EXPECT_EQ(headerImage(kIcon), 6);
    EXPECT_EQ(headerImage(kData), -1);
    EXPECT_EQ(subject->getFileList(), before);
    clickColumn(kIcon);
    EXPECT_EQ(headerImage(kIcon), 7);
    std::vector<unsigned int> descending = before;
    if (!tarrow::kClientEdition) std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(subject->getFileList(), descending);
}

// Selecting one row tells its id, two rows 0; the row state follows (not "selected without
// focus"); a box toggled in a selection marks the whole selection in one macro, an unselected row
// alone; updateCheck sends nothing; the status line counts.
TEST_F(FileListWindow, SelectionChecksAndStatus) {
    std::vector<IRoroz*> files;
    for (int i = 0; i < 12; ++i) files.push_back(realFile("F" + std::to_string(i) + ".PDF", 10));
    listNode(files);
    recorder->ran_.clear();
    list->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    list->SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    std::vector<Ran> selected = ranOf(Command::SelectedObjectChanged);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].values["RorozObjectID"], std::to_string(files[3]->getID()));
    EXPECT_EQ(selected[0].values["WndKey"], "7");
    ASSERT_FALSE(ranOf(Command::ListSelectionChanged).empty());
    EXPECT_EQ(ranOf(Command::ListSelectionChanged).back().values["GeneralInt"], "3");
    recorder->ran_.clear();
    list->SetItemState(5, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(ranOf(Command::SelectedObjectChanged).back().values["RorozObjectID"], "0");
    EXPECT_TRUE(ranOf(Command::ListSelectionChanged).empty());  // selected without focus
    EXPECT_EQ(frame->status, "2個のファイルが選択されています");

    select({1, 2, 3, 4, 5});
    recorder->ran_.clear();
    list->SetCheck(3, TRUE);  // the user's box
    std::vector<Ran> macros = ranOf(Command::CheckItem);
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(macros[0].macroCount, 5u);
    for (int row = 1; row <= 5; ++row) {
        EXPECT_TRUE(list->GetCheck(row)) << row;
        EXPECT_TRUE(dynamic_cast<RorozInspectionInfo&>(files[static_cast<size_t>(row)]->getRole(ROLE_INSPECTIONINFO)).isInspectionFlag()) << row;
    }
    recorder->ran_.clear();
    list->SetCheck(8, TRUE);  // not selected: that row alone
    ASSERT_EQ(ranOf(Command::CheckItem).size(), 1u);
    EXPECT_EQ(ranOf(Command::CheckItem)[0].macroCount, 0u);
    EXPECT_EQ(ranOf(Command::CheckItem)[0].values["RorozObjectID"], std::to_string(files[8]->getID()));
    // the receiver's change comes back to the list's observer only as updateCheck
    recorder->ran_.clear();
    auto* p = new CommandParameter(COMMAND_TYPE{product, Command::CheckItem, 0});
    p->setParameter("Generalbool", new TParameter<bool>(false));
    p->setParameter("RorozObjectID", new TParameter<unsigned int>(files[9]->getID()));
    std::unique_ptr<CommandParameter> owned(p);
    list->SetCheck(9, TRUE);
    recorder->ran_.clear();
    EXPECT_TRUE(observer->updateCheck(p));
    EXPECT_FALSE(list->GetCheck(9));
    EXPECT_TRUE(recorder->ran_.empty());
    // an id 0 row: its box only
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = 10;
    item.lParam = 0;
    list->SetItem(&item);
    EXPECT_FALSE(controller->setCheck(10, true));
    EXPECT_TRUE(list->GetCheck(10));
    EXPECT_TRUE(ranOf(Command::CheckItem).empty());

    select({0, 1, 2});
    controller->onSetFocus(nullptr);
    EXPECT_EQ(frame->status, "3個のファイルが選択されています");
    controller->onKillFocus(nullptr);
    EXPECT_EQ(frame->status, "12個のファイルが登録されています");
    select({});
    controller->onSetFocus(nullptr);
    EXPECT_EQ(frame->status, "12個のファイルが登録されています");
}

// The context menu: the selection's kind, the view mode, the window and the point; nothing when
// nothing is selected (still consumed). Enter previews one row (the client edition opens its
// file) and leaves two alone.
TEST_F(FileListWindow, ContextMenuAndEnter) {
    IRoroz* pdf = realFile("A.PDF", 10);
    IRoroz* dir = make(kFolder, ROLE_FOLDER | ROLE_INSPECTIONINFO, "DATA");
    listNode({pdf, dir});
    select({});
    recorder->ran_.clear();
    EXPECT_TRUE(controller->WindowProc(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list->GetSafeHwnd()), MAKELPARAM(40, 50)));
    EXPECT_TRUE(ranOf(0x7000).empty());
    struct Case {
        std::initializer_list<int> rows;
        const char* state;
    } cases[] = {{{0, 1}, "5"}, {{0}, "2"}, {{1}, "6"}};
    for (const Case& c : cases) {
        select(c.rows);
        recorder->ran_.clear();
        EXPECT_TRUE(controller->WindowProc(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list->GetSafeHwnd()), MAKELPARAM(40, 50)));
        ASSERT_EQ(ranOf(0x7000).size(), 1u);
        std::map<std::string, std::string> v = ranOf(0x7000)[0].values;
        EXPECT_EQ(v["FileSelectState"], c.state);
        EXPECT_EQ(v["GeneralUint"], "1");
        EXPECT_EQ(v["CWnd"], "yes");
        EXPECT_EQ(v["CPoint"], "40,50");
    }
    const unsigned int opening = tarrow::kClientEdition ? Command::FileAppOpen : Command::FilePreview;
    MSG enter{list->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    select({0});
    recorder->ran_.clear();
    EXPECT_TRUE(controller->PreTranslateMessage(&enter));
    ASSERT_EQ(ranOf(opening).size(), 1u);
    EXPECT_EQ(ranOf(opening)[0].values["RorozObjectID"], std::to_string(pdf->getID()));
    select({0, 1});
    recorder->ran_.clear();
    EXPECT_FALSE(controller->PreTranslateMessage(&enter));
    EXPECT_TRUE(ranOf(opening).empty());
}

// A refresh after a listed file left the node keeps the remaining selection and the top row;
// another window's sort changes nothing.
TEST_F(FileListWindow, RefreshKeepsSelectionAndTopRow) {
    std::vector<IRoroz*> files;
    for (int i = 0; i < 60; ++i) files.push_back(make(kFile, ROLE_REALFILE | ROLE_INSPECTIONINFO, "F" + std::to_string(i)));
    listNode(files);
    list->EnsureVisible(50, FALSE);
    const int top = list->GetTopIndex();
    select({top + 1, top + 2});
    // the second selected file's node goes away
    ViewNode* counted = view()->getRoot()->getFirstChild()->getFirstChild();
    for (ViewNode* n = counted->getFirstChild(); n != nullptr; n = n->getNextSibling()) {
        if (n->getReferenceID() == files[static_cast<size_t>(top + 2)]->getID()) {
            view()->remove(n);
            break;
        }
    }
    subject->getFileList().erase(subject->getFileList().begin() + top + 2);
    ASSERT_TRUE(observer->reload());
    EXPECT_EQ(list->GetItemCount(), 59);
    EXPECT_EQ(list->GetTopIndex(), top);
    EXPECT_EQ(list->GetSelectedCount(), 1u);
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), top + 1);
    EXPECT_TRUE(filled(top + 5));
    // another window's sort
    const std::vector<unsigned int> before = subject->getFileList();
    auto* p = new CommandParameter(COMMAND_TYPE{product, Command::SortByColumn, 0});
    p->setParameter("WndType", new TParameter<unsigned int>(WndType::FileList));
    p->setParameter("WndKey", new TParameter<unsigned int>(8));
    p->setParameter("GeneralInt", new TParameter<int>(kData));
    p->setParameter("GeneralStr", new TParameter<std::string>("ファイル名"));
    p->setParameter("SortDirection", new TParameter<SORT_DIRECTION>(SORT_DESCENDING));
    std::unique_ptr<CommandParameter> owned(p);
    EXPECT_FALSE(subject->update(p));
    EXPECT_EQ(subject->getFileList(), before);
}

// A listed id without object fails the build: logged, empty list.
TEST_F(FileListWindow, ListedIdWithoutObject) {
    IRoroz* pdf = realFile("A.PDF", 10);
    listNode({pdf});
    subject->getFileList().push_back(4242);
    EXPECT_FALSE(observer->createList(nullptr));
    EXPECT_TRUE(logged("ファイル一覧の生成に失敗しました。"));
    EXPECT_EQ(list->GetItemCount(), 0);
}

}  // namespace
