#include <tarrow/HacchuzuXmlObserver.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/DrawingNaming.h>
#include <tarrow/DmDSelectPageSubject.h>
#include <tarrow/HacchuzuXmlSubject.h>
#include <tarrow/MediaReadSheetWndController.h>
#include <tarrow/WndType.h>

#include "CHacchuzuXmlViewDlg.h"

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/SchemaDefsType.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmCommonFunction.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmWorkAreaManager.h>

#include <quenta/StringTokenizer.h>
#include <quenta/XmlDOMDocument.h>

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>
#include <mfc/winapp.h>
#include <win32/clipboard.h>
#include <win32/mbstring.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <list>
#include <memory>
#include <unordered_set>

namespace {

const unsigned int kDrawingRecord = 2003;
// the tools-menu command that opens the ordering-documents work
const unsigned int kDrawingsMaker = 0x61A9;
enum Special : unsigned int {
    kFileName = 1, kWorkTypeOld = 1001, kLifeCycle = 1002, kSerial = 1003, kKind = 1004, kRevision = 1005,
    kNumber = 1006, kWorkType = 1211, kSkipped1217 = 1217, kKindFree = 1218, kKindNote = 1219, kSkipped1238 = 1238,
    kSkipped1239 = 1239, kCadVersion = 1240, kCadVersionSaved = 1241,
};
const unsigned long kBlack = 0x010101, kRed = 0x0101FF, kBlue = 0xFF0101, kGrey = 0xC0C0C0;
const unsigned int kXmlRole = 0x20, kFileRole = 0x01;
const char kMasterFailed[] = "CommonMasterの初期化に失敗しました｡";
const char kNoDrawingSchema[] = "図面情報のスキーマまたは構造マスタを読み込めませんでした。";
const char kUserPart[] = "図面ファイル名-ユーザ定義領域";
// What a discarded copy keeps when its drawing changes.
const char* const kOwnNames[] = {"改訂履歴", "SXFファイルの保存バージョン", "ラスタファイル数"};

SchemaDefsType::SPECIALDATA_ELM special(unsigned int id) { return static_cast<SchemaDefsType::SPECIALDATA_ELM>(id); }

long number(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

long field(const MasterData& record, const char* name) {
    return record.isNull() ? 0 : number(record.getParam(name).toString());
}

bool sameNoCase(const std::string& a, const std::string& b) { return a.size() == b.size() && rz::mbEqualsNoCase(a, b); }

bool includes(SchemaMasterOperator& schema, MasterData record, unsigned int id) {
    return !record.isNull() && schema.isIncludeSpecial(record, id);
}

std::list<std::string> conditions(const MasterData& record) {
    std::list<MasterItem> values;
    record.getParam(CommonMasterOperator::DRT_CONDITION, values);
    std::list<std::string> out;
    for (const MasterItem& value : values) out.push_back(value.toString());
    if (out.empty()) out.push_back(record.getParam(CommonMasterOperator::DRT_CONDITION).toString());
    return out;
}

// Master 9 read; null, with the failure logged, when it cannot be.
std::unique_ptr<CommonMasterOperator> drawingCommonMaster() {
    IMaster* master = CommonFunction::getCommonMaster(MASTER_CAD_COMMON);
    std::unique_ptr<CommonMasterOperator> common;
    try {
        if (master != nullptr) common = std::make_unique<CommonMasterOperator>(master, false);
        if (common != nullptr && !common->initData()) common.reset();
    } catch (const BrumeException&) {
        common.reset();
    }
    if (common == nullptr) CommonFunction::errorLogging(kMasterFailed);
    return common;
}

// The clipboard held open for one operation; closed on every path.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) : m_open(::OpenClipboard(owner) != FALSE) {}
    ~OpenedClipboard() {
        if (m_open) ::CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool isOpen() const { return m_open; }

private:
    bool m_open;
};

// Copy and paste leave a column alone unless its input form is 0, 1 or 3.
bool isCopyableForm(long form) { return form == 0 || form == 1 || form == 3; }

}  // namespace

HacchuzuXmlObserver::HacchuzuXmlObserver() = default;

HacchuzuXmlObserver::~HacchuzuXmlObserver() { m_pGrid = nullptr; }

HacchuzuXmlSubject* HacchuzuXmlObserver::subject() { return dynamic_cast<HacchuzuXmlSubject*>(getSubject()); }

CHacchuzuXmlViewDlg* HacchuzuXmlObserver::dialog() { return dynamic_cast<CHacchuzuXmlViewDlg*>(getTargetWindow()); }

CVSFlexGrid* HacchuzuXmlObserver::grid() {
    if (m_pGrid == nullptr) throw BrumeException("E_POINTER");
    return m_pGrid;
}

unsigned int HacchuzuXmlObserver::getType() { return 0; }
bool HacchuzuXmlObserver::isValid() { return true; }
bool HacchuzuXmlObserver::isValidParameter(void*) { return true; }
bool HacchuzuXmlObserver::isValidValue(const std::string&, const std::string&) { return true; }

void HacchuzuXmlObserver::destroyWindow() {
    delete getTargetWindow();
    setTargetWindow(nullptr);
}

bool HacchuzuXmlObserver::initUpdate() {
    CHacchuzuXmlViewDlg* dlg = dialog();
    if (subject() == nullptr || dlg == nullptr) return false;
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    m_bNewNameType = isDrawingNameNewType();
    initList();
    if (m_bOldSchema) {
        if (CWnd* check = dlg->GetDlgItem(1056)) check->EnableWindow(FALSE);
    }
    dlg->CheckDlgButton(1143, work.getPreviewMode() ? BST_CHECKED : BST_UNCHECKED);
    dlg->ShowWindow(SW_MAXIMIZE);
    return true;
}

bool HacchuzuXmlObserver::initList() {
    CHacchuzuXmlViewDlg* dlg = dialog();
    if (subject() == nullptr || dlg == nullptr) return false;
    m_pGrid = dlg->getGridInterface();
    if (m_pGrid == nullptr) return false;
    if (!initGrid()) return false;
    // the rows are filled and the columns sized before the grid fits its scroll bars again: a
    // horizontal bar that only the columns' first widths need would take a row off the page the
    // fill measures, and the page the register shows afterwards would look short of filled rows
    m_pGrid->SetRedraw(FALSE);
    const bool filled = updateList();
    if (filled) m_pGrid->AutoSize(0, m_pGrid->GetCols() - 1);
    m_pGrid->SetRedraw(TRUE);
    if (!filled) return false;
    // the ticks are those updateList set from the save list
    const long hidden = m_pGrid->GetCols();
    m_pGrid->SetCols(hidden + 1);
    m_pGrid->SetColHidden(hidden, TRUE);
    if (m_pGrid->GetRows() > 1) m_pGrid->Select(1, 0, 1, 0);
    return true;
}

bool HacchuzuXmlObserver::initGrid() {
    CVSFlexGrid* flex = grid();
    flex->SetRedraw(FALSE);
    flex->SetRows(1);
    flex->SetCols(2);
    flex->SetFixedRows(1);
    flex->SetFixedCols(0);
    flex->SetEditable(2);
    flex->SetBackColor(0xE9FFFF);
    m_columns.clear();
    m_fileNameElement.clear();
    const bool headed = setHeader();
    flex->SetRedraw(TRUE);
    if (!headed) return false;
    if (flex->GetCols() > 2) flex->Select(0, 2, 0, 2);
    return true;
}

bool HacchuzuXmlObserver::setHeader() {
    CVSFlexGrid* flex = grid();
    flex->SetTextMatrix(0, 0, "対象");
    flex->SetTextMatrix(0, 1, "元ファイル名");
    long column = 2;
    if (!setSchemaHeader(column)) return false;
    for (long c = 0; c < flex->GetCols(); ++c)
        flex->SetCell(rz::grid::kCellPictureAlignment, 0, c, 0, c, COleVariant::i4(rz::grid::kAlignRightCenter));
    return true;
}

IRule* HacchuzuXmlObserver::getRule() {
    HacchuzuXmlSubject* held = subject();
    if (held == nullptr || held->getList().empty()) return nullptr;
    IRoroz* first = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(held->getList().front());
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    return first != nullptr ? rules.getDmIRuleByRorozID(first->getType().rorozID) : nullptr;
}

bool HacchuzuXmlObserver::getDrawingSectionIDList(std::vector<unsigned int>& sections) {
    sections.clear();
    auto* rule = dynamic_cast<AbstractIRule*>(getRule());
    IMaster* structure = rule != nullptr ? rule->getMaster(MASTER_STRUCT) : nullptr;
    if (structure == nullptr) return false;
    try {
        StructMasterOperator records(structure, false);
        if (!records.initData()) return false;
        for (unsigned int i = 1; i <= records.getCount(); ++i) {
            const MasterData record = records.indexOf(i);
            const long roles = field(record, StructMasterOperator::DRT_ROLETYPE);
            if ((roles & kXmlRole) == 0 || (roles & kFileRole) == 0) continue;
            const auto section = static_cast<unsigned int>(field(record, StructMasterOperator::DRT_SCHEMASECTIONID));
            if (std::find(sections.begin(), sections.end(), section) == sections.end()) sections.push_back(section);
        }
    } catch (const BrumeException&) {
        return false;
    }
    return !sections.empty();
}

bool HacchuzuXmlObserver::getDrawingSectionID(unsigned int& section) {
    std::vector<unsigned int> sections;
    if (!getDrawingSectionIDList(sections)) return false;
    section = sections.front();
    return true;
}

bool HacchuzuXmlObserver::isDisplayElement(const MasterData& record) {
    if (field(record, SchemaMasterOperator::SCM_DATATYPE) == 0) return false;
    if (field(record, SchemaMasterOperator::SCM_ATTRIBUTE) == 1) return false;
    if (field(record, SchemaMasterOperator::SCM_ITEMTYPE) == 1) return true;
    return field(record, SchemaMasterOperator::SCM_INPUTFORM) != 2;
}

bool HacchuzuXmlObserver::displayedElements(IMaster* master, std::vector<MasterData>*& elements) {
    auto known = m_sequences.find(master);
    if (known != m_sequences.end()) {
        elements = &known->second;
        return true;
    }
    if (master == nullptr) return false;
    unsigned int drawing = 0;
    std::vector<unsigned int> allowed;
    if (!getDrawingSectionID(drawing) || !getDrawingSectionIDList(allowed)) return false;
    std::vector<MasterData> out;
    try {
        SchemaMasterOperator schema(master, false);
        if (!schema.initData()) return false;
        std::vector<MasterData> records;
        if (schema.getSection(0, records) == 0) return false;
        auto inAllowed = [&](const MasterData& record) {
            const auto section = static_cast<unsigned int>(field(record, SchemaMasterOperator::SCM_SECTION));
            return std::find(allowed.begin(), allowed.end(), section) != allowed.end();
        };
        MasterData workType = schema.getElement(drawing, kWorkType);
        m_bOldSchema = workType.isNull();
        if (m_bOldSchema) workType = schema.getElement(drawing, kWorkTypeOld);
        out.push_back(workType);
        size_t stop = records.size();
        for (size_t i = 0; i < records.size(); ++i) {
            MasterData& record = records[i];
            if (!inAllowed(record)) continue;
            if (m_bOldSchema && includes(schema, record, kWorkTypeOld)) continue;
            if (!isDisplayElement(record)) continue;
            if (includes(schema, record, kRevision)) {
                stop = i;
                break;
            }
            out.push_back(record);
        }
        out.push_back(schema.getElement(drawing, kNumber));
        for (size_t i = stop; i < records.size(); ++i) {
            MasterData& record = records[i];
            if (!inAllowed(record) || !isDisplayElement(record)) continue;
            if (!m_bOldSchema && includes(schema, record, kWorkType)) continue;
            if (includes(schema, record, kNumber) || includes(schema, record, kSkipped1217) ||
                includes(schema, record, kSkipped1238) || includes(schema, record, kSkipped1239))
                continue;
            out.push_back(record);
        }
        for (MasterData& record : out) {
            if (m_fileNameElement.empty() && includes(schema, record, kFileName))
                m_fileNameElement = record.getParam(SchemaMasterOperator::SCM_NAME).toString();
        }
    } catch (const BrumeException&) {
        return false;
    }
    elements = &(m_sequences[master] = std::move(out));
    return true;
}

bool HacchuzuXmlObserver::setSchemaHeader(long& column) {
    auto* rule = dynamic_cast<AbstractIRule*>(getRule());
    IMaster* schema = rule != nullptr ? rule->getMaster(MASTER_SCHEMA) : nullptr;
    std::vector<MasterData>* elements = nullptr;
    if (!displayedElements(schema, elements)) {
        // drawings whose masters cannot be read show their file names only
        if (rule != nullptr) CommonFunction::errorLogging(kNoDrawingSchema);
        return false;
    }
    for (const MasterData& record : *elements) appendColumn(record, column);
    return true;
}

void HacchuzuXmlObserver::appendColumn(const MasterData& record, long& column) {
    CVSFlexGrid* flex = grid();
    flex->SetCols(column + 1);
    const std::string name = record.isNull() ? std::string() : record.getParam(SchemaMasterOperator::SCM_NAME).toString();
    flex->SetTextMatrix(0, column, name.c_str());
    flex->SetColData(column, COleVariant::i4(field(record, SchemaMasterOperator::SCM_INPUTFORM)));
    if (!record.isNull()) setRequiredColor(static_cast<int>(field(record, SchemaMasterOperator::SCM_REQUIRED)), column);
    if (!name.empty()) m_columns.emplace(name, column);
    ++column;
}

bool HacchuzuXmlObserver::setRequiredColor(int required, long column) {
    unsigned long colour = 0;
    switch (required) {
    case 0: colour = kBlack; break;
    case 1: colour = kRed; break;
    case 2: colour = kBlue; break;
    default: return false;
    }
    grid()->SetCell(rz::grid::kCellForeColor, 0, column, 0, column, COleVariant::i4(static_cast<long>(colour)));
    return true;
}

long HacchuzuXmlObserver::page() {
    CVSFlexGrid* flex = grid();
    return std::max(0L, flex->GetBottomRow() - flex->GetTopRow());
}

bool HacchuzuXmlObserver::updateList() { return fillRows(false); }

bool HacchuzuXmlObserver::updateSortList() {
    brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    return fillRows(true);
}

bool HacchuzuXmlObserver::fillRows(bool tickEachRow) {
    HacchuzuXmlSubject* held = subject();
    if (held == nullptr) return false;
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    std::unordered_set<unsigned int> ticked;
    if (tickEachRow) {
        std::vector<unsigned int> saved;
        brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).getSaveList(saved);
        ticked.insert(saved.begin(), saved.end());
    }
    CVSFlexGrid* flex = grid();
    const std::vector<unsigned int>& ids = held->getList();
    flex->SetRows(static_cast<long>(ids.size()) + 1);
    const double pages = static_cast<double>(page());
    m_nFillBottom = static_cast<long>(pages * 4 + pages + 1);
    m_nFillTop = 0;
    long row = 1;
    m_copiesOf.clear();
    m_rowOf.clear();
    m_specialNames.clear();
    for (unsigned int id : ids) {
        m_rowOf[id] = row;
        IRoroz* object = objects.getIRoroz(id);
        auto* discarded = getRole<DmRorozCancelDrawingFile>(object, ROLE_DM_CANCELDRAWINGFILE);
        if (discarded != nullptr && discarded->getMotoRoroz() != nullptr)
            m_copiesOf[discarded->getMotoRoroz()->getID()].push_back(id);
        if (!setListData(object, row)) return false;
        if (tickEachRow)
            flex->SetCell(rz::grid::kCellChecked, row, 0, row, 0,
                          COleVariant::i4(ticked.count(id) != 0 ? rz::grid::kChecked : rz::grid::kUnchecked));
        ++row;
    }
    if (!tickEachRow) setSaveCheck();
    if (!ids.empty()) flex->Select(0, 1, 0, 1);
    return true;
}

