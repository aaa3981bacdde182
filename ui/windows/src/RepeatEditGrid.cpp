#include "RepeatEditGrid.h"

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>

#include "TarrowModule.h"

#include <axiomet/IRepeatParentElement.h>
#include <axiomet/RulesFactory.h>
#include <brume/CoreMain.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <brume/MsgLoader.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>
#include <garnox/IRoroz.h>
#include <garnox/OperatorRole.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaDefsType.h>
#include <garnox/SchemaMasterOperator.h>

#include <grid/VSFlexGrid.h>
#include <mfc/listctrl.h>
#include <mfc/wnd.h>
#include <win32/input.h>
#include <win32/listview.h>
#include <win32/window.h>

namespace tarrow::repeat {

namespace {

const unsigned int kSummaryLabels[] = {61219, 20001, 20002, 20004, 20005, 20006};

unsigned int product() { return CoreMain::getInstance()->getActiveProductID(); }

}  // namespace

std::string message(unsigned int id, const std::string& argument) {
    std::string text;
    MsgLoader loader(tarrow::moduleHandle());
    if (argument.empty()) loader.loadMsg(id, text);
    else loader.loadMsg(id, text, argument, "", "", "");
    return text;
}

bool askInputRule(IRoroz* object, const std::string& element, InputRule& rule) {
    auto* bag = new CommandParameter(COMMAND_TYPE{product(), Command::InputRule, 0});
    bag->setParameter("IRoroz", new TParameter<IRoroz*>(object));
    bag->setParameter("GeneralStr", new TParameter<std::string>(element));
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::InputRule, bag));
    if (command == nullptr) {
        delete bag;
        return false;
    }
    if (!runInProcessCommand(command.get()) || !bag->isExistParameter("InputRuleForm")) return false;
    rule.form = getTParameter<unsigned int>(bag, "InputRuleForm")->getValue();
    rule.values = stringParameters(bag, "InputRule");
    rule.texts = stringParameters(bag, "InputRuleDisp");
    return true;
}

std::string choiceList(const InputRule& rule, const std::set<std::string>& taken) {
    std::string list = rule.form == kListOrTyped ? "|" : "";
    for (size_t i = 0; i < rule.values.size() && i < rule.texts.size(); ++i) {
        if (taken.count(rule.values[i]) != 0) continue;
        list += "#" + rule.values[i] + ";" + rule.texts[i] + "|";
    }
    // every choice is another row's: one blank item, so that the cell can still be emptied
    if (list.empty()) list = "# ;|";
    return list;
}

void setCellCondition(CVSFlexGrid& grid, IRoroz* object, const std::string& element, long row) {
    InputRule rule;
    if (!askInputRule(object, element, rule)) {
        grid.SetEditable(kNoEdit);
        return;
    }
    grid.SetComboList("");
    switch (rule.form) {
    case kFreeText: grid.SetEditable(kTextEdit); return;
    case kNotEdited: grid.SetEditable(kNoEdit); return;
    case kList:
    case kListOrTyped: break;
    default: return;
    }
    if (rule.values.empty() || rule.values.size() != rule.texts.size()) {
        // without a usable list a form-3 cell is still typed
        grid.SetEditable(rule.form == kListOrTyped ? kListEdit : kNoEdit);
        return;
    }
    std::set<std::string> taken;
    const long rows = grid.GetRows();
    for (long other = 1; other < rows; ++other) {
        if (other == row) continue;
        const std::string text = cellText(grid, other, 1);
        if (!text.empty()) taken.insert(text);
    }
    grid.SetEditable(kListEdit);
    grid.SetComboList(choiceList(rule, taken).c_str());
}

std::string cellText(CVSFlexGrid& grid, long row, long col) {
    if (row == -1 || col == -1) return std::string();
    return std::string(grid.GetTextMatrix(row, col));
}

void comboDropDown(CVSFlexGrid& grid, long row, long col) {
    const std::string text = cellText(grid, row, col);
    const long count = grid.GetComboCount();
    for (long i = 0; i < count; ++i) {
        grid.SetComboIndex(i);
        if (std::string(grid.GetComboData()) == text) return;
    }
    // no choice holds the cell's value: the list keeps its own selection
    grid.SetComboIndex(-1);
}

