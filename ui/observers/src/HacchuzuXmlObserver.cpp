// The register's view: the grid set up from the drawings' schema, the rows (filled a few pages at
// a time by RegisterPageFill), the cells, and which command's change reaches which update. The file names, the updates
// after commands and the clipboard have their files beside this one.
#include <tarrow/HacchuzuXmlObserver.h>

#include <tarrow/Command.h>
#include <tarrow/HacchuzuXmlSubject.h>

#include "CHacchuzuXmlViewDlg.h"
#include "DrawingFileNameComposer.h"
#include "HacchuzuXmlObserverSpecials.h"
#include "RegisterColumns.h"
#include "RegisterPageFill.h"
#include "RegisterRowMoves.h"
#include "RegisterRows.h"
#include "SpecialElementNames.h"

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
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

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>
#include <mfc/winapp.h>

#include <algorithm>
#include <memory>

using namespace hacchuzu_view;

namespace {

const unsigned int kDrawingRecord = 2003;
// Colours are laid out as 0xBBGGRR, so 0x0101FF is red. Black is 0x010101 and not 0;
// setRowForeColor counts a 0 read back from a cell as black too.
const unsigned long kBlack = 0x010101, kRed = 0x0101FF, kBlue = 0xFF0101, kGrey = 0xC0C0C0;
const unsigned int kXmlRole = 0x20, kFileRole = 0x01;
const char kNoDrawingSchema[] = "図面情報のスキーマまたは構造マスタを読み込めませんでした。";

// A null record reads as 0, so callers can test a field without a null check, but they cannot tell
// a missing record from a stored 0.
long field(const MasterData& record, const char* name) {
    return record.isNull() ? 0 : number(record.getParam(name).toString());
}

bool includes(SchemaMasterOperator& schema, MasterData record, unsigned int id) {
    return !record.isNull() && schema.isIncludeSpecial(record, id);
}

}  // namespace

// Lets the page fill call back into setListData without knowing the view. It holds a plain
// reference, so it must not outlive the view; the view owns it through m_rowFill.
class HacchuzuXmlObserver::RowFill final : public RegisterPageFill::Rows {
public:
    explicit RowFill(HacchuzuXmlObserver& view) : m_view(view) {}
    bool fillRow(IRoroz* object, long row) override { return m_view.setListData(object, row); }

private:
    HacchuzuXmlObserver& m_view;
};

// Members are built in the order the class declares them, not the order written here. m_pages
// takes a reference to *m_rows, so m_rows must stay declared before m_pages.
HacchuzuXmlObserver::HacchuzuXmlObserver()
    : m_columns(std::make_unique<RegisterColumns>()),
      m_rows(std::make_unique<RegisterRows>()),
      m_pages(std::make_unique<RegisterPageFill>(*m_rows)),
      m_specialNames(std::make_unique<SpecialElementNames>()),
      m_fileNames(std::make_unique<DrawingFileNameComposer>()),
      m_rowFill(std::make_unique<RowFill>(*this)) {}

// The grid is obtained from the dialog and not deleted here. The destructor is defined in this
// place because the unique_ptr members need their complete types to be destroyed.
HacchuzuXmlObserver::~HacchuzuXmlObserver() { m_pGrid = nullptr; }

HacchuzuXmlSubject* HacchuzuXmlObserver::subject() { return dynamic_cast<HacchuzuXmlSubject*>(getSubject()); }

CHacchuzuXmlViewDlg* HacchuzuXmlObserver::dialog() { return dynamic_cast<CHacchuzuXmlViewDlg*>(getTargetWindow()); }

// Throws until initList has stored the pointer, so methods that go through grid() can be used only
// after it, and they get an exception instead of a null grid.
CVSFlexGrid* HacchuzuXmlObserver::grid() {
    if (m_pGrid == nullptr) throw BrumeException("E_POINTER");
    return m_pGrid;
}

unsigned int HacchuzuXmlObserver::getType() { return 0; }
bool HacchuzuXmlObserver::isValid() { return true; }
bool HacchuzuXmlObserver::isValidParameter(void*) { return true; }
bool HacchuzuXmlObserver::isValidValue(const std::string&, const std::string&) { return true; }

