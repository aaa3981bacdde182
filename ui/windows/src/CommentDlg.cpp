#include "CommentDlg.h"

#include "RepeatEditGrid.h"
#include "TarrowModule.h"

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>

#include <brume/MsgLoader.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <axiomet/IRepeatParentElement.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmRorozXmlData.h>

#include <grid/grid.h>
#include <mfc/winapp.h>
#include <win32/input.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace rp = tarrow::repeat;

BEGIN_MESSAGE_MAP(CommentDlg, CRepeatEditDlg)
ON_BN_CLICKED(1066, &CommentDlg::OnBtnAdd)
ON_BN_CLICKED(1067, &CommentDlg::OnBtnDel)
END_MESSAGE_MAP()

CommentDlg::CommentDlg(IRoroz* object, std::string elementName, unsigned int selectIndex, CWnd* pParent)
    : CRepeatEditDlg(IDD, object, pParent), m_elementName(std::move(elementName)), m_selectIndex(selectIndex) {}

CommentDlg::CommentDlg(IRoroz* object, std::string elementName, CWnd* pParent)
    : CommentDlg(object, std::move(elementName), 0, pParent) {}

CommentDlg::~CommentDlg() = default;

BOOL CommentDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // the template's layout: a header and four empty rows
    m_grid.SetCols(2);
    m_grid.SetRows(5);
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(0);
    return initFormat() ? TRUE : FALSE;
}

bool CommentDlg::initFormat() {
    if (!m_elementName.empty()) SetWindowText(rp::message(61242, m_elementName).c_str());
    rp::initSummary(m_summary, 255);
    auto* data = getRole<DmRorozXmlData>(m_object, ROLE_XMLDATA);
    SchemaMaster* master = data != nullptr ? data->getSchemaMaster() : nullptr;
    if (master == nullptr) return false;
    std::unique_ptr<SchemaMasterOperator> schema;
    try {
        schema = std::make_unique<SchemaMasterOperator>(master, false);
    } catch (const std::exception&) {
        return false;
    }
    if (!schema->initData()) return false;
    rp::fillSummary(m_summary, m_object, schema.get(), m_elementName);

    m_grid.SetEditable(rp::kNoEdit);
    m_grid.SetCols(1);
    m_grid.SetFormatString((rp::message(61241) + " |<" + rp::message(20006)).c_str());
    m_initial.clear();
    data->getData(m_elementName, m_initial);
    if (!m_initial.empty()) {
        m_grid.SetRows(static_cast<long>(m_initial.size()) + 1);
        long row = 1;
        for (const std::string& value : m_initial) {
            m_grid.SetTextMatrix(row, 0, std::to_string(row).c_str());
            m_grid.SetTextMatrix(row, 1, value.c_str());
            ++row;
        }
    }
    m_grid.SetColWidth(0, 500);
    m_grid.SetColWidth(1, 4520);
    const long current = static_cast<long>(m_selectIndex) + 1;
    // a select index past the values leaves the first row current
    m_grid.SetRow(current < m_grid.GetRows() ? current : std::min(1L, m_grid.GetRows() - 1));
    return true;
}

unsigned int CommentDlg::getCommenData(std::list<std::string>& values) {
    values.clear();
    const long rows = m_grid.GetRows();
    for (long row = 1; row < rows; ++row) values.push_back(getCellData(row, 1));
    if (values.empty()) values.emplace_back();
    return static_cast<unsigned int>(values.size());
}

std::string CommentDlg::getCellData(long row, long col) { return rp::cellText(m_grid, row, col); }

bool CommentDlg::checkListData() {
    const long rows = m_grid.GetRows();
    if (static_cast<size_t>(std::max(0L, rows - 1)) != m_initial.size()) return true;
    long row = 1;
    for (const std::string& value : m_initial)
        if (getCellData(row++, 1) != value) return true;
    return false;
}

void CommentDlg::setRenumber() {
    const long rows = m_grid.GetRows();
    for (long row = 1; row < rows; ++row) m_grid.SetTextMatrix(row, 0, std::to_string(row).c_str());
}

void CommentDlg::setInputMode() { rp::setInputMode(this, m_object, m_elementName); }

void CommentDlg::setCellCondition(unsigned int, long row) {
    rp::setCellCondition(m_grid, m_object, m_elementName, row);
}

bool CommentDlg::ruleVisitor(long& errorRow) {
    rp::RepeatRole role(m_object);
    if (role.get() == nullptr) return true;
    const long rows = m_grid.GetRows();
    if (rows < 2) return true;
    std::vector<std::string> values;
    for (long row = 1; row < rows; ++row) values.push_back(getCellData(row, 1));
    long errorIndex = 0;
    std::string refusal;
    std::string element = m_elementName;
    if (role.get()->checkEndDialog(m_object, element, values, errorIndex, refusal)) return true;
    AfxMessageBox(refusal.c_str(), MB_OK);
    errorRow = errorIndex + 1;
    return false;
}

void CommentDlg::ErrorPosition(long row) {
    rp::showCell(*this, m_grid, row);
    m_grid.SetTopRow(row);
}

void CommentDlg::OnBtnAdd() {
    const long row = m_grid.GetRow();
    m_grid.AddItem("", row == -1 ? 1 : row + 1);
    setRenumber();
}

void CommentDlg::OnBtnDel() {
    const long row = m_grid.GetRow(), other = m_grid.GetRowSel();
    if (row == 0 || row == -1) return;
    if (row == other) {
        if (AfxMessageBox(rp::message(61243, getCellData(row, 0)).c_str(), MB_YESNO | MB_ICONWARNING) != IDYES) return;
        m_grid.RemoveItem(row);
    } else {
        if (AfxMessageBox(rp::message(61244).c_str(), MB_YESNO | MB_ICONWARNING) != IDYES) return;
        for (long at = std::max(row, other); at >= std::min(row, other); --at) m_grid.RemoveItem(at);
    }
    setRenumber();
}

void CommentDlg::OnOK() {
    const long rows = m_grid.GetRows();
    for (long row = rows - 1; row >= 0; --row) {
        if (!getCellData(row, 1).empty()) continue;
        if (AfxMessageBox(rp::message(61245).c_str(), MB_YESNO | MB_ICONWARNING) != IDYES) return;
        break;
    }
    // the header row holds a caption, so only data rows go
    for (long row = rows - 1; row >= 1; --row)
        if (getCellData(row, 1).empty()) m_grid.RemoveItem(row);
    setRenumber();
    long errorRow = 0;
    if (!ruleVisitor(errorRow)) {
        ErrorPosition(errorRow);
        return;
    }
    if (checkListData()) EndDialog(IDOK);
    else OnCancel();
}

void CommentDlg::OnSelChangeCommentGrid() {
    const bool data = m_grid.GetCol() == 1 && m_grid.GetColSel() == 1;
    m_grid.SetEditable(data ? rp::kListEdit : rp::kNoEdit);
    setInputMode();
}