void afterEdit(CVSFlexGrid& grid, long row, long col, bool dropped) {
    if (std::string(grid.GetComboList()).empty() || !dropped || grid.GetComboIndex() == -1) return;
    grid.SetTextMatrix(row, col, grid.GetComboData());
}

void setInputMode(CWnd* dialog, IRoroz* object, const std::string& element) {
    auto* bag = new CommandParameter(COMMAND_TYPE{product(), Command::InputMode, 0});
    bag->setParameter("GeneralStr", new TParameter<std::string>(element));
    bag->setParameter("CWnd", new TParameter<CWnd*>(dialog));
    bag->setParameter("IRoroz", new TParameter<IRoroz*>(object));
    executeCommand(Command::InputMode, bag);
}

void initSummary(CListCtrl& list, int width) {
    MsgLoader loader(tarrow::moduleHandle());
    std::string item, content;
    loader.loadMsg(61238, item);
    loader.loadMsg(61239, content);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.InsertColumn(0, item.c_str(), LVCFMT_LEFT, 80);
    list.InsertColumn(1, content.c_str(), LVCFMT_LEFT, width);
    int at = 0;
    for (unsigned int id : kSummaryLabels) {
        std::string label;
        loader.loadMsg(id, label);
        list.InsertItem(at++, label.c_str());
    }
}

void fillSummary(CListCtrl& list, IRoroz* object, SchemaMasterOperator* schema, const std::string& element) {
    list.SetItemText(0, 1, object != nullptr ? object->getName().c_str() : "");
    list.SetItemText(1, 1, element.c_str());
    MasterData record = schema != nullptr ? schema->getElement(element) : MasterData();
    if (record.isNull()) {
        for (int at = 2; at < 6; ++at) list.SetItemText(at, 1, "");
        return;
    }
    const auto required =
        static_cast<SchemaDefsType::REQUIREDDATA>(record.getParam(SchemaMasterOperator::SCM_REQUIRED).toUInt());
    const auto input =
        static_cast<SchemaDefsType::INPUTTYPE>(record.getParam(SchemaMasterOperator::SCM_INPUTTYPE).toUInt());
    list.SetItemText(2, 1, SchemaDefsType::getRequiredDataString(required).c_str());
    list.SetItemText(3, 1, SchemaDefsType::getInputTypeString(input).c_str());
    list.SetItemText(4, 1, record.getParam(SchemaMasterOperator::SCM_DATALENGTH).toString().c_str());
    list.SetItemText(5, 1, record.getParam(SchemaMasterOperator::SCM_EXAMPLE).toString().c_str());
}

bool editKeys(CVSFlexGrid& grid, const MSG* message) {
    if (message == nullptr || message->message != WM_KEYDOWN) return false;
    if (message->wParam == VK_RETURN) {
        // an open edit takes Enter to end itself, so that it never presses OK
        HWND editor = grid.GetEditWindow();
        if (editor != nullptr) {
            if (message->hwnd == editor || ::IsChild(editor, message->hwnd))
                ::SendMessage(message->hwnd, WM_KEYDOWN, VK_RETURN, message->lParam);
            return true;
        }
        const long row = grid.GetRow();
        if (row + 1 != grid.GetRows()) grid.SetRow(row + 1);
        return true;
    }
    // Escape cancels an open edit, never the dialog
    if (message->wParam == VK_ESCAPE) return grid.GetEditWindow() == nullptr;
    return false;
}

void showCell(CWnd& dialog, CVSFlexGrid& grid, long row) {
    if (::GetFocus() != grid.GetSafeHwnd())
        dialog.SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(grid.GetSafeHwnd()), TRUE);
    grid.SetCol(1);
    grid.SetRow(row);
}

RepeatRole::RepeatRole(IRoroz* object) {
    IRule* rule =
        brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getDmIRuleByRorozID(object->getType().rorozID);
    if (rule == nullptr) return;
    m_owner.reset(rule->getOperator(OPERATOR_REPEAT_PARENT_ELEMENT));
    m_role = dynamic_cast<IRepeatParentElement*>(m_owner.get());
}

RepeatRole::~RepeatRole() = default;

}  // namespace tarrow::repeat