// Clearing the target after the delete makes dialog() return null from then on, and a second call
// then deletes null, which does nothing.
void HacchuzuXmlObserver::destroyWindow() {
    delete getTargetWindow();
    setTargetWindow(nullptr);
}

// The order matters. m_bNewNameType must be set before initList, because setXMLData reads it while
// the rows are being filled. The result of initList is not checked, so the dialog is maximised and
// shown even when the grid could not be built.
bool HacchuzuXmlObserver::initUpdate() {
    CHacchuzuXmlViewDlg* dlg = dialog();
    if (subject() == nullptr || dlg == nullptr) return false;
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    m_bNewNameType = isDrawingNameNewType();
    initList();
    // Tested after initList because displayedElements decides the flag while the header is being
    // built.
    if (m_bOldSchema) {
        if (CWnd* check = dlg->GetDlgItem(CHacchuzuXmlViewDlg::IDC_CAD_CHECK)) check->EnableWindow(FALSE);
    }
    dlg->CheckDlgButton(CHacchuzuXmlViewDlg::IDC_PREVIEW, work.getPreviewMode() ? BST_CHECKED : BST_UNCHECKED);
    dlg->ShowWindow(SW_MAXIMIZE);
    return true;
}

bool HacchuzuXmlObserver::initList() {
    CHacchuzuXmlViewDlg* dlg = dialog();
    if (subject() == nullptr || dlg == nullptr) return false;
    m_pGrid = dlg->getGridInterface();
    if (m_pGrid == nullptr) return false;
    // The columns must exist before the fill: cells are written by column number, and the
    // file-name column is found through the names noted with the header.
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
    // Row 0 is the header, so a count of 1 means there is no data row to select.
    if (m_pGrid->GetRows() > 1) m_pGrid->Select(1, 0, 1, 0);
    return true;
}

// Cuts the grid back to one header row and the two fixed columns, then lets setHeader append the
// schema's columns. A second call therefore starts from the same state as the first.
bool HacchuzuXmlObserver::initGrid() {
    CVSFlexGrid* flex = grid();
    flex->SetRedraw(FALSE);
    flex->SetRows(1);
    flex->SetCols(2);
    flex->SetFixedRows(1);
    flex->SetFixedCols(0);
    flex->SetEditable(2);
    flex->SetBackColor(0xE9FFFF);
    // Column numbers noted for an earlier header must go before setHeader notes new ones.
    m_columns->clear();
    const bool headed = setHeader();
    // Drawing is switched on again before the result is tested, so a failed header does not leave
    // the grid frozen.
    flex->SetRedraw(TRUE);
    if (!headed) return false;
    if (flex->GetCols() > 2) flex->Select(0, 2, 0, 2);
    return true;
}

bool HacchuzuXmlObserver::setHeader() {
    CVSFlexGrid* flex = grid();
    flex->SetTextMatrix(0, 0, "対象");
    flex->SetTextMatrix(0, 1, "元ファイル名");
    // Columns 0 and 1 belong to the tick and the original file name. Schema columns start at 2,
    // and setXMLData starts its cells at the same number. The variable is passed by reference and
    // ends one past the last column added.
    long column = 2;
    if (!setSchemaHeader(column)) return false;
    for (long c = 0; c < flex->GetCols(); ++c)
        flex->SetCell(rz::grid::kCellPictureAlignment, 0, c, 0, c, COleVariant::i4(rz::grid::kAlignRightCenter));
    return true;
}

// The first object in the subject's list decides the rule for the whole register. An empty list,
// or a first object that no longer exists, gives null, and callers have to expect that.
IRule* HacchuzuXmlObserver::getRule() {
    HacchuzuXmlSubject* held = subject();
    if (held == nullptr || held->getList().empty()) return nullptr;
    IRoroz* first = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(held->getList().front());
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    return first != nullptr ? rules.getDmIRuleByRorozID(first->getType().rorozID) : nullptr;
}