bool HacchuzuXmlObserver::setListData(IRoroz* object, long row) {
    CVSFlexGrid* flex = grid();
    // a record that is gone keeps an empty row
    if (object == nullptr) {
        flex->SetRowData(row, COleVariant::i4(0));
        return true;
    }
    if (row <= m_nFillBottom) {
        flex->SetTextMatrix(row, 1, object->getName().c_str());
        if (!setXMLData(object, row)) return false;
    }
    flex->SetRowData(row, COleVariant::i4(static_cast<long>(object->getID())));
    setRowColor(object->getID(), row);
    return true;
}

bool HacchuzuXmlObserver::setXMLData(IRoroz* object, long row) {
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (data == nullptr) return true;
    std::vector<MasterData>* elements = nullptr;
    if (!displayedElements(data->getSchemaMaster(), elements)) return false;
    long column = 2;
    for (const MasterData& record : *elements) {
        if (!record.isNull())
            setCellData(row, column, data->getData(record.getParam(SchemaMasterOperator::SCM_NAME).toString()));
        ++column;
    }
    if (elements->size() <= 1) return true;
    const long named = fileNameColumn();
    if (named < 0) return true;
    const std::string name = getCellData(row, named);
    if (m_bNewNameType ? name.size() < 12 : name.size() != 12) return true;
    const std::string serial = getFileNameItem(name, kSerial);
    data->setData("整理番号", serial);
    setCellDataByName("整理番号", serial, row);
    const std::string kind = getFileNameItem(name, kKind);
    data->setData("図面種類", kind);
    setCellDataByName("図面種類", kind, row);
    createDrawingFileName(object, row);
    normalizeCADVersion(object, row);
    return true;
}

