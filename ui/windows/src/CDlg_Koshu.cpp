/*
 * Runs a dialog for choosing one numbered kind of work from a grid and for adding, renumbering or
 * deleting user-defined ones. OnInitDialog copies m_items into the grid, where column 0 is the
 * check mark, 1 the number and 2 the summary; edits stay in the grid until OnOK reads them back.
 * Numbers that were in use and are given up after a confirmation gather in m_numbersToClear, which
 * OnCancel empties. Several methods rely on the standard rows coming before the user's rows.
 */
#include "CDlg_Koshu.h"

#include <brume/StringUtil.h>

#include <grid/GridEvent.h>
#include <grid/grid.h>
#include <win32/wingdi.h>

#include <cstdlib>

namespace g = rz::grid;

namespace {

// Serves both as the summary of a new row and as the text OnBtnAdd searches for when it numbers
// the next one.
const char kNewSummary[] = "新規追加対象工種";
const char kClearQuestion[] = "図面種類、図面ファイル名がクリアされますがよろしいですか？";
// keyboard and mouse
constexpr long kEditKbdMouse = 2;
const COLORREF kStandardBack = RGB(255, 255, 233);

// Text without leading digits gives 0, which lies below each base number and is therefore refused
// as out of range after an edit.
long numberOf(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// Pads to the form used for comparing numbers as text: 7 becomes "007".
std::string threeDigits(long number) { return formatString("%03ld", number); }

}  // namespace

BEGIN_MESSAGE_MAP(CDlg_Koshu, CDialog)
ON_BN_CLICKED(1066, &CDlg_Koshu::OnBtnAdd)
ON_BN_CLICKED(1067, &CDlg_Koshu::OnBtnDel)
END_MESSAGE_MAP()

CDlg_Koshu::CDlg_Koshu(CWnd* pParent) : CDialog(IDD, pParent) {}

CDlg_Koshu::~CDlg_Koshu() = default;

void CDlg_Koshu::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRID, m_grid);
    DDX_Control(pDX, IDC_ADD, m_addButton);
    DDX_Control(pDX, IDC_DELETE, m_deleteButton);
}

BOOL CDlg_Koshu::OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) {
    if (id != IDC_GRID) return FALSE;
    g::GridEventArgs e(event, args);
    switch (event) {
    case g::kDblClick: return TRUE;
    case g::kBeforeRowColChange:
        // The handlers take e.flag by reference, so answer() has to come after them.
        OnBeforeRowColChangeGrid(e.row, e.col, e.newRow, e.newCol, e.flag);
        e.answer();
        return TRUE;
    case g::kBeforeEdit:
        OnBeforeEditGrid(e.row, e.col, e.flag);
        e.answer();
        return TRUE;
    case g::kValidateEdit:
        OnValidateEditGrid(e.row, e.col, e.flag);
        e.answer();
        return TRUE;
    case g::kAfterEdit: OnAfterEditGrid(e.row, e.col); return TRUE;
    default: return FALSE;
    }
}

BOOL CDlg_Koshu::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches m_grid and the buttons; they cannot be
    // used before it.
    CDialog::OnInitDialog();
    m_fixedCount = 0;
    m_userCount = 0;
    m_grid.SetRows(static_cast<long>(m_items.size()) + 1);
    m_grid.SetCols(3);
    m_grid.SetEditable(kEditKbdMouse);
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(0);
    m_grid.SetColWidth(1, 800);
    m_grid.SetColWidth(2, 1200);
    m_grid.SetTextMatrix(0, 0, "選択");
    m_grid.SetTextMatrix(0, 1, "工種数値");
    m_grid.SetTextMatrix(0, 2, "工種概要");
    m_grid.SetColAlignment(0, g::kAlignCenterCenter);
    m_grid.SetColAlignment(1, g::kAlignLeftCenter);
    m_grid.SetColAlignment(2, g::kAlignLeftCenter);
    long row = 1;
    // m_fixedCount is later used as the row number of the last standard row, so m_items must list
    // the standard kinds ahead of the user's. With 5 standard kinds, the user's rows begin at row
    // 6.
    for (const KoshuItem& item : m_items) {
        setChecked(row, false);
        m_grid.SetTextMatrix(row, 1, item.number.c_str());
        m_grid.SetTextMatrix(row, 2, item.summary.c_str());
        // isUserRow reads this flag back to decide whether a row may be edited or deleted.
        m_grid.SetRowData(row, COleVariant::boolean(item.userDefined));
        if (item.userDefined) {
            ++m_userCount;
        } else {
            m_grid.SetCell(g::kCellBackColor, row, 0, row, 2, COleVariant::i4(static_cast<long>(kStandardBack)));
            ++m_fixedCount;
        }
        ++row;
    }
    long current = 0;
    for (long r = 1; r < m_grid.GetRows(); ++r) {
        if (std::string(m_grid.GetTextMatrix(r, 1)) == m_currentNumber) {
            current = r;
            break;
        }
    }
    // When m_currentNumber matches no row, the first data row is taken. An empty list leaves
    // current at 0, the header, and nothing is checked.
    if (current == 0 && m_grid.GetRows() > 1) current = 1;
    if (current > 0) {
        setChecked(current, true);
        m_grid.SetRow(current);
        m_grid.ShowCell(current, 0);
    }
    updateDeleteButton(current);
    m_grid.AutoSize(0, 2);
    if (m_mode == 0) {
        m_addButton.EnableWindow(FALSE);
        m_deleteButton.EnableWindow(FALSE);
    }
    // Lowest number a user's kind may take, and the one given to the first added row.
    m_baseNumber = m_mode == 1 ? 100 : m_mode == 3 ? 601 : 600;
    return TRUE;
}