// Gathers the sections that hold drawings, in the order the structure master names them and
// without duplicates. The output is emptied first, and finding none counts as failure, so after
// true the vector has at least one entry.
bool HacchuzuXmlObserver::getDrawingSectionIDList(std::vector<unsigned int>& sections) {
    sections.clear();
    auto* rule = dynamic_cast<AbstractIRule*>(getRule());
    IMaster* structure = rule != nullptr ? rule->getMaster(MASTER_STRUCT) : nullptr;
    if (structure == nullptr) return false;
    try {
        StructMasterOperator records(structure, false);
        if (!records.initData()) return false;
        // Records are numbered from 1 here, so the loop runs up to and including the count.
        for (unsigned int i = 1; i <= records.getCount(); ++i) {
            const MasterData record = records.indexOf(i);
            const long roles = field(record, StructMasterOperator::DRT_ROLETYPE);
            // Both role bits are needed: a role value of 0x21 passes, while 0x20 or 0x01 alone is
            // skipped.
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
    // front() is valid because the list call returns true only for a non-empty vector.
    section = sections.front();
    return true;
}

// The order of the tests sets their priority. A data type of 0 or an attribute of 1 hides the
// element whatever else it says; after that, item type 1 shows it even with input form 2. With
// data type 1, attribute 0 and input form 2, item type 1 is shown and item type 0 is not. A null
// record reads as data type 0 and is hidden.
bool HacchuzuXmlObserver::isDisplayElement(const MasterData& record) {
    if (field(record, SchemaMasterOperator::SCM_DATATYPE) == 0) return false;
    if (field(record, SchemaMasterOperator::SCM_ATTRIBUTE) == 1) return false;
    if (field(record, SchemaMasterOperator::SCM_ITEMTYPE) == 1) return true;
    return field(record, SchemaMasterOperator::SCM_INPUTFORM) != 2;
}

// Works out which elements become columns, and in what order, and keeps the list per schema
// master. Header and cells both take their order from here, so a change moves both together. The
// order is work type, the elements before the revision, the drawing number, then the revision and
// what follows. The vector handed out belongs to m_columns; callers must not delete it.
bool HacchuzuXmlObserver::displayedElements(IMaster* master, std::vector<MasterData>*& elements) {
    // setXMLData comes through here for each row it fills, so a kept list saves reading the
    // masters again.
    if (std::vector<MasterData>* known = m_columns->elementsOf(master)) {
        elements = known;
        return true;
    }
    if (master == nullptr) return false;
    unsigned int drawing = 0;
    std::vector<unsigned int> allowed;
    // The sections come from the rule of the first listed object, not from the master passed in.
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
        MasterData workType = schema.getElement(drawing, SchemaDefsType::SPECIAL_WORK_TYPE);
        // A schema without the current work-type element is taken as the old kind, and its older
        // element fills the first slot instead.
        m_bOldSchema = workType.isNull();
        if (m_bOldSchema) workType = schema.getElement(drawing, SchemaDefsType::SPECIAL_WORK_TYPE_OLD);
        // Added even when null, so the slot keeps its place; appendColumn then makes a nameless
        // column, and setXMLData steps over it.
        out.push_back(workType);
        // If no revision element turns up, stop stays at the end and the second loop adds nothing.
        size_t stop = records.size();
        for (size_t i = 0; i < records.size(); ++i) {
            MasterData& record = records[i];
            if (!inAllowed(record)) continue;
            // In an old schema this element already holds the first slot and would otherwise
            // appear twice.
            if (m_bOldSchema && includes(schema, record, SchemaDefsType::SPECIAL_WORK_TYPE_OLD)) continue;
            if (!isDisplayElement(record)) continue;
            // The revision itself is not added here. The second loop starts on it, so it comes
            // right after the drawing number: with work type W and records A, revision R, B, the
            // columns run W, A, drawing number, R, B.
            if (includes(schema, record, SchemaDefsType::SPECIAL_REVISION)) {
                stop = i;
                break;
            }
            out.push_back(record);
        }
        out.push_back(schema.getElement(drawing, SchemaDefsType::SPECIAL_DRAWING_NUMBER));
        for (size_t i = stop; i < records.size(); ++i) {
            MasterData& record = records[i];
            if (!inAllowed(record) || !isDisplayElement(record)) continue;
            if (!m_bOldSchema && includes(schema, record, SchemaDefsType::SPECIAL_WORK_TYPE)) continue;
            // The drawing number already has its column; the other three are kept off the
            // register.
            if (includes(schema, record, SchemaDefsType::SPECIAL_DRAWING_NUMBER) ||
                includes(schema, record, SchemaDefsType::SPECIAL_OFF_REGISTER_1) ||
                includes(schema, record, SchemaDefsType::SPECIAL_OFF_REGISTER_2) ||
                includes(schema, record, SchemaDefsType::SPECIAL_OFF_REGISTER_3))
                continue;
            out.push_back(record);
        }
        // The first match wins and later ones are ignored. Null slots are harmless because
        // includes rejects them before asking the schema.
        for (MasterData& record : out) {
            if (m_columns->fileNameElement().empty() && includes(schema, record, SchemaDefsType::SPECIAL_FILE_NAME))
                m_columns->noteFileNameElement(record.getParam(SchemaMasterOperator::SCM_NAME).toString());
        }
    } catch (const BrumeException&) {
        return false;
    }
    // The list is kept only once it is complete, so an exception above leaves no half-built order
    // behind for later calls.
    elements = m_columns->keep(master, std::move(out));
    return true;
}

// Having no rule, as with an empty list, fails without a log entry; a rule whose masters cannot be
// read is logged. Either way no schema column is added.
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
    // The grid must grow before the new cell is written: column 2 needs a count of 3.
    flex->SetCols(column + 1);
    const std::string name =
        record.isNull() ? std::string() : record.getParam(SchemaMasterOperator::SCM_NAME).toString();
    flex->SetTextMatrix(0, column, name.c_str());
    flex->SetColData(column, COleVariant::i4(field(record, SchemaMasterOperator::SCM_INPUTFORM)));
    if (!record.isNull()) setRequiredColor(static_cast<int>(field(record, SchemaMasterOperator::SCM_REQUIRED)), column);
    // A nameless column is not noted, so it cannot be found by name, though it still uses up a
    // number.
    if (!name.empty()) m_columns->add(name, column);
    ++column;
}

