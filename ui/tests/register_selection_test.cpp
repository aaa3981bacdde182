// The register's selection services: copy and paste rules, the clipboard, the element items of
// a selection and of a pasted text, the marked rows and whether they may move.
#include "support/ClipboardText.h"
#include "support/RegisterModel.h"

#include <tarrow/RegisterClipboard.h>
#include <tarrow/RegisterMarkedRows.h>

#include <quenta/StringTokenizer.h>
#include <win32/clipboard.h>

using namespace tarrow_test;

namespace {

class RegisterSelection : public Register {
protected:
    // Six drawings (the fourth a discarded copy when asked); the dialog opened, every cell of
    // rows 1-6, columns 2-5 holding "r<row>c<col>".
    CVSFlexGrid& sixRows(bool discardedFourth = false) {
        for (int i = 1; i <= 6; ++i)
            ids.push_back(drawing("d" + std::to_string(i) + ".p21", {}, discardedFourth && i == 4)->getID());
        dlg = openDialog();
        EXPECT_NE(dlg, nullptr);
        CVSFlexGrid& grid = dlg->m_grid;
        for (long r = 1; r <= 6; ++r)
            for (long c = 2; c <= 5; ++c)
                grid.SetTextMatrix(r, c, ("r" + std::to_string(r) + "c" + std::to_string(c)).c_str());
        return grid;
    }
    static void forms(CVSFlexGrid& grid, std::initializer_list<std::pair<long, long>> columnForms) {
        for (const auto& f : columnForms) grid.SetColData(f.first, COleVariant::i4(f.second));
    }
    static std::string clipboard() {
        std::string text;
        if (::OpenClipboard(nullptr)) {
            if (HANDLE data = ::GetClipboardData(CF_TEXT)) text = static_cast<const char*>(::GlobalLock(data));
            ::CloseClipboard();
        }
        return text;
    }
    static std::vector<std::string> described(const std::vector<XmlElementItem>& items) {
        std::vector<std::string> out;
        for (const XmlElementItem& item : items)
            out.push_back(std::to_string(item.objectID) + "/" + item.elementName + "/" + item.elementValue);
        return out;
    }

    // The block's cut, copy and paste as the controller asks them.
    RegisterClipboard clipboardOf(CVSFlexGrid& grid) const { return RegisterClipboard(grid, dlg->GetSafeHwnd()); }

