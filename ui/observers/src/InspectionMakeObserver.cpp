#include <tarrow/Command.h>
#include <tarrow/InspectionMakeObserver.h>
#include <tarrow/InspectionMakeSubject.h>
#include <tarrow/InspectionMakeSubjectFilter.h>
#include <tarrow/RulePacks.h>

#include "CInspectionMakeDlg.h"

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>

#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/InspectElementMasterOperator.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <grid/grid.h>
#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/listview.h>
#include <win32/mbstring.h>

#include <exception>
#include <memory>
#include <vector>

namespace {

IMaster* structMaster(IRule* rule) { return tarrow::ruleMaster(rule, MASTER_STRUCT); }
IMaster* elementMaster(IRule* rule) { return tarrow::ruleMaster(rule, MASTER_INSPECT_ELEMENT); }

// Whether a record of the structure master has the section as its kind or schema section.
bool describes(IRule* rule, unsigned int section) {
    IMaster* master = structMaster(rule);
    if (master == nullptr) return false;
    StructMasterOperator structs(master, false);
    if (!structs.initData()) return false;
    for (unsigned int i = 1; i <= structs.getCount(); ++i) {
        MasterData record = structs.indexOf(i);
        if (record.getParam(StructMasterOperator::DRT_DENNOID).toUInt() == section ||
            record.getParam(StructMasterOperator::DRT_SCHEMASECTIONID).toUInt() == section)
            return true;
    }
    return false;
}

// The inspection-element master that describes the section: that of the rule the factory gives
// for it, else of the first loaded rule whose structure master knows it.
IMaster* sectionMaster(unsigned int section) {
    RulesFactory& factory = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    if (IMaster* own = elementMaster(factory.getIRuleByRorozID(section))) return own;
    for (auto entry = factory.begin(); entry != factory.end(); ++entry) {
        IRule* rule = factory.getIRule(entry->specKeyType);
        if (elementMaster(rule) != nullptr && describes(rule, section)) return elementMaster(rule);
    }
    return nullptr;
}

// The name of the structure master's record whose kind, else whose schema section, is the section.
std::string structName(StructMasterOperator& structs, unsigned int section) {
    std::string bySchema;
    for (unsigned int i = 1; i <= structs.getCount(); ++i) {
        MasterData record = structs.indexOf(i);
        if (record.getParam(StructMasterOperator::DRT_DENNOID).toUInt() == section)
            return record.getParam(StructMasterOperator::DRT_NAME).toString();
        if (bySchema.empty() && record.getParam(StructMasterOperator::DRT_SCHEMASECTIONID).toUInt() == section)
            bySchema = record.getParam(StructMasterOperator::DRT_NAME).toString();
    }
    return bySchema;
}

bool masterNames(IMaster* master, const std::string& name) {
    InspectElementMasterOperator elements(master, false);
    if (!elements.initData()) return false;
    for (unsigned int i = 1; i <= elements.getCount(); ++i) {
        if (rz::mbEqualsNoCase(elements.indexOf(i).getParam(InspectElementMasterOperator::IEM_NAME).toString(), name))
            return true;
    }
    return false;
}

std::string tabCaption(CommonMasterOperator* tabs, const std::string& specClass, IRule* rule, int position) {
    if (tabs == nullptr || rule == nullptr) return std::string();
    std::vector<MasterData> records;
    tabs->getData(records, specClass, rule->getSpecKeyType());
    const std::string wanted = std::to_string(position);
    for (const MasterData& record : records) {
        if (rz::mbEqualsNoCase(record.getParam(CommonMasterOperator::DRT_DATA).toString(), wanted))
            return record.getParam(CommonMasterOperator::DRT_DISP).toString();
    }
    return std::string();
}

bool lastWriteTime(const std::string& path, FILETIME& time) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
    time = data.ftLastWriteTime;
    return true;
}

int box(bool on) { return on ? BST_CHECKED : BST_UNCHECKED; }

}  // namespace

InspectionMakeObserver::InspectionMakeObserver() = default;

InspectionMakeObserver::~InspectionMakeObserver() { releaseWork(); }

InspectionMakeSubject* InspectionMakeObserver::subject() { return dynamic_cast<InspectionMakeSubject*>(getSubject()); }

CInspectionMakeDlg* InspectionMakeObserver::dialog() {
    auto* d = dynamic_cast<CInspectionMakeDlg*>(getTargetWindow());
    return d != nullptr && d->m_list.GetSafeHwnd() != nullptr ? d : nullptr;
}

void InspectionMakeObserver::destroyWindow() {
    CWnd* window = getTargetWindow();
    setTargetWindow(nullptr);
    delete window;
}