bool HacchuzuXmlObserver::refreshRow(long row) {
    if (subject() == nullptr) return false;
    const unsigned int id = getRorozObjectID(row);
    IRoroz* object = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(id);
    if (object != nullptr) setXMLData(object, row);
    return true;
}

bool HacchuzuXmlObserver::setSaveCheck() {
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    std::vector<unsigned int> saved;
    work.getSaveList(saved);
    const std::unordered_set<unsigned int> ticked(saved.begin(), saved.end());
    CVSFlexGrid* flex = grid();
    const long last = flex->GetRows() - 1;
    for (long row = 1; row <= last; ++row) {
        const bool on = ticked.count(getRorozObjectID(row)) != 0;
        flex->SetCell(rz::grid::kCellChecked, row, 0, row, 0,
                      COleVariant::i4(on ? rz::grid::kChecked : rz::grid::kUnchecked));
    }
    if (last >= 1)
        flex->SetCell(rz::grid::kCellPictureAlignment, 1, 0, last, 0, COleVariant::i4(rz::grid::kAlignCenterCenter));
    return true;
}

void HacchuzuXmlObserver::setRowColor(unsigned int id, long row) {
    IRoroz* object = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(id);
    const bool discarded = object != nullptr && object->hasRole(ROLE_DM_CANCELDRAWINGFILE);
    setRowForeColor(row, discarded ? kGrey : kBlack);
}