    std::vector<unsigned int> ids;
    CHacchuzuXmlViewDlgEx* dlg = nullptr;
};

TEST_F(RegisterSelection, CopyAndPasteNeedPlainRowsAndColumnsOfForms013) {
    CVSFlexGrid& grid = sixRows(true);
    forms(grid, {{2, 0}, {3, 1}, {4, 3}, {5, 2}, {6, -1}, {7, 4}});
    struct Case {
        const char* name;
        long row, col, rowSel, colSel;
        bool allowed;
    };
    const Case cases[] = {
        {"forms 0, 1 and 3", 1, 2, 3, 4, true},
        {"corners given the other way round", 3, 4, 1, 2, true},
        {"columns 0 and 1 carry no form", 1, 0, 1, 1, true},
        {"touches the discarded copy", 3, 2, 4, 2, false},
        {"includes a form-2 column", 1, 4, 1, 5, false},
        {"a negative form", 1, 6, 1, 6, false},
        {"a form above 3", 1, 7, 1, 7, false},
    };
    putClipboardText("x");
    for (const Case& c : cases) {
        grid.Select(c.row, c.col, c.rowSel, c.colSel);
        EXPECT_EQ(clipboardOf(grid).canCopy(), c.allowed) << c.name;
        EXPECT_EQ(clipboardOf(grid).canPaste(), c.allowed) << c.name;
    }
    grid.Select(1, 2, 1, 2);
    ::OpenClipboard(nullptr);
    ::EmptyClipboard();
    ::CloseClipboard();
    EXPECT_FALSE(clipboardOf(grid).canPaste()) << "a clipboard without text";
    EXPECT_TRUE(::OpenClipboard(nullptr)) << "the check closed the clipboard again";
    ::CloseClipboard();
}

TEST_F(RegisterSelection, CopyPutsTheBlockAsTabSeparatedText) {
    CVSFlexGrid& grid = sixRows();
    grid.SetTextMatrix(1, 2, "a");
    grid.SetTextMatrix(1, 3, "b");
    grid.SetTextMatrix(2, 2, "c");
    grid.SetTextMatrix(2, 3, "図面");
    grid.SetClipSeparators("|;");
    grid.Select(2, 3, 1, 2);
    ASSERT_TRUE(clipboardOf(grid).copyToClipboard());
    EXPECT_EQ(clipboard(), "a\tb\nc\t図面");
    EXPECT_EQ(std::string(grid.GetClipSeparators()), "|;") << "the grid's own separators come back";

    std::vector<XmlElementItem> items;
    EXPECT_EQ(clipboardOf(grid).getSelectedItems(items), 4);
    const std::string one = std::to_string(ids[0]), two = std::to_string(ids[1]);
    const std::string h2(grid.GetTextMatrix(0, 2)), h3(grid.GetTextMatrix(0, 3));
    EXPECT_EQ(described(items), (std::vector<std::string>{one + "/" + h2 + "/a", one + "/" + h3 + "/b",
                                                          two + "/" + h2 + "/c", two + "/" + h3 + "/図面"}));
    EXPECT_EQ(items.front().number, 0);
    EXPECT_EQ(items.front().text, "");
    EXPECT_EQ(items.front().index, 0);
}

TEST_F(RegisterSelection, PastedTextFillsFromTheCurrentCell) {
    CVSFlexGrid& grid = sixRows();
    grid.SetCols(6);
    forms(grid, {{2, 0}, {3, 0}, {4, 1}, {5, 3}});
    StringTokenizer tokens;
    ASSERT_TRUE(tokens.analysis("a\tb\tc\nd\te\tf\ng\th\ti"));
    const std::string h4(grid.GetTextMatrix(0, 4)), h5(grid.GetTextMatrix(0, 5));
    auto at = [&](long row) { return std::to_string(ids[static_cast<size_t>(row - 1)]); };
    std::vector<XmlElementItem> items;

    grid.Select(5, 4, 5, 4);
    ASSERT_GE(grid.GetBottomRow(), 6);
    EXPECT_EQ(clipboardOf(grid).getPasteItems(tokens, items), 4) << "two rows left, two columns left";
    EXPECT_EQ(described(items), (std::vector<std::string>{at(5) + "/" + h4 + "/a", at(5) + "/" + h5 + "/b",
                                                          at(6) + "/" + h4 + "/d", at(6) + "/" + h5 + "/e"}));

    // a form-2 column drops out; the tokens keep their columns
    forms(grid, {{3, 2}});
    grid.Select(1, 2, 1, 2);
    EXPECT_EQ(clipboardOf(grid).getPasteItems(tokens, items), 9 - 3);
    EXPECT_EQ(described(items)[0], at(1) + "/" + std::string(grid.GetTextMatrix(0, 2)) + "/a");
    EXPECT_EQ(described(items)[1], at(1) + "/" + h4 + "/c");

    // rows below the bottom visible row are filled as well
    for (long r = 1; r < grid.GetRows(); ++r) grid.SetRowHeight(r, 20000);
    grid.SetTopRow(1);
    const long bottom = grid.GetBottomRow();
    ASSERT_LT(bottom, 3);
    grid.Select(1, 4, 1, 4);
    clipboardOf(grid).getPasteItems(tokens, items);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.size(), static_cast<size_t>(2 * 3)) << "every row of the clipboard text";
    EXPECT_EQ(items.back().objectID, ids[2]);
}

TEST_F(RegisterSelection, MarkedRowsAndWhetherTheyMayMove) {
    CVSFlexGrid& grid = sixRows();
    auto mark = [&](std::initializer_list<long> rows) {
        for (long r = 1; r < grid.GetRows(); ++r) grid.SetIsSelected(r, FALSE);
        for (long r : rows) grid.SetIsSelected(r, TRUE);
    };
    struct Case {
        const char* name;
        std::initializer_list<long> rows;
        int sort;
        bool up, down;
    };
    const Case cases[] = {
        {"rows 1 and 2", {1, 2}, 0, false, true},
        {"rows 2 and 3", {2, 3}, 0, true, true},
        {"rows 2 and 3, sorted ascending", {2, 3}, 1, false, false},
        {"rows 2 and 3, sorted descending", {2, 3}, 2, false, false},
        {"the last row", {6}, 0, true, false},
    };
    for (const Case& c : cases) {
        mark(c.rows);
        subject()->setSortDirection(c.sort);
        EXPECT_EQ(RegisterMarkedRows(grid, subject()).isUp(), c.up) << c.name;
        EXPECT_EQ(RegisterMarkedRows(grid, subject()).isDown(), c.down) << c.name;
    }
    subject()->setSortDirection(0);
    mark({5, 2});
    std::vector<unsigned int> marked{99};
    EXPECT_TRUE(RegisterMarkedRows(grid, subject()).getSelectFiles(marked));
    EXPECT_EQ(marked, (std::vector<unsigned int>{ids[1], ids[4]}));
    EXPECT_FALSE(RegisterMarkedRows(grid, subject()).isSelectFirstFile());
    EXPECT_FALSE(RegisterMarkedRows(grid, subject()).isSelectLastFile());
    mark({1, 6});
    EXPECT_TRUE(RegisterMarkedRows(grid, subject()).isSelectFirstFile());
    EXPECT_TRUE(RegisterMarkedRows(grid, subject()).isSelectLastFile());
}