bool InspectionMakeObserver::initUpdate() {
    InspectionMakeSubject* s = subject();
    CInspectionMakeDlg* d = dialog();
    if (s == nullptr || d == nullptr) return false;
    d->m_chkSave.SetCheck(box(s->isSaveMokuroku()));
    for (const auto& pair : s->getIDList().pairs())
        d->m_chkSort.SetCheck(box(s->getFileDataList().getSortFlag(pair.first)));
    d->m_list.InsertColumn(0, "管理ファイル");
    int row = 0;
    for (const auto& entry : s->getFileDataList().entries()) {
        const int at = d->m_list.InsertItem(row++, entry.second.c_str());
        d->m_list.SetItemData(at, reinterpret_cast<DWORD_PTR>(entry.first));
    }
    // choosing row 0 reaches the controller, which loads the file's sections
    d->m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    d->m_list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    return true;
}

bool InspectionMakeObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::InspectionSelectFile: return refreshTabs(parameter);
    case Command::InspectionGridRow: return updateMoveButtons(parameter);
    case Command::InspectionShow:
    case Command::InspectionSort: return enableResetButton();
    case Command::InspectionSaveCatalogue:
    case Command::InspectionSaveMaster:
    case Command::InspectionSave: return true;
    case Command::InspectionMoveUpAlt:
    case Command::InspectionMoveUp: return selectPreviousRow();
    case Command::InspectionMoveDown: return selectNextRow();
    case Command::InspectionSelectAll: return selectCurrentRow();
    case Command::InspectionDefault: return rebuildTabs(parameter);
    case Command::InspectionTab: return showCurrentTab(parameter);
    default: return false;
    }
}

bool InspectionMakeObserver::enableResetButton() {
    InspectionMakeSubject* s = subject();
    CInspectionMakeDlg* d = dialog();
    if (s == nullptr || d == nullptr) return false;
    bool edited = false;
    for (const auto& tab : s->getTabList()) edited = edited || s->isChanged(tab.second);
    const bool differs = s->getRule() != nullptr && !isShippedMaster(s->getRule());
    d->m_btnDefault.EnableWindow(edited || differs ? TRUE : FALSE);
    return true;
}

bool InspectionMakeObserver::rebuildTabs(CommandParameter* parameter) {
    try {
        if (CInspectionMakeDlg* d = dialog()) d->m_tab.DeleteAllItems();
        refreshTabs(parameter);
    } catch (const std::exception&) {
        // the tabs stay empty
    }
    return true;
}

bool InspectionMakeObserver::refreshTabs(CommandParameter* parameter) {
    InspectionMakeSubject* s = subject();
    CInspectionMakeDlg* d = dialog();
    if (s == nullptr || d == nullptr || !parameter->isExistParameter("IRule")) return false;
    IRule* rule = getTParameter<IRule*>(parameter, "IRule")->getValue();
    IMaster* structs = structMaster(rule);
    if (structs == nullptr) return false;
    StructMasterOperator names(structs, false);
    if (!names.initData()) return false;

    d->m_tab.DeleteAllItems();
    s->getTabList().clear();
    // an earlier file's rows go; the new file's first tab fills them again
    d->m_grid.SetRows(1);
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const std::string specClass = workArea.getProperties().getProperty("SpecClass").toString();
    bool filled = true;
    if (s->loadTabMaster()) {
        int tabs = 0;
        for (const auto& pair : s->getIDList().pairs()) {
            if (pair.first != rule) continue;
            const unsigned int section = pair.second;
            InspectItemDataList* items = s->getItemDataListMap().get(section);
            if (items == nullptr || items->getCount() == 0) continue;
            // the file's own master first: section numbers count within their management file
            const std::string first = items->items().front()->getText();
            IMaster* own = elementMaster(rule);
            if (own == nullptr || !masterNames(own, first)) {
                IMaster* master = sectionMaster(section);
                if (master == nullptr || !masterNames(master, first)) continue;
            }
            std::string caption = tabCaption(s->getTabMaster(), specClass, rule, tabs);
            if (caption.empty()) caption = structName(names, section);
            if (caption.empty()) caption = getSectionName(section);
            d->m_tab.InsertItem(tabs, caption.c_str());
            s->getTabList().emplace_back(tabs, section);
            if (tabs == 0) filled = fillItemGrid(section);
            ++tabs;
        }
    }
    d->m_tab.SetCurSel(0);
    sendGridRow();
    enableResetButton();
    d->m_chkSort.SetCheck(box(s->getFileDataList().getSortFlag(rule)));
    return filled;
}

bool InspectionMakeObserver::updateMoveButtons(CommandParameter*) {
    InspectionMakeSubject* s = subject();
    CInspectionMakeDlg* d = dialog();
    if (s == nullptr || d == nullptr) return false;
    const long row = s->getGridRow();
    const long rows = d->m_grid.GetRows();
    BOOL up = TRUE, down = TRUE;
    if (rows <= 1 || row < 1) {
        // no item, or the header current: nothing to move
        up = down = FALSE;
    } else if (row == 1) {
        up = FALSE;
        if (rows == 2) down = FALSE;
    } else if (row == rows - 1) {
        down = FALSE;
    }
    d->m_btnUp.EnableWindow(up);
    d->m_btnDown.EnableWindow(down);
    return true;
}