void HacchuzuXmlObserver::setRowForeColor(long row, unsigned long colour) {
    CVSFlexGrid* flex = grid();
    const long last = flex->GetCols() - 1;
    if (last < 2) return;
    const long now = flex->GetCell(rz::grid::kCellForeColor, row, 2, row, 2).deref().asLong();
    const long wanted = colour == kBlack ? 0 : static_cast<long>(colour);
    const long shown = now == static_cast<long>(kBlack) ? 0 : now;
    if (shown == wanted) return;
    flex->SetCell(rz::grid::kCellForeColor, row, 2, row, last, COleVariant::i4(static_cast<long>(colour)));
}

bool HacchuzuXmlObserver::updateVisibleList(CommandParameter* parameter) {
    const long row = getTParameter<long>(parameter, "ViewScroll")->getValue();
    const unsigned int direction = getTParameter<unsigned int>(parameter, "ViewScrollDirection")->getValue();
    return calcVisibleRowData(row, direction == SCROLL_UP ? SCROLL_UP : SCROLL_DOWN);
}

bool HacchuzuXmlObserver::calcVisibleRowData(long row, SCROLL_DIRECTION direction) {
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    if (isVisibleRowData(row, direction)) return true;
    long first = 0, last = -1;
    calcBackgroundRow(row, direction, first, last);
    for (long r = std::max(1L, first); r <= last; ++r) {
        if (!setListData(objects.getIRoroz(getRorozObjectID(r)), r)) return false;
    }
    return true;
}

bool HacchuzuXmlObserver::isVisibleRowData(long row, SCROLL_DIRECTION direction) {
    const double p = static_cast<double>(page());
    if (direction == SCROLL_DOWN) {
        if (m_nFillBottom == grid()->GetRows() - 1) return true;
        return static_cast<double>(row) <= m_nFillBottom - 4 * p;
    }
    if (m_nFillTop == 0) return true;
    return row - 4 * p - m_nFillTop >= 4 * p;
}

bool HacchuzuXmlObserver::calcBackgroundRow(long row, SCROLL_DIRECTION direction, long& first, long& last) {
    const long p = page();
    const long rows = grid()->GetRows();
    if (direction == SCROLL_DOWN) {
        const long b = m_nFillBottom;
        first = b + 1;
        if (b + p > rows - 1) {
            last = rows - 1;
        } else {
            last = row <= b + p ? b + p : std::min(row + p, rows - 1);
        }
        m_nFillBottom = last;
        return true;
    }
    const long t = m_nFillTop;
    if (t == 0 || t - p < 0) {
        first = 0;
    } else {
        first = t - 4 * p <= row ? t - p : std::max(row - p, 0L);
    }
    last = t - 1;
    m_nFillTop = first;
    return true;
}

unsigned int HacchuzuXmlObserver::getRorozObjectID(long row) {
    return static_cast<unsigned int>(grid()->GetRowData(row).deref().asLong());
}

std::string HacchuzuXmlObserver::specialElementOf(IRoroz* object, unsigned int id) {
    std::string name;
    specialElementsInto(object, {id}, &name);
    return name;
}

std::vector<std::string> HacchuzuXmlObserver::specialElementsOf(IRoroz* object, std::initializer_list<unsigned int> ids) {
    std::vector<std::string> names(ids.size());
    specialElementsInto(object, ids, names.data());
    return names;
}

void HacchuzuXmlObserver::specialElementsInto(IRoroz* object, std::initializer_list<unsigned int> ids, std::string* names) {
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    const void* master = data != nullptr ? data->getIMaster() : nullptr;
    for (unsigned int id : ids) {
        std::string& name = *names++;
        if (master == nullptr) {
            name = DmCommonFunction::getXMLSpecialElement(object, special(id));
            continue;
        }
        const auto key = std::make_pair(master, std::make_pair(static_cast<unsigned int>(data->getSectionType()), id));
        const auto known = m_specialNames.find(key);
        if (known != m_specialNames.end()) {
            name = known->second;
            continue;
        }
        name = DmCommonFunction::getXMLSpecialElement(object, special(id));
        m_specialNames.emplace(key, name);
    }
}

long HacchuzuXmlObserver::rowOfObject(unsigned int id) {
    CVSFlexGrid* flex = grid();
    // rows move (sorts, moves, the grid's own drags): a remembered row counts only while it holds the object
    const auto known = m_rowOf.find(id);
    if (known != m_rowOf.end() && known->second >= 1 && known->second < flex->GetRows() &&
        getRorozObjectID(known->second) == id)
        return known->second;
    const long row = flex->FindRow(COleVariant::i4(static_cast<long>(id)), 1);
    if (row >= 1) m_rowOf[id] = row;
    return row;
}