// The range tests come first, so the header and rows past the end give false without their row
// data being read.
bool CDlg_Koshu::isUserRow(long row) {
    return row >= m_grid.GetFixedRows() && row < m_grid.GetRows() && m_grid.GetRowData(row).deref().asBool();
}

// Returns 0 when nothing is checked, which is unambiguous because row 0 is the header.
long CDlg_Koshu::checkedRow() {
    for (long r = 1; r < m_grid.GetRows(); ++r)
        if (m_grid.GetCell(g::kCellChecked, r, 0, r, 0).asLong() == g::kChecked) return r;
    return 0;
}

void CDlg_Koshu::setChecked(long row, bool checked) {
    m_grid.SetCell(g::kCellChecked, row, 0, row, 0, COleVariant::i4(checked ? g::kChecked : g::kUnchecked));
}

void CDlg_Koshu::updateDeleteButton(long row) {
    // mode 0 offers no deleting at all
    m_deleteButton.EnableWindow(m_mode != 0 && isUserRow(row) ? TRUE : FALSE);
}

// Adding continues from the largest number, so one row at kMaxNumber or above is enough to disable
// the button, even if lower numbers are free.
void CDlg_Koshu::updateAddButton() {
    if (m_mode == 0) return;
    BOOL enable = TRUE;
    for (long r = 1; r < m_grid.GetRows(); ++r) {
        if (numberOf(std::string(m_grid.GetTextMatrix(r, 1))) >= kMaxNumber) {
            enable = FALSE;
            break;
        }
    }
    m_addButton.EnableWindow(enable);
}

// The row under edit is left out, or it would count as a duplicate of itself.
bool CDlg_Koshu::isDuplicateNumber(long number, long row) {
    const std::string formatted = threeDigits(number);
    for (long r = 1; r < m_grid.GetRows(); ++r)
        if (r != row && std::string(m_grid.GetTextMatrix(r, 1)) == formatted) return true;
    return false;
}

void CDlg_Koshu::OnBeforeRowColChangeGrid(long, long, long newRow, long newCol, bool&) {
    if (newCol == 0) {
        // Moving into column 0 works like a radio button: the old mark is cleared before the new
        // one is set, so checkedRow has a single row to find.
        const long checked = checkedRow();
        if (checked > 0) setChecked(checked, false);
        setChecked(newRow, true);
    }
    updateDeleteButton(newRow);
}

void CDlg_Koshu::OnBeforeEditGrid(long row, long col, bool& cancel) {
    // Column 0 is closed to editing as well, since its mark is set by OnBeforeRowColChangeGrid.
    if ((col != 1 && col != 2) || !isUserRow(row)) cancel = true;
}

void CDlg_Koshu::OnValidateEditGrid(long row, long col, bool&) {
    // Remembers the number the cell held before the edit; OnAfterEditGrid needs it to restore the
    // cell and to look up m_numbersInUse.
    if (col == 1 && isUserRow(row)) m_oldNumber = std::string(m_grid.GetTextMatrix(row, 1));
}