TEST_F(RegisterSelection, AnEmptyRegisterHasNoFirstRowAndSavesAnEmptyList) {
    CHacchuzuXmlViewDlgEx* opened = openDialog();
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(RegisterMarkedRows(opened->m_grid, subject()).isSelectFirstFile());
    EXPECT_EQ(observer()->saveCheckList(), 0);
    std::vector<unsigned int> saved{1};
    work->getSaveList(saved);
    EXPECT_TRUE(saved.empty());
}

}  // namespace

namespace {

class RegisterMouse : public RegisterSelection {
protected:
    void pointAt(long row, long col) { tarrow_test::pointAt(dlg->m_grid, row, col); }
    void press(long row, long col) {
        pointAt(row, col);
        controller()->onGridMouseDown(1, 0, 0, 0);
    }
    void release(long row, long col, short shift = 0, short button = 1) {
        pointAt(row, col);
        controller()->onGridMouseUp(button, shift, 0, 0);
    }
    std::vector<long> marked() {
        std::vector<long> rows;
        for (long r = 1; r < dlg->m_grid.GetRows(); ++r)
            if (dlg->m_grid.GetIsSelected(r)) rows.push_back(r);
        return rows;
    }
    void mark(std::initializer_list<long> rows) {
        for (long r = 1; r < dlg->m_grid.GetRows(); ++r) dlg->m_grid.SetIsSelected(r, FALSE);
        for (long r : rows) dlg->m_grid.SetIsSelected(r, TRUE);
    }
    void tenRows() {
        for (int i = 1; i <= 10; ++i) ids.push_back(drawing("d" + std::to_string(i) + ".p21", {})->getID());
        dlg = openDialog();
        ASSERT_NE(dlg, nullptr);
    }
};

TEST_F(RegisterMouse, DragsShiftAndCtrlInTheFileNameColumnSelectRows) {
    tenRows();
    press(5, 1);
    release(2, 1);
    EXPECT_EQ(marked(), (std::vector<long>{2, 3, 4, 5})) << "dragged upwards";
    press(2, 1);
    release(5, 1);
    EXPECT_EQ(marked(), (std::vector<long>{2, 3, 4, 5})) << "dragged downwards";

    mark({3, 7});
    dlg->m_grid.SetRow(9);
    press(9, 1);
    release(9, 1, 1);
    EXPECT_EQ(marked(), (std::vector<long>{3, 4, 5, 6, 7, 8, 9})) << "Shift extends from the topmost row before";

    mark({3, 7});
    press(6, 1);
    release(6, 1, 2);
    EXPECT_EQ(marked(), (std::vector<long>{3, 6, 7})) << "Ctrl adds the row";

    mark({3, 7});
    press(6, 1);
    release(6, 1, 0, 2);
    EXPECT_EQ(marked(), (std::vector<long>{6})) << "a right release adds nothing";

    mark({});
    press(4, 1);
    release(4, 1, 1);
    EXPECT_EQ(marked(), (std::vector<long>{4})) << "Shift with nothing before: the row alone";
}

TEST_F(RegisterMouse, ThePressOnTheHeadingOrTheTickColumnClearsTheSelection) {
    tenRows();
    CVSFlexGrid& grid = dlg->m_grid;
    auto tick = [&](long row) { return grid.GetCell(rz::grid::kCellChecked, row, 0, row, 0).deref().asLong(); };
    mark({2, 3});
    press(0, 3);
    release(0, 3);
    EXPECT_TRUE(marked().empty());

    mark({2, 3});
    const long before = tick(4);
    press(4, 0);
    release(4, 0);
    EXPECT_NE(tick(4), before) << "the tick toggled";
    EXPECT_TRUE(marked().empty());
    press(4, 0);
    EXPECT_EQ(tick(4), before);
}

TEST_F(RegisterMouse, CountingTheTargetsAsksForOneWhenNoneIsMarked) {
    tenRows();
    mark({2, 5, 9});
    EXPECT_EQ(controller()->countSelectedRows(), 3);
    mark({});
    std::vector<std::string> boxes;
    std::deque<int> answers;
    rz::setMessageBoxScript(answeringInTurn(boxes, answers));
    EXPECT_EQ(controller()->countSelectedRows(), 0);
    EXPECT_EQ(boxes, (std::vector<std::string>{"対象のファイルを選択してください。"}));
}

TEST_F(RegisterMouse, DraggedRowsArriveAsOneBlockInTheirOrder) {
    tenRows();
    CVSFlexGrid& grid = dlg->m_grid;
    auto order = [&] {
        std::vector<unsigned int> out;
        for (long r = 1; r < grid.GetRows(); ++r) out.push_back(static_cast<unsigned int>(grid.GetRowData(r).deref().asLong()));
        return out;
    };
    mark({2, 4, 5});
    long position = 8;
    controller()->onGridBeforeMoveRow(4, position);
    EXPECT_EQ(position, 4) << "the grid's own move then changes nothing";
    const std::vector<unsigned int> expected{ids[0], ids[2], ids[5], ids[6], ids[7], ids[1], ids[3], ids[4], ids[8], ids[9]};
    EXPECT_EQ(order(), expected);

    mark({3});
    position = 7;
    controller()->onGridBeforeMoveRow(3, position);
    EXPECT_EQ(position, 7) << "one row is left to the grid";
    EXPECT_EQ(order(), expected);
}

}  // namespace

