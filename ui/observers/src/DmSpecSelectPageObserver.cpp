#include <tarrow/DmSpecSelectPageObserver.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/DmSpecSelectPageSubject.h>
#include <tarrow/RorozCasts.h>
#include <tarrow/WIZ_PARAM.h>
#include <tarrow/WndType.h>

#include "CDmWizardPages.h"
#include "CHacchuzuXmlViewDlg.h"
#include "CMediaReadSheet.h"

#include <brume/FileInfoGetter.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozRealFile.h>
#include <tholm/DmCommonFunction.h>

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>
#include <win32/path.h>

#include <algorithm>
#include <memory>

namespace {

const char kGuidance[] =
    "特記仕様書、または特別仕様書を登録してください。\n特に必要でなければ「次へ」をクリックしてください。";
const char kIgnored[] = "最大登録数を超える分のファイルは無視されました。";
const int kNextButton = 12324;

CMediaReadSheet* sheetOf(CWnd* page) {
    if (page == nullptr || !::IsWindow(page->GetSafeHwnd())) return nullptr;
    return dynamic_cast<CMediaReadSheet*>(CWnd::FromHandlePermanent(::GetParent(page->GetSafeHwnd())));
}

std::string pathOf(IRoroz* file) {
    auto* real = getRole<RorozRealFile>(file, ROLE_REALFILE);
    return real != nullptr ? real->getPath() : std::string();
}

}  // namespace

DmSpecSelectPageObserver::DmSpecSelectPageObserver() = default;

DmSpecSelectPageObserver::~DmSpecSelectPageObserver() = default;

CVSFlexGrid* DmSpecSelectPageObserver::grid() {
    auto* page = dynamic_cast<CDmSpecSelectPage*>(getTargetWindow());
    return page != nullptr ? page->getGrid() : nullptr;
}

long DmSpecSelectPageObserver::visibleSpan() {
    CVSFlexGrid* flex = grid();
    return flex != nullptr ? flex->GetBottomRow() - flex->GetTopRow() : 0;
}

bool DmSpecSelectPageObserver::onInit(CommandParameter*) {
    initUpdate();
    return false;
}

bool DmSpecSelectPageObserver::onPageCommand(unsigned int commandID, CommandParameter* parameter) {
    CVSFlexGrid* flex = grid();
    switch (commandID) {
    case Command::FileMove: return IsMove(parameter) ? updateFileMove(parameter) : true;
    case Command::FileRegister: {
        if (!IsRegister(parameter)) return true;
        const bool listed = updateList();
        if (flex != nullptr) flex->ShowCell(flex->GetRows() - 1, 0);
        return listed;
    }
    case Command::FileRemove: {
        if (!IsRemover(parameter)) return true;
        const bool listed = updateList();
        if (flex != nullptr && flex->GetRows() > 1) flex->ShowCell(1, 0);
        return listed;
    }
    case Command::ViewScroll: return IsScroll(parameter) ? updateVisibleList(parameter) : true;
    default: return false;
    }
}

bool DmSpecSelectPageObserver::initUpdate() {
    auto* subject = dynamic_cast<DmSpecSelectPageSubject*>(getSubject());
    auto* page = dynamic_cast<CDmSpecSelectPage*>(getTargetWindow());
    if (subject == nullptr || page == nullptr || page->GetSafeHwnd() == nullptr) return false;
    page->SetDlgItemText(CDmSpecSelectPage::IDC_GUIDANCE, kGuidance);
    if (subject->isIgnored()) {
        page->SetDlgItemText(CDmSpecSelectPage::IDC_MESSAGE, kIgnored);
        subject->setIgnored(false);
    }
    if (!initGrid()) return false;
    updateList();
    return true;
}