// Colours the heading by the element's required value: 0 black, 1 red, 2 blue. Another value
// returns false and leaves the heading's colour alone; appendColumn ignores that result.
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

bool HacchuzuXmlObserver::updateList() { return fillRows(false); }

bool HacchuzuXmlObserver::updateSortList() {
    brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    return fillRows(true);
}

// Shared by the first fill and the refill after a sort, which differ only in tickEachRow. Rows
// follow the order of the subject's list.
bool HacchuzuXmlObserver::fillRows(bool tickEachRow) {
    HacchuzuXmlSubject* held = subject();
    if (held == nullptr) return false;
    // Emptied before the fill so that names looked up for the earlier rows are not carried into
    // this one.
    m_specialNames->clear();
    return m_pages->fill(*grid(), *m_rowFill, held->getList(), tickEachRow);
}

// Called back by the page fill through RowFill. Texts are written only for rows that m_rows says
// have them, but the ID and colour are set for the others too, so rowOfObject can find a row whose
// cells are still empty.
bool HacchuzuXmlObserver::setListData(IRoroz* object, long row) {
    CVSFlexGrid* flex = grid();
    // a record that is gone keeps an empty row
    if (object == nullptr) {
        // An ID of 0 marks the row as having no object; the row still counts as filled, so the
        // fill goes on.
        flex->SetRowData(row, COleVariant::i4(0));
        return true;
    }
    if (m_rows->hasTexts(row)) {
        flex->SetTextMatrix(row, 1, object->getName().c_str());
        // A failure here returns before the ID is stored.
        if (!setXMLData(object, row)) return false;
    }
    flex->SetRowData(row, COleVariant::i4(static_cast<long>(object->getID())));
    setRowColor(object->getID(), row);
    return true;
}