bool InspectionMakeObserver::showCurrentTab(CommandParameter*) {
    InspectionMakeSubject* s = subject();
    if (s == nullptr) return false;
    unsigned int section = 0;
    if (!s->currentSection(section)) return true;
    const bool filled = fillItemGrid(section);
    sendGridRow();
    return filled;
}

bool InspectionMakeObserver::fillItemGrid(unsigned int section) {
    InspectionMakeSubject* s = subject();
    CInspectionMakeDlg* d = dialog();
    if (s == nullptr || d == nullptr) return false;
    InspectItemDataList* items = s->getItemDataListMap().get(section);
    CVSFlexGrid& grid = d->m_grid;
    grid.SetRedraw(FALSE);
    // exactly the section's rows: a longer list of another tab leaves none behind
    grid.SetRows(1 + static_cast<long>(items != nullptr ? items->getCount() : 0));
    if (items != nullptr) {
        long row = 1;
        for (const auto& item : items->items()) {
            const long state = item->getShow() != 0 ? rz::grid::kChecked : rz::grid::kUnchecked;
            grid.SetCell(rz::grid::kCellChecked, row, 0, row, 0, COleVariant::i4(state));
            grid.SetCell(rz::grid::kCellPictureAlignment, row, 0, row, 0,
                         COleVariant::i4(rz::grid::kAlignCenterCenter));
            grid.SetTextMatrix(row, 1, item->getText().c_str());
            ++row;
        }
    }
    if (grid.GetRows() > 1) {
        const long current = grid.GetRow();
        grid.SetRow(current >= 1 && current < grid.GetRows() ? current : 1);
        grid.SetCol(0);
    }
    grid.AutoSize(1, 1);
    grid.SetRedraw(TRUE);
    return true;
}

bool InspectionMakeObserver::selectRow(long row) {
    CInspectionMakeDlg* d = dialog();
    if (d == nullptr) return false;
    CVSFlexGrid& grid = d->m_grid;
    if (row < 1 || row >= grid.GetRows()) return true;
    grid.SetRow(row);
    grid.ShowCell(row, 1);
    enableResetButton();
    sendGridRow();
    return true;
}

void InspectionMakeObserver::sendGridRow() {
    // to the dialog itself: the main window asks only the controllers of windows inside it, and
    // this dialog has no parent
    CInspectionMakeDlg* d = dialog();
    if (d != nullptr) ::SendMessage(d->GetSafeHwnd(), WM_USER, Command::InspectionGridRow, 0);
}

bool InspectionMakeObserver::selectPreviousRow() {
    InspectionMakeSubject* s = subject();
    CInspectionMakeDlg* d = dialog();
    if (s == nullptr || d == nullptr || !showCurrentTab(nullptr)) return false;
    const long row = s->getGridRow();
    return selectRow(row <= 1 ? d->m_grid.GetRows() - 1 : row - 1);
}

bool InspectionMakeObserver::selectNextRow() {
    InspectionMakeSubject* s = subject();
    CInspectionMakeDlg* d = dialog();
    if (s == nullptr || d == nullptr || !showCurrentTab(nullptr)) return false;
    const long row = s->getGridRow();
    return selectRow(row + 1 >= d->m_grid.GetRows() ? 1 : row + 1);
}

bool InspectionMakeObserver::selectCurrentRow() {
    InspectionMakeSubject* s = subject();
    if (s == nullptr || !showCurrentTab(nullptr)) return false;
    return selectRow(s->getGridRow());
}

std::string InspectionMakeObserver::getSectionName(unsigned int section) {
    RulesFactory& factory = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    for (auto entry = factory.begin(); entry != factory.end(); ++entry) {
        IMaster* master = structMaster(factory.getIRule(entry->specKeyType));
        if (master == nullptr) continue;
        StructMasterOperator structs(master, false);
        if (!structs.initData()) continue;
        const std::string name = structName(structs, section);
        if (!name.empty()) return name;
    }
    return std::string();
}

bool InspectionMakeObserver::isShippedMaster(IRule* rule) {
    InspectionMakeSubject* s = subject();
    IMaster* master = elementMaster(rule);
    auto* filter = s != nullptr ? dynamic_cast<InspectionMakeSubjectFilter*>(s->getFilter()) : nullptr;
    if (master == nullptr || filter == nullptr) return false;
    const std::string shipped = filter->getShippedPath(master->getPath());
    FILETIME own{}, copy{};
    if (shipped.empty() || !lastWriteTime(master->getPath(), own) || !lastWriteTime(shipped, copy)) return false;
    return own.dwLowDateTime == copy.dwLowDateTime && own.dwHighDateTime == copy.dwHighDateTime;
}