bool DmSpecSelectPageObserver::initGrid() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    flex->SetRows(1);
    flex->SetCols(4);
    flex->SetFixedRows(1);
    flex->SetFixedCols(0);
    flex->SetFormatString("元ファイル名|変換後ファイル名|パス");
    flex->SetCols(4);
    flex->SetColWidth(0, 1500);
    flex->SetColWidth(1, 1500);
    flex->SetColAlignment(0, rz::grid::kAlignCenterCenter);
    flex->SetColAlignment(1, rz::grid::kAlignCenterCenter);
    flex->SetColAlignment(2, rz::grid::kAlignLeftCenter);
    flex->SetColHidden(3, TRUE);
    // a click picks a file: its whole row is marked
    flex->SetSelectionMode(rz::grid::kSelectionByRow);
    flex->SetEditable(0);
    return true;
}

bool DmSpecSelectPageObserver::updateList() {
    auto* subject = dynamic_cast<DmSpecSelectPageSubject*>(getSubject());
    CVSFlexGrid* flex = grid();
    if (subject == nullptr || flex == nullptr) return false;
    const std::vector<unsigned int>& files = subject->getFileList();
    flex->SetRows(static_cast<long>(files.size()) + 1);
    m_firstLoadedRow = 0;
    if (files.empty()) {
        m_lastLoadedRow = 0;
        if (CMediaReadSheet* sheet = sheetOf(getTargetWindow()))
            if (CWnd* next = sheet->GetDlgItem(kNextButton)) next->SetFocus();
        return true;
    }
    DmObjectManager& objects = getManager<DmObjectManager>();
    const long v = visibleSpan();
    m_lastLoadedRow = static_cast<long>(v + v / 2.0 + 1);
    long row = 1;
    for (unsigned int id : files) {
        IRoroz* file = objects.getIRoroz(id);
        if (row <= m_lastLoadedRow && file != nullptr) setListData(file, row);
        flex->SetRowData(row, COleVariant::i4(static_cast<long>(id)));
        ++row;
    }
    m_lastLoadedRow = std::min(m_lastLoadedRow, flex->GetRows() - 1);
    flex->AutoSize(0, 2);
    flex->Select(1, 0, 1, 0);
    return true;
}

bool DmSpecSelectPageObserver::setListData(IRoroz* file, long row) {
    if (file == nullptr) return false;
    const std::string path = pathOf(file);
    const std::string ext = FileInfoGetter::getExt(path);
    setCellData(row, 0, file->getName());
    setCellData(row, 1, "SPEC" + DmCommonFunction::changeFileNumber(static_cast<unsigned int>(row)) + "." + ext);
    // the path as the disk spells it, not the upper-cased key the program holds
    setCellData(row, 2, rz::diskSpelling(path));
    return true;
}

std::string DmSpecSelectPageObserver::getCellData(long row, long col) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr || row == -1 || col == -1) return std::string();
    return std::string(flex->GetTextMatrix(row, col));
}

bool DmSpecSelectPageObserver::setCellData(long row, long col, const std::string& text) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    flex->SetTextMatrix(row, col, text.c_str());
    return true;
}

bool DmSpecSelectPageObserver::updateVisibleList(CommandParameter* parameter) {
    const long row = getTParameter<long>(parameter, "ViewScroll")->getValue();
    const unsigned int direction = getTParameter<unsigned int>(parameter, "ViewScrollDirection")->getValue();
    return calcVisibleRowData(row, direction == 0 ? SCROLL_UP : SCROLL_DOWN);
}

bool DmSpecSelectPageObserver::calcVisibleRowData(long row, SCROLL_DIRECTION direction) {
    if (isVisibleRowData(row, direction)) return false;
    long first = 0, last = 0;
    calcBackgroundRow(row, direction, first, last);
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    DmObjectManager& objects = getManager<DmObjectManager>();
    for (long at = std::max(first, 1L); at <= last; ++at) {
        IRoroz* file = objects.getIRoroz(getRorozObjectID(at));
        if (!setListData(file, at)) return false;
    }
    return true;
}