void CDlg_Koshu::OnAfterEditGrid(long row, long col) {
    if (col != 1 || !isUserRow(row)) return;
    const long value = numberOf(std::string(m_grid.GetTextMatrix(row, 1)));
    m_newNumber = threeDigits(value);
    const char* refused = nullptr;
    std::string rangeText;
    // Both ends are allowed: with a base of 600, 600 passes and 599 is refused.
    if (value < m_baseNumber || value > kMaxNumber) {
        rangeText = formatString("追加対象工種-数値は%03ldから%03dの間で入力してください。", m_baseNumber,
                                 static_cast<int>(kMaxNumber));
        refused = rangeText.c_str();
    } else if (isDuplicateNumber(value, row)) {
        refused = "追加対象工種-数値が重複しています。";
    }
    if (refused != nullptr) {
        MessageBox(refused, "確認", MB_OK | MB_ICONWARNING);
        // A refused number is replaced by the old one before the cell is reopened, so the grid
        // does not keep an invalid value even if the user then leaves the cell.
        m_grid.SetTextMatrix(row, 1, m_oldNumber.c_str());
        updateAddButton();
        m_grid.EditCell();
        return;
    }
    // A number taken by a row again must no longer be cleared, for example when 650 was deleted
    // earlier and another row is now renumbered to 650.
    m_numbersToClear.erase(m_newNumber);
    if (m_numbersInUse.count(m_oldNumber) != 0) {
        // Cancel: the new number stays, its drawings keep their kind
        if (MessageBox(kClearQuestion, "削除", MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
        m_numbersToClear.insert(m_oldNumber);
    }
    updateAddButton();
}

void CDlg_Koshu::appendRow(const std::string& number, const std::string& summary, bool userDefined) {
    const long row = m_grid.GetRows();
    m_grid.SetRows(row + 1);
    setChecked(row, false);
    m_grid.SetTextMatrix(row, 1, number.c_str());
    m_grid.SetTextMatrix(row, 2, summary.c_str());
    m_grid.SetRowData(row, COleVariant::boolean(userDefined));
}

void CDlg_Koshu::OnBtnAdd() {
    long next = m_baseNumber;
    long count = 0;
    if (m_userCount > 0) {
        // Takes one more than the largest user number and does not fill gaps: with 600 and 605
        // present the next is 606. Without user rows the base number itself is used.
        long largest = m_baseNumber;
        for (long r = m_fixedCount + 1; r < m_grid.GetRows(); ++r) {
            largest = std::max(largest, numberOf(std::string(m_grid.GetTextMatrix(r, 1))));
            if (std::string(m_grid.GetTextMatrix(r, 2)).find(kNewSummary) != std::string::npos) ++count;
        }
        next = largest + 1;
    }
    if (next > kMaxNumber) {
        // no number is left for a kind of the user's
        m_addButton.EnableWindow(FALSE);
        return;
    }
    const std::string number = threeDigits(next);
    m_numbersToClear.erase(number);
    // The first new row gets the plain summary. Later ones carry count + 1, so with one such row
    // present the next ends in (2); numbered summaries contain the plain text and are counted too.
    appendRow(number, count == 0 ? std::string(kNewSummary) : formatString("新規追加対象工種～(%ld)", count + 1), true);
    ++m_userCount;
    const long row = m_grid.GetRows() - 1;
    m_grid.SetRow(row);
    m_grid.ShowCell(row, 1);
    updateDeleteButton(row);
    if (next >= kMaxNumber) m_addButton.EnableWindow(FALSE);
}

void CDlg_Koshu::OnBtnDel() {
    const long row = m_grid.GetRow();
    if (!isUserRow(row)) return;
    const std::string number = std::string(m_grid.GetTextMatrix(row, 1));
    if (m_numbersInUse.count(number) != 0) {
        // Asked before anything is changed, so a refusal leaves the grid and the sets as they
        // were.
        if (MessageBox(kClearQuestion, "削除", MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
        m_numbersToClear.insert(number);
    }
    if (!m_addButton.IsWindowEnabled()) m_addButton.EnableWindow(TRUE);
    // Has to be read before RemoveItem, after which this index belongs to the following row or to
    // none.
    const bool wasChecked = m_grid.GetCell(g::kCellChecked, row, 0, row, 0).asLong() == g::kChecked;
    m_grid.RemoveItem(row);
    // the header row takes no mark: the first row then
    const long above = std::max(1L, row - 1);
    // Deleting row 5 selects row 4; deleting row 1 selects the row that moved up into its place.
    // If only the header is left, nothing is selected and updateDeleteButton disables the button.
    if (above < m_grid.GetRows()) {
        if (wasChecked) setChecked(above, true);
        m_grid.SetRow(above);
        m_grid.ShowCell(above, 1);
    }
    --m_userCount;
    updateDeleteButton(above);
    // Settles the button enabled above: it goes off again if another row still holds kMaxNumber or
    // more.
    updateAddButton();
}

void CDlg_Koshu::OnOK() {
    const long checked = checkedRow();
    // With no row checked, the previous m_currentNumber is kept.
    if (checked > 0) m_currentNumber = std::string(m_grid.GetTextMatrix(checked, 1));
    m_items.clear();
    // Only the user's rows are written back, so after OK m_items no longer contains the standard
    // kinds.
    for (long r = m_fixedCount + 1; r < m_grid.GetRows(); ++r)
        m_items.push_back(KoshuItem{true, std::string(m_grid.GetTextMatrix(r, 1)), std::string(m_grid.GetTextMatrix(r, 2))});
    EndDialog(IDOK);
}

void CDlg_Koshu::OnCancel() {
    // The edits lived only in the grid, so m_items is still unchanged; the numbers collected for
    // clearing are the one thing to undo.
    m_numbersToClear.clear();
    EndDialog(IDCANCEL);
}