namespace {

TEST_F(RegisterMouse, AListOpensAtTheCellsStoredValue) {
    tenRows();
    CVSFlexGrid& grid = dlg->m_grid;
    grid.SetTextMatrix(2, 4, "2");
    grid.Select(2, 4, 2, 4);
    grid.SetComboList("#1;一|#2;二|");
    grid.SetEditable(1);
    grid.EditCell();
    ASSERT_NE(grid.GetEditWindow(), nullptr);
    grid.SetComboIndex(-1);
    controller()->onGridComboDropDown(2, 4);
    EXPECT_TRUE(controller()->isDropDownOpened());
    EXPECT_EQ(grid.GetComboIndex(), 1);
    bool finish = true;
    controller()->onGridComboCloseUp(2, 4, finish);
    EXPECT_TRUE(controller()->isDropDownOpened()) << "left without Escape";
}

}  // namespace

namespace {

TEST_F(RegisterMouse, OnlyACellReachedWithTheMouseGetsItsEditor) {
    tenRows();
    CVSFlexGrid& grid = dlg->m_grid;
    forms(grid, {{3, 0}, {4, 2}});
    struct Case {
        const char* name;
        long col;
        bool mouse;
        long editable;
    };
    const Case cases[] = {
        {"by keyboard", 3, false, 2},
        {"by mouse, form 0", 3, true, 1},
        {"by mouse, form 2", 4, true, 0},
    };
    for (const Case& c : cases) {
        grid.SetEditable(2);
        pointAt(c.mouse ? 3 : 5, c.col);
        grid.Select(3, c.col, 3, c.col);
        controller()->onGridAfterSelChange(1, 1, 3, c.col);
        EXPECT_EQ(grid.GetEditable(), c.editable) << c.name;
    }
}

}  // namespace

namespace {

// Keeps the visible-rows notices that reach the subject's observers.
class ScrollNotices : public Observer {
public:
    bool initUpdate() override { return true; }
    bool update(CommandParameter* parameter) override {
        if (parameter != nullptr && parameter->getType().commandID == Command::ViewScroll)
            directions.push_back(getTParameter<unsigned int>(parameter, "ViewScrollDirection")->getValue());
        return true;
    }
    std::vector<unsigned int> directions;
};

TEST_F(RegisterMouse, ScrollsAndResizesTellTheSubjectWhichRowsShow) {
    tenRows();
    auto* notices = new ScrollNotices;
    subject()->attachObserver(notices);
    controller()->onGridAfterScroll(1, 0, 4, 0);
    controller()->onGridAfterScroll(4, 0, 1, 0);
    controller()->onSize(0, 100, 100);
    EXPECT_EQ(notices->directions, (std::vector<unsigned int>{1, 0, 1}));
    subject()->detachObserver(notices);
    delete notices;
}

}  // namespace