std::string HacchuzuXmlObserver::getCellData(long row, long column) {
    if (row == -1 || column == -1) return std::string();
    return std::string(grid()->GetTextMatrix(row, column));
}

bool HacchuzuXmlObserver::setCellData(long row, long column, const std::string& text) {
    grid()->SetTextMatrix(row, column, text.c_str());
    return true;
}

long HacchuzuXmlObserver::columnOf(const std::string& name) {
    auto found = m_columns.find(name);
    return found != m_columns.end() && found->second < grid()->GetCols() ? found->second : -1;
}

long HacchuzuXmlObserver::fileNameColumn() { return m_fileNameElement.empty() ? -1 : columnOf(m_fileNameElement); }

bool HacchuzuXmlObserver::setCellDataByName(const std::string& name, const std::string& value, long row) {
    const long column = columnOf(name);
    if (column < 2) return false;
    return setCellData(row, column, value);
}

// ---- file names ----------------------------------------------------------------------------

std::string HacchuzuXmlObserver::getFileNameItem(const std::string& name, unsigned int id) {
    auto part = [&](size_t at, size_t count) { return at + count <= name.size() ? name.substr(at, count) : std::string(); };
    const bool fresh = m_bNewNameType;
    switch (id) {
    case kLifeCycle: return part(fresh ? 3 : 0, 1);
    case kSerial: return part(fresh ? 4 : 1, 1);
    case kKind: return part(fresh ? 5 : 2, 2);
    case kNumber: return std::to_string(number(part(fresh ? 0 : 4, 3)));
    case kRevision: return part(7, 1);
    default: return std::string();
    }
}

void HacchuzuXmlObserver::createDrawingFileName(IRoroz* object, long row) {
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (data == nullptr) return;
    const std::string element = specialElementOf(object, kFileName);
    composeFileName(object, row, *data, element, fileNameElements(*data, element));
}

std::vector<Xcs270XmlNode> HacchuzuXmlObserver::fileNameElements(DmRorozXmlData& data, const std::string& element) {
    if (m_fileNameParts.empty() || m_partsNewType != m_bNewNameType || m_fileNameParts.back() != element) {
        m_fileNameParts = {"ライフサイクル", "整理番号", "図面種類", "図面番号", "改訂履歴"};
        if (m_bNewNameType) m_fileNameParts.emplace_back(kUserPart);
        m_fileNameParts.push_back(element);
        m_partsNewType = m_bNewNameType;
    }
    return data.dataElements(m_fileNameParts);
}

void HacchuzuXmlObserver::composeFileName(IRoroz* object, long row, DmRorozXmlData& xml, const std::string& element,
                                          const std::vector<Xcs270XmlNode>& found) {
    DmRorozXmlData* data = &xml;
    // the buffers are taken out while in use: a call that comes back here finds none and makes its own
    std::vector<std::string> parts;
    parts.swap(m_partTexts);
    parts.resize(found.size() - 1);
    for (size_t i = 0; i + 1 < found.size(); ++i) {
        if (!found[i].isNull())
            parts[i] = data->dataAt(found[i], m_fileNameParts[i]);
        else
            parts[i].clear();
    }
    const std::string& life = parts[0];
    const std::string& serial = parts[1];
    const std::string& kind = parts[2];
    const std::string& drawingNumber = parts[3];
    const std::string& revision = parts[4];
    std::string name;
    name.swap(m_composedName);
    name.clear();
    if (!drawingNumber.empty()) {
        auto* file = getRole<RorozRealFile>(object, ROLE_REALFILE);
        const std::string ext = file != nullptr ? FileInfoGetter::getExt(file->getPath()) : std::string();
        // three digits at least, as "%03ld" gives them, without a format parsed per drawing
        const long n = number(drawingNumber);
        std::string digits = std::to_string(n);
        if (digits.size() < 3) digits.insert(n < 0 ? 1 : 0, 3 - digits.size(), '0');
        if (m_bNewNameType) {
            name.append(digits).append(life).append(serial).append(kind).append(revision);
            const std::string& user = parts[5];
            if (!user.empty()) name.append(1, '-').append(user);
        } else {
            name.append(life).append(serial).append(kind).append(digits).append(revision);
        }
        name.append(1, '.').append(ext);
        if (name.size() < 12) name.clear();
        if (!name.empty()) name = rz::mbUpper(std::move(name));
    }
    if (!element.empty()) {
        data->setDataAt(found.back(), element, name);
        setCellDataByName(element, name, row);
    }
    if (row == grid()->GetRow()) showFileNames(getCellData(row, 1), name);
    m_partTexts.swap(parts);
    m_composedName.swap(name);
}

void HacchuzuXmlObserver::showFileNames(const std::string& source, const std::string& changed) {
    CHacchuzuXmlViewDlg* dlg = dialog();
    if (dlg == nullptr) return;
    dlg->SetDlgItemText(1085, source.c_str());
    dlg->SetDlgItemText(1086, changed.c_str());
}

bool HacchuzuXmlObserver::isDrawingNameNewType() {
    auto* folder =
        dynamic_cast<DmDSelectPageSubject*>(MediaReadSheetWndController::openPageSubject(WizardPage::DmDrawingSelect));
    if (folder == nullptr) return false;
    return tarrow::isDrawingNameNewType(folder->getCreateSpecInfo());
}