bool DmSpecSelectPageObserver::isVisibleRowData(long row, SCROLL_DIRECTION direction) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return true;
    const long v = visibleSpan();
    if (direction == SCROLL_DOWN) return !(flex->GetRows() - 1 != m_lastLoadedRow && row > m_lastLoadedRow - v / 2);
    return !(m_firstLoadedRow != 0 && row < m_firstLoadedRow + v);
}

bool DmSpecSelectPageObserver::calcBackgroundRow(long row, SCROLL_DIRECTION direction, long& first, long& last) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    const long v = visibleSpan();
    const long end = flex->GetRows() - 1;
    if (direction != SCROLL_UP) {
        last = m_lastLoadedRow + v;
        if (last > end) {
            last = end;
        } else if (last < row) {
            last = std::min(row + v, end);
        }
        first = m_lastLoadedRow + 1;
        m_lastLoadedRow = last;
        return true;
    }
    if (m_firstLoadedRow == 0) {
        first = 0;
    } else {
        first = m_firstLoadedRow - v;
        if (first < 0) {
            first = 0;
        } else if (m_firstLoadedRow - v / 2 > row) {
            first = std::max(row - v, 0L);
        }
    }
    last = m_firstLoadedRow - 1;
    m_firstLoadedRow = first;
    return true;
}

bool DmSpecSelectPageObserver::changeRowData(long a, long b) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    const COleVariant dataA = flex->GetRowData(a), dataB = flex->GetRowData(b);
    flex->SetRowData(a, dataB);
    flex->SetRowData(b, dataA);
    for (long col = 0; col < flex->GetCols(); ++col) {
        const std::string textA = getCellData(a, col), textB = getCellData(b, col);
        if (col == 1) {
            setCellData(a, col, FileInfoGetter::getFileNameOnly(textA) + "." + FileInfoGetter::getExt(textB));
            setCellData(b, col, FileInfoGetter::getFileNameOnly(textB) + "." + FileInfoGetter::getExt(textA));
        } else {
            setCellData(a, col, textB);
            setCellData(b, col, textA);
        }
    }
    return true;
}

bool DmSpecSelectPageObserver::updateFileMove(CommandParameter* parameter) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    flex->SetRedraw(FALSE);
    struct Redraw {
        CVSFlexGrid* grid;
        ~Redraw() { grid->SetRedraw(TRUE); }
    } redraw{flex};
    IRoroz* moved = getTParameter<IRoroz*>(parameter, "IRoroz")->getValue();
    const unsigned int id = moved != nullptr ? moved->getID() : 0;
    if (id == 0) return false;
    const unsigned int before = parameter->isExistParameter("RorozObjectID")
                                    ? getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue()
                                    : 0;
    const long u = flex->FindRow(COleVariant::i4(static_cast<long>(id)));
    long s = before != 0 ? flex->FindRow(COleVariant::i4(static_cast<long>(before))) : -1;
    const long c = flex->GetRow();
    const long l = flex->GetRows() - 1;
    if (u < 1) return false;
    if (s == -1) {
        changeRowData(l, u);
        if (c == u) {
            flex->Select(l, 0, l, 0);
        } else {
            flex->Select(u, 0, l, 0);
        }
    } else if (s < u) {
        changeRowData(s, u);
        if (c == u) {
            flex->Select(s, 0, s, 0);
        } else {
            flex->Select(c, 0, s, 0);
        }
    } else if (s > u) {
        --s;
        changeRowData(s, u);
        if (c == u) {
            flex->Select(s, 0, s, 0);
        } else {
            flex->Select(u, 0, s, 0);
        }
    }
    return true;
}

bool DmSpecSelectPageObserver::IsRegister(CommandParameter* parameter) {
    if (!parameter->isExistParameter("RorozObjectID")) return false;
    return tarrow::isSpecFile(
        getManager<DmObjectManager>().getIRoroz(getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue()));
}

bool DmSpecSelectPageObserver::IsRemover(CommandParameter* parameter) {
    return tarrow::isSpecFile(getTParameter<IRoroz*>(parameter, "IRoroz")->getValue());
}