// Writes a record's values into its row, then derives serial number and drawing kind from the file
// name. It changes the record as well as the grid, so filling or refreshing a row can alter the
// object's data. An object without XML data is not an error and keeps its schema cells untouched.
bool HacchuzuXmlObserver::setXMLData(IRoroz* object, long row) {
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (data == nullptr) return true;
    std::vector<MasterData>* elements = nullptr;
    // The list is found by the object's own schema, and values are placed by position. They land
    // under the right headings only if that list has the same order as the header's.
    if (!displayedElements(data->getSchemaMaster(), elements)) return false;
    long column = 2;
    for (const MasterData& record : *elements) {
        if (!record.isNull())
            setCellData(row, column, data->getData(record.getParam(SchemaMasterOperator::SCM_NAME).toString()));
        // Advances for null slots as well, to stay in line with the columns appendColumn made.
        ++column;
    }
    if (elements->size() <= 1) return true;
    const long named = fileNameColumn();
    if (named < 0) return true;
    // Read back from the cell, so the loop above has to run first.
    const std::string name = getCellData(row, named);
    // New-style names need at least 12 bytes, old-style ones exactly 12. A 15-byte name goes on
    // only under the new style, an 11-byte name under neither. Other names leave the record as it
    // is.
    if (m_bNewNameType ? name.size() < 12 : name.size() != 12) return true;
    const std::string serial = getFileNameItem(name, SchemaDefsType::SPECIAL_SERIAL_NUMBER);
    // Serial number and kind go into both the record and the cell, so the two agree; a missing
    // column just skips the cell.
    data->setData("整理番号", serial);
    setCellDataByName("整理番号", serial, row);
    const std::string kind = getFileNameItem(name, SchemaDefsType::SPECIAL_DRAWING_KIND);
    data->setData("図面種類", kind);
    setCellDataByName("図面種類", kind, row);
    // These two run on a row whose serial number and kind are already in the record and the grid.
    createDrawingFileName(object, row);
    normalizeCADVersion(object, row);
    return true;
}

// Writes just the schema cells again; original file name, ID and colour stay. It does not ask
// hasTexts, so it fills a row the page fill has not reached. A row whose object is gone is left
// alone and still gives true.
bool HacchuzuXmlObserver::refreshRow(long row) {
    if (subject() == nullptr) return false;
    const unsigned int id = getRorozObjectID(row);
    IRoroz* object = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(id);
    if (object != nullptr) setXMLData(object, row);
    return true;
}

// Grey marks an object with the cancelled-drawing role. An object that cannot be found is coloured
// black, like an ordinary one.
void HacchuzuXmlObserver::setRowColor(unsigned int id, long row) {
    IRoroz* object = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(id);
    const bool discarded = object != nullptr && object->hasRole(ROLE_DM_CANCELDRAWINGFILE);
    setRowForeColor(row, discarded ? kGrey : kBlack);
}

// Column 2 stands for the whole row: its colour is compared first, and nothing is written when it
// already matches. An untouched cell reads 0 and black is wanted as 0, so no write follows; going
// from grey back to black compares 0xC0C0C0 with 0 and writes 0x010101. Columns 0 and 1 keep their
// own colour.
void HacchuzuXmlObserver::setRowForeColor(long row, unsigned long colour) {
    CVSFlexGrid* flex = grid();
    const long last = flex->GetCols() - 1;
    // With the two fixed columns alone there is no schema cell to read or colour.
    if (last < 2) return;
    const long now = flex->GetCell(rz::grid::kCellForeColor, row, 2, row, 2).deref().asLong();
    const long wanted = colour == kBlack ? 0 : static_cast<long>(colour);
    const long shown = now == static_cast<long>(kBlack) ? 0 : now;
    if (shown == wanted) return;
    flex->SetCell(rz::grid::kCellForeColor, row, 2, row, last, COleVariant::i4(static_cast<long>(colour)));
}

long HacchuzuXmlObserver::getFillBottom() const { return m_rows->fillBottom(); }

// Reads back the ID setListData stored; 0 means the row's record is gone.
unsigned int HacchuzuXmlObserver::getRorozObjectID(long row) {
    return static_cast<unsigned int>(grid()->GetRowData(row).deref().asLong());
}

std::string HacchuzuXmlObserver::specialElementOf(IRoroz* object, unsigned int id) {
    std::string name;
    specialElementsInto(object, {id}, &name);
    return name;
}

std::vector<std::string> HacchuzuXmlObserver::specialElementsOf(IRoroz* object,
                                                                std::initializer_list<unsigned int> ids) {
    // Sized before the lookup because names are written through a raw pointer; results stand in
    // the same order as the ids.
    std::vector<std::string> names(ids.size());
    specialElementsInto(object, ids, names.data());
    return names;
}

// The caller must supply room for as many strings as there are ids.
void HacchuzuXmlObserver::specialElementsInto(IRoroz* object, std::initializer_list<unsigned int> ids,
                                              std::string* names) {
    m_specialNames->lookUp(object, ids, names);
}