bool HacchuzuXmlObserver::normalizeCADVersion(IRoroz* object, long row) {
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (data == nullptr || data->getSchemaMaster() == nullptr) return false;
    std::unique_ptr<SchemaMasterOperator> schema;
    try {
        schema = std::make_unique<SchemaMasterOperator>(data->getSchemaMaster(), false);
    } catch (const BrumeException&) {
        return false;
    }
    if (!schema->initData()) return false;
    const std::string a = DmCommonFunction::getXMLSpecialElement(object, special(kCadVersion));
    const std::string b = DmCommonFunction::getXMLSpecialElement(object, special(kCadVersionSaved));
    const std::string aValue = a.empty() ? std::string() : data->getData(a);
    const std::string bValue = b.empty() ? std::string() : data->getData(b);
    MasterData record = a.empty() ? MasterData() : schema->getElement(a);
    if (!record.isNull()) {
        std::unique_ptr<CommonMasterOperator> common = drawingCommonMaster();
        if (common == nullptr) return false;
        std::list<MasterItem> specials;
        record.getParam(SchemaMasterOperator::SCM_SPECIAL, specials);
        for (const MasterItem& key : specials) {
            std::vector<MasterData> conversions;
            common->getData(conversions, key.toString(), "");
            for (const MasterData& conversion : conversions) {
                bool contained = false;
                for (const std::string& condition : conditions(conversion))
                    if (condition.find(aValue) != std::string::npos) contained = true;
                if (!contained) continue;
                const std::string value = conversion.getParam(CommonMasterOperator::DRT_DATA).toString();
                data->setData(a, value);
                setCellDataByName(a, value, row);
                break;
            }
        }
    }
    if (!b.empty()) {
        data->setData(b, bValue);
        setCellDataByName(b, bValue, row);
    }
    return true;
}

// ---- updates after commands ----------------------------------------------------------------

bool HacchuzuXmlObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case kDrawingsMaker: return true;
    case Command::FileMove: return IsMove(parameter) ? updateFileMove(parameter) : true;
    case Command::FileRegister:
        if (IsRegister(parameter)) refreshList();
        return true;
    case Command::FileRemove:
        if (IsRemover(parameter)) refreshList();
        return true;
    case Command::DmSort: return updateSortList();
    case Command::XmlUpdate:
    case Command::XmlDataRepeatEdit: return onXMLUpdate(parameter);
    case Command::ViewScroll: return IsScroll(parameter) ? updateVisibleList(parameter) : true;
    default: return false;
    }
}

bool HacchuzuXmlObserver::IsRegister(CommandParameter* parameter) {
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    IRoroz* object = objects.getIRoroz(getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue());
    return object != nullptr && object->getType().rorozID == kDrawingRecord;
}

bool HacchuzuXmlObserver::IsRemover(CommandParameter* parameter) {
    brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    IRoroz* object = getTParameter<IRoroz*>(parameter, "IRoroz")->getValue();
    return object != nullptr && object->getType().rorozID == kDrawingRecord;
}

bool HacchuzuXmlObserver::IsScroll(CommandParameter* parameter) { return IsRemover(parameter); }

bool HacchuzuXmlObserver::IsMove(CommandParameter* parameter) { return IsRemover(parameter); }

bool HacchuzuXmlObserver::refreshList() {
    if (m_pGrid != nullptr && m_pGrid->GetRows() > 1) {
        updateList();
    } else {
        initList();
    }
    return true;
}

bool HacchuzuXmlObserver::updateFileMove(CommandParameter* parameter) {
    CVSFlexGrid* flex = grid();
    flex->SetRedraw(FALSE);
    IRoroz* moved = getTParameter<IRoroz*>(parameter, "IRoroz")->getValue();
    const unsigned int m = moved != nullptr ? moved->getID() : 0;
    if (m == 0) {
        flex->SetRedraw(TRUE);
        return false;
    }
    const unsigned int t = parameter->isExistParameter("RorozObjectID")
                               ? getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue()
                               : 0;
    const long from = flex->FindRow(COleVariant::i4(static_cast<long>(m)));
    const long bottom = flex->GetBottomRow();
    const long toRow = t != 0 ? flex->FindRow(COleVariant::i4(static_cast<long>(t))) : -1;
    const long current = flex->GetRow();
    if (from < 1) {
        flex->SetRedraw(TRUE);
        return false;
    }
    const long dest = moveRow(from, toRow, bottom);
    if (from == current) {
        flex->SetCol(1);
        flex->SetRow(dest);
    }
    if (!flex->GetIsSelected(dest)) {
        flex->SetIsSelected(dest, TRUE);
        flex->SetIsSelected(from, FALSE);
    }
    flex->SetRedraw(TRUE);
    return true;
}

long HacchuzuXmlObserver::moveRow(long from, long toRow, long bottom) {
    long dest = 0;
    if (toRow != -1 && toRow < from) {
        dest = toRow;
        for (long i = from; i >= dest + 1; --i) changeRowData(i - 1, i);
    } else {
        dest = toRow != -1 ? toRow - 1 : bottom;
        for (long i = from; i <= dest - 1; ++i) changeRowData(i, i + 1);
    }
    return dest;
}

bool HacchuzuXmlObserver::changeRowData(long a, long b) {
    CVSFlexGrid* flex = grid();
    const COleVariant dataA = flex->GetRowData(a), dataB = flex->GetRowData(b);
    flex->SetRowData(a, dataB);
    flex->SetRowData(b, dataA);
    setRowColor(static_cast<unsigned int>(dataA.deref().asLong()), b);
    setRowColor(static_cast<unsigned int>(dataB.deref().asLong()), a);
    const COleVariant checkA = flex->GetCell(rz::grid::kCellChecked, a, 0, a, 0);
    const COleVariant checkB = flex->GetCell(rz::grid::kCellChecked, b, 0, b, 0);
    flex->SetCell(rz::grid::kCellChecked, a, 0, a, 0, checkB);
    flex->SetCell(rz::grid::kCellChecked, b, 0, b, 0, checkA);
    for (long c = 0; c < flex->GetCols(); ++c) {
        const CString textA = flex->GetTextMatrix(a, c);
        flex->SetTextMatrix(a, c, flex->GetTextMatrix(b, c));
        flex->SetTextMatrix(b, c, textA);
    }
    return true;
}

bool HacchuzuXmlObserver::onXMLUpdate(CommandParameter* parameter) {
    return updateElement(getTParameter<IRoroz*>(parameter, "IRoroz")->getValue(),
                         getTParameter<std::string>(parameter, "ElementName")->getValue());
}