bool DmSpecSelectPageObserver::IsScroll(CommandParameter* parameter) { return IsRemover(parameter); }

bool DmSpecSelectPageObserver::IsMove(CommandParameter* parameter) { return IsRemover(parameter); }

void DmSpecSelectPageObserver::selectionBounds(long& upper, long& lower) {
    CVSFlexGrid* flex = grid();
    upper = lower = 0;
    if (flex == nullptr) return;
    upper = std::min(flex->GetRow(), flex->GetRowSel());
    lower = std::max(flex->GetRow(), flex->GetRowSel());
}

bool DmSpecSelectPageObserver::isSelectFirstFile() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr || flex->GetRows() == 1) return false;
    long upper = 0, lower = 0;
    selectionBounds(upper, lower);
    return upper == 1;
}

bool DmSpecSelectPageObserver::isSelectLastFile() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    long upper = 0, lower = 0;
    selectionBounds(upper, lower);
    return flex->GetRows() == lower + 1;
}

bool DmSpecSelectPageObserver::isUp() {
    return dynamic_cast<DmSpecSelectPageSubject*>(getSubject()) != nullptr && !isSelectFirstFile();
}

bool DmSpecSelectPageObserver::isDown() {
    return dynamic_cast<DmSpecSelectPageSubject*>(getSubject()) != nullptr && !isSelectLastFile();
}

bool DmSpecSelectPageObserver::getSelectFiles(std::vector<unsigned int>& ids) {
    getManager<DmObjectManager>();
    long upper = 0, lower = 0;
    selectionBounds(upper, lower);
    for (long row = upper; row <= lower && row >= 1; ++row) ids.push_back(getRorozObjectID(row));
    return true;
}

unsigned int DmSpecSelectPageObserver::getRorozObjectID(long row) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return 0;
    return static_cast<unsigned int>(flex->GetRowData(row).deref().asLong());
}

bool DmSpecSelectPageObserver::getNextPageIndex(CommandParameter* parameter) {
    tarrow::setNextPage(parameter, WizardPage::DmCreateSelect);
    return true;
}

bool DmSpecSelectPageObserver::onBack(CommandParameter*) {
    CMediaReadSheet* sheet = sheetOf(getTargetWindow());
    if (sheet == nullptr) return false;
    auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(getSubject());
    const unsigned int product = subject != nullptr ? subject->getProductID() : 0;
    auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::HacchuzuXml, 0});
    bag->setParameter("CWnd", new TParameter<CWnd*>(sheet));
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::HacchuzuXml, bag));
    if (command == nullptr) {
        delete bag;
        return false;
    }
    sheet->ShowWindow(SW_HIDE);
    if (!runInProcessCommand(command.get())) {
        sheet->ShowWindow(SW_SHOW);
        return false;
    }
    const int code = getTParameter<int>(bag, "GeneralInt")->getValue();
    int position = -1;
    switch (code) {
    case CHacchuzuXmlViewDlg::kBack:
    case CHacchuzuXmlViewDlg::kConstructionInfo: position = WizardPage::DmIndex - 1; break;
    case CHacchuzuXmlViewDlg::kNext:
    case CHacchuzuXmlViewDlg::kSpecialSpec: position = WizardPage::DmSourceFiles - 1; break;
    case CHacchuzuXmlViewDlg::kDrawingManagement: position = WizardPage::DmDrawingSelect - 1; break;
    case CHacchuzuXmlViewDlg::kCreateDocuments: position = WizardPage::DmCreateSelect - 1; break;
    default: break;
    }
    if (position >= 0) sheet->SetActivePage(position);
    sheet->showStepControls(SW_HIDE);
    sheet->paintHeader();
    sheet->updateStepIcons();
    sheet->ShowWindow(SW_SHOW);
    sheet->showStepControls(SW_SHOW);
    return true;
}