long HacchuzuXmlObserver::rowOfObject(unsigned int id) {
    CVSFlexGrid* flex = grid();
    // rows move (sorts, moves, the grid's own drags): a remembered row counts only while it holds the object
    const long known = m_rows->rememberedRow(id);
    // If object 57 was remembered in row 4 but a sort has put object 60 there, the IDs differ and
    // the grid is searched from row 1, past the header. The row found is remembered for the next
    // call; a miss is passed on without being noted.
    if (known >= 1 && known < flex->GetRows() && getRorozObjectID(known) == id) return known;
    const long row = flex->FindRow(COleVariant::i4(static_cast<long>(id)), 1);
    if (row >= 1) m_rows->remember(id, row);
    return row;
}

std::string HacchuzuXmlObserver::getCellData(long row, long column) {
    // Takes the -1 that fileNameColumn gives for a missing column, so a lookup can be passed
    // straight in and yields an empty text.
    if (row == -1 || column == -1) return std::string();
    return std::string(grid()->GetTextMatrix(row, column));
}

bool HacchuzuXmlObserver::setCellData(long row, long column, const std::string& text) {
    grid()->SetTextMatrix(row, column, text.c_str());
    return true;
}

long HacchuzuXmlObserver::columnOf(const std::string& name) {
    return m_columns->columnOf(name, grid()->GetCols());
}

// Gives -1 until displayedElements has noted a file-name element, and for schemas that have none.
long HacchuzuXmlObserver::fileNameColumn() {
    return m_columns->fileNameElement().empty() ? -1 : columnOf(m_columns->fileNameElement());
}

bool HacchuzuXmlObserver::setCellDataByName(const std::string& name, const std::string& value, long row) {
    const long column = columnOf(name);
    // Rejects a name that was not found as well as columns 0 and 1, so a schema value cannot
    // overwrite the tick or the original file name.
    if (column < 2) return false;
    return setCellData(row, column, value);
}

// ---- what a command changed -------------------------------------------------------------------

bool HacchuzuXmlObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    // A known command about some other kind of object counts as handled: the Is... test fails,
    // nothing is changed and the answer is true.
    switch (parameter->getType().commandID) {
    case MenuCommand::DrawingsMaker: return true;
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
    case Command::ViewScroll: return IsScroll(parameter) ? m_pages->follow(*grid(), *m_rowFill, parameter) : true;
    default: return false;
    }
}

// One instance serves every view of this class and lives until the program ends, so it must not
// hold on to a particular view; the grid and the colouring are passed in with each call.
RegisterRowMoves& HacchuzuXmlObserver::rowMoves() {
    static RegisterRowMoves shared;
    return shared;
}

bool HacchuzuXmlObserver::updateFileMove(CommandParameter* parameter) {
    // Adapter that lets the row moves recolour rows through this view. It lives on the stack, so
    // it is gone once this call returns.
    struct Colouring : RegisterRowMoves::Rows {
        explicit Colouring(HacchuzuXmlObserver& view) : view(view) {}
        void setRowColor(unsigned int id, long row) override { view.setRowColor(id, row); }
        HacchuzuXmlObserver& view;
    } colouring(*this);
    return rowMoves().follow(*grid(), colouring, parameter);
}

bool HacchuzuXmlObserver::IsRegister(CommandParameter* parameter) {
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    // This command carries an object ID that has to be resolved through the manager; an ID it
    // cannot resolve fails the test and the list is not refreshed.
    IRoroz* object = objects.getIRoroz(getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue());
    return object != nullptr && object->getType().rorozID == kDrawingRecord;
}

bool HacchuzuXmlObserver::IsRemover(CommandParameter* parameter) {
    brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    // Here the command carries the object pointer itself, so the type is read from it directly,
    // without a lookup by ID.
    IRoroz* object = getTParameter<IRoroz*>(parameter, "IRoroz")->getValue();
    return object != nullptr && object->getType().rorozID == kDrawingRecord;
}

// Scroll and move commands are tested exactly like a removal, by their IRoroz parameter. A change
// to IsRemover therefore changes which scrolls and moves the register follows.
bool HacchuzuXmlObserver::IsScroll(CommandParameter* parameter) { return IsRemover(parameter); }

bool HacchuzuXmlObserver::IsMove(CommandParameter* parameter) { return IsRemover(parameter); }