bool HacchuzuXmlObserver::updateElement(IRoroz* object, const std::string& name) {
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (data == nullptr || m_pGrid == nullptr) return false;
    const long row = rowOfObject(object->getID());
    if (row < 1) return false;
    std::string specials[2];
    specialElementsInto(object, {kWorkTypeOld, kFileName}, specials);
    const std::string& oldWorkType = specials[0];
    const bool oldKind = !oldWorkType.empty() && sameNoCase(name, oldWorkType);
    bool composes = oldKind;
    // the number first: a renumbering sends it for every drawing
    static const std::string kComposing[] = {"図面番号", "ライフサイクル", "整理番号", "図面種類", "改訂履歴"};
    for (const std::string& item : kComposing)
        if (!composes && sameNoCase(name, item)) composes = true;
    if (!composes && m_bNewNameType && sameNoCase(name, kUserPart)) composes = true;
    // A part of the file name of a drawing without listed copies: nothing runs on its data
    // between the read of the value and the composing, so one walk serves both.
    std::string fileElement;
    std::vector<Xcs270XmlNode> found;
    std::string value;
    bool read = false;
    if (composes && !oldKind && composesOwnFileName() && m_copiesOf.find(object->getID()) == m_copiesOf.end()) {
        fileElement = specials[1];
        found = fileNameElements(*data, fileElement);
        for (size_t i = 0; !read && i + 1 < found.size(); ++i) {
            if (m_fileNameParts[i] != name) continue;
            value = data->dataAt(found[i], name);
            read = true;
        }
    }
    if (!read) {
        found.clear();
        value = data->getData(name);
    }
    // an element without a column of its own (answered false) still makes the file name
    const bool shown = setCellDataByName(name, value, row);
    if (name != "改訂履歴") updateCancelDrawings(object, name, value);
    if (oldKind) {
        data->setData("図面種類", std::string());
        setCellDataByName("図面種類", std::string(), row);
    }
    if (composes) {
        if (!found.empty())
            composeFileName(object, row, *data, fileElement, found);
        else
            createDrawingFileName(object, row);
    }
    if (sameNoCase(name, "図面種類")) {
        const unsigned int workId = m_bOldSchema ? kWorkTypeOld : kWorkType;
        const std::string workElement = DmCommonFunction::getXMLSpecialElement(object, special(workId));
        const std::string workValue = DmCommonFunction::getXMLSpecialData(object, special(workId));
        if (workElement.empty() || workValue.empty()) return shown;
        const std::string n18 = DmCommonFunction::getXMLSpecialElement(object, special(kKindFree));
        const std::string n19 = DmCommonFunction::getXMLSpecialElement(object, special(kKindNote));
        const bool free = number(workValue) == 0 || hasNoDrawingKindChoices(object);
        auto put = [&](const std::string& element, const std::string& text) {
            if (element.empty()) return;
            data->setData(element, text);
            setCellDataByName(element, text, row);
        };
        put(n18, free ? value : std::string());
        put(n19, std::string());
    }
    return shown;
}

bool HacchuzuXmlObserver::updateCancelDrawings(IRoroz* object, const std::string& name, const std::string&) {
    auto* source = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (source == nullptr || m_pGrid == nullptr) return true;
    const auto listed = m_copiesOf.find(object->getID());
    if (listed == m_copiesOf.end()) return true;
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    // a copy the update below removes from the list does not disturb the walk
    const std::vector<unsigned int> copies = listed->second;
    for (unsigned int id : copies) {
        IRoroz* copy = objects.getIRoroz(id);
        auto* discarded = getRole<DmRorozCancelDrawingFile>(copy, ROLE_DM_CANCELDRAWINGFILE);
        if (discarded == nullptr || discarded->getMotoRoroz() == nullptr ||
            discarded->getMotoRoroz()->getID() != object->getID())
            continue;
        auto* target = getRole<DmRorozXmlData>(copy, ROLE_XMLDATA);
        if (target == nullptr) continue;
        std::vector<std::string> names(std::begin(kOwnNames), std::end(kOwnNames));
        for (unsigned int id : {kFileName, kCadVersion, kCadVersionSaved}) {
            const std::string element = DmCommonFunction::getXMLSpecialElement(object, special(id));
            if (!element.empty()) names.push_back(element);
        }
        std::vector<std::string> kept;
        for (const std::string& own : names) kept.push_back(target->getData(own));
        if (source->getXmlDataDocument() == nullptr || target->getXmlDataDocument() == nullptr) continue;
        Xcs270XmlDocument& into = target->getXmlDocument().getDocument();
        const Xcs270XmlNode copied = into.importNode(source->getXmlDocument().getDocument().getDocumentElement(), true);
        const Xcs270XmlNode old = into.getDocumentElement();
        if (!old.isNull()) into.removeChild(old);
        into.appendChild(copied);
        for (size_t i = 0; i < names.size(); ++i) target->setData(names[i], kept[i]);
        updateElement(copy, name);
    }
    return true;
}

bool HacchuzuXmlObserver::hasNoDrawingKindChoices(IRoroz* object) {
    const unsigned int product = getSubject() != nullptr ? getSubject()->getProductID() : 0;
    auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::InputRule, 0});
    bag->setParameter("IRoroz", new TParameter<IRoroz*>(object));
    bag->setParameter("GeneralStr", new TParameter<std::string>(DmCommonFunction::getXMLSpecialElement(object, special(kKind))));
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::InputRule, bag));
    if (command == nullptr) return false;
    if (!runInProcessCommand(command.get())) return false;
    CommandParameter* after = command->getParameter();
    return getTParameter<unsigned int>(after, "InputRuleForm")->getValue() == 1 && !after->isExistParameter("InputRule");
}

int HacchuzuXmlObserver::saveCheckList() {
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    std::vector<unsigned int> ticked;
    if (m_pGrid != nullptr) {
        for (long row = 1; row < m_pGrid->GetRows(); ++row) {
            if (m_pGrid->GetCell(rz::grid::kCellChecked, row, 0, row, 0).deref().asLong() == rz::grid::kChecked)
                ticked.push_back(getRorozObjectID(row));
        }
    }
    work.setSaveList(ticked);
    return static_cast<int>(ticked.size());
}

HacchuzuXmlObserver::Block HacchuzuXmlObserver::selectedBlock() {
    CVSFlexGrid* flex = grid();
    const long row = flex->GetRow(), rowSel = flex->GetRowSel(), col = flex->GetCol(), colSel = flex->GetColSel();
    return Block{std::min(row, rowSel), std::max(row, rowSel), std::min(col, colSel), std::max(col, colSel)};
}

// a paste fills its rows to the grid's last, whether or not they are scrolled into view
long HacchuzuXmlObserver::lastPasteRow() { return grid()->GetRows() - 1; }

long HacchuzuXmlObserver::inputFormOf(long column) { return grid()->GetColData(column).deref().asLong(); }

HWND HacchuzuXmlObserver::clipboardOwner() {
    CHacchuzuXmlViewDlg* dlg = dialog();
    return dlg != nullptr ? dlg->GetSafeHwnd() : nullptr;
}

bool HacchuzuXmlObserver::canCopy() {
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    const Block block = selectedBlock();
    for (long row = block.top; row <= block.bottom; ++row) {
        if (row < 1) continue;
        IRoroz* object = objects.getIRoroz(getRorozObjectID(row));
        if (getRole<DmRorozCancelDrawingFile>(object, ROLE_DM_CANCELDRAWINGFILE) != nullptr) return false;
    }
    if (block.left == -1 || block.right == -1) return false;
    for (long column = block.left; column <= block.right; ++column)
        if (!isCopyableForm(inputFormOf(column))) return false;
    return true;
}

bool HacchuzuXmlObserver::canPaste() {
    if (!canCopy()) return false;
    OpenedClipboard clipboard(clipboardOwner());
    return clipboard.isOpen() && ::GetClipboardData(CF_TEXT) != nullptr;
}

bool HacchuzuXmlObserver::copyToClipboard() {
    std::string text;
    try {
        CVSFlexGrid* flex = grid();
        const std::string kept(flex->GetClipSeparators());
        flex->SetClipSeparators("\t\n");
        try {
            text = std::string(flex->GetClip());
        } catch (...) {
            flex->SetClipSeparators(kept.c_str());
            throw;
        }
        flex->SetClipSeparators(kept.c_str());
    } catch (const std::exception&) {
        return false;
    }
    OpenedClipboard clipboard(clipboardOwner());
    if (!clipboard.isOpen()) return false;
    ::EmptyClipboard();
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (block == nullptr) return false;
    std::memcpy(::GlobalLock(block), text.c_str(), text.size() + 1);
    ::GlobalUnlock(block);
    if (::SetClipboardData(CF_TEXT, block) == nullptr) {
        ::GlobalFree(block);
        return false;
    }
    return true;
}

int HacchuzuXmlObserver::getSelectedItems(std::vector<XmlElementItem>& items) {
    items.clear();
    brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    const Block block = selectedBlock();
    for (long row = block.top; row <= block.bottom; ++row) {
        for (long column = block.left; column <= block.right; ++column) {
            XmlElementItem item;
            item.objectID = getRorozObjectID(row);
            item.elementName = getCellData(0, column);
            item.elementValue = getCellData(row, column);
            items.push_back(std::move(item));
        }
    }
    return static_cast<int>(items.size());
}

int HacchuzuXmlObserver::getPasteItems(StringTokenizer& tokens, std::vector<XmlElementItem>& items) {
    items.clear();
    CVSFlexGrid* flex = grid();
    const long c0 = flex->GetCol(), r0 = flex->GetRow();
    const long lastColumn = tokens.getColumnCount() < flex->GetCols() - c0 ? c0 + tokens.getColumnCount() - 1 : flex->GetCols() - 1;
    const long lastRow = tokens.getRowCount() < flex->GetRows() - r0 ? r0 + tokens.getRowCount() - 1 : flex->GetRows() - 1;
    const long bottom = lastPasteRow();
    long i = 1;
    for (long row = r0; row <= lastRow; ++row, ++i) {
        if (row > bottom) break;
        for (long column = c0; column <= lastColumn; ++column) {
            if (!isCopyableForm(inputFormOf(column))) continue;
            XmlElementItem item;
            item.objectID = getRorozObjectID(row);
            item.elementName = getCellData(0, column);
            item.elementValue = tokens.getValue(i, column - c0 + 1);
            items.push_back(std::move(item));
        }
    }
    return static_cast<int>(items.size());
}

bool HacchuzuXmlObserver::getSelectFiles(std::vector<unsigned int>& ids) {
    brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    ids.clear();
    CVSFlexGrid* flex = grid();
    for (long row = 1; row < flex->GetRows(); ++row)
        if (flex->GetIsSelected(row)) ids.push_back(getRorozObjectID(row));
    return true;
}

bool HacchuzuXmlObserver::isSelectFirstFile() {
    CVSFlexGrid* flex = grid();
    return flex->GetRows() > 1 && flex->GetIsSelected(1) != FALSE;
}

bool HacchuzuXmlObserver::isSelectLastFile() {
    CVSFlexGrid* flex = grid();
    return flex->GetRows() > 1 && flex->GetIsSelected(flex->GetRows() - 1) != FALSE;
}

bool HacchuzuXmlObserver::isMovable(bool selectedAtEnd) {
    HacchuzuXmlSubject* held = subject();
    if (held == nullptr || selectedAtEnd) return false;
    const int sort = held->getSortDirection();
    return sort != 1 && sort != 2;
}

bool HacchuzuXmlObserver::isUp() { return subject() != nullptr && isMovable(isSelectFirstFile()); }

bool HacchuzuXmlObserver::isDown() { return subject() != nullptr && isMovable(isSelectLastFile()); }
