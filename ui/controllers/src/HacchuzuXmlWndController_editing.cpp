// The register's values edited by hand: the double-click (the repeating-element dialog, the
// work-type dialog, in-place editing, a discarded copy taken back), which cells may be edited in
// place and what an edit writes, Delete over a block, cut, copy, paste and renumbering. Every
// change becomes XML-update commands, several at once as one macro; the observer refreshes the
// cells from their notifications.
#include <tarrow/HacchuzuXmlWndController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/HacchuzuXmlObserver.h>
#include <tarrow/HacchuzuXmlSubject.h>
#include <tarrow/RegisterClipboard.h>
#include <tarrow/RorozCasts.h>
#include <tarrow/XmlElementFunctors.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/BrumeException.h>
#include <brume/IRule.h>
#include <brume/MasterItem.h>
#include <fennix/CommandParameter.h>
#include <fennix/CommandUtils.h>
#include <fennix/ICommand.h>
#include <fennix/MacroCommand.h>
#include <fennix/TParameter.h>
#include <garnox/IRoroz.h>
#include <garnox/SchemaDefsType.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <tholm/DmCommonFunction.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>
#include <tholm/DmRorozXmlData.h>

#include <grid/VSFlexGrid.h>
#include <brume/StringUtil.h>
#include <mfc/winapp.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace {

// a schema record's special mark of an element repeated inside its object
const unsigned int kGroupCount = 23;
// the text colour of an ordinary drawing's row
const unsigned long kOrdinaryColour = 0x010101;

const char kDiscardedRefused[] = "破棄図面のため値を変更できません。";
const char kNameRefused[] = "元ファイル名は登録したファイルの名前のため変更できません。";
const char kComposedRefused[] = "%sはライフサイクル、整理番号、図面種類、図面番号、改訂履歴から作られるため、直接入力できません。";
const char kInDialogRefused[] = "%sはセルをダブルクリックして開く画面で入力してください。";
const char kNotEnteredRefused[] = "%sは入力できない項目です。";
const char kNoChoicesRefused[] = "%sには選択できる値がないため入力できません。";
const char kTakeBackQuestion[] = "この図面は破棄図面として認識されています。通常の図面として取り扱いますか？";
const char kCutRefused[] =
    "この範囲は\"入力不可\"の項目あるいは\"破棄図面の情報\"が含まれているため切り取りできません。";
const char kPasteRefused[] =
    "この範囲は\"入力不可\"項目あるいは\"破棄図面の情報\"が含まれているため貼り付けできません。";

bool isDiscarded(IRoroz* drawing) { return drawing != nullptr && drawing->hasRole(ROLE_DM_CANCELDRAWINGFILE); }

// The element name of a special element of the drawing; empty when its schema has none.
std::string specialName(IRoroz* drawing, SchemaDefsType::SPECIALDATA_ELM special) {
    return drawing != nullptr ? DmCommonFunction::getXMLSpecialElement(drawing, special) : std::string();
}

bool namesSpecial(const std::string& heading, IRoroz* drawing, SchemaDefsType::SPECIALDATA_ELM special) {
    const std::string name = specialName(drawing, special);
    return !name.empty() && heading == name;
}

// One XML update of the drawing appended to the macro; false when the factory makes none.
// `factory`, when given, is the command factory the caller asked for once for many updates.
bool appendUpdate(MacroCommand* macro, IRoroz* drawing, const std::string& name, const std::string& value,
                  CommandUtils* factory = nullptr) {
    // each part is an XML update of its own, whatever macro gathers it
    COMMAND_TYPE type = macro->getType();
    type.commandID = Command::XmlUpdate;
    auto* bag = new CommandParameter(type);
    bag->setParameter("IRoroz", new TParameter<IRoroz*>(drawing));
    bag->setParameter("ElementName", new TParameter<std::string>(name));
    bag->setParameter("ElementData", new TParameter<std::string>(value));
    ICommand* command = nullptr;
    if (factory != nullptr) {
        command = factory->createCommand(Command::XmlUpdate);
        if (command != nullptr) command->setParameter(bag);
    } else {
        command = createCommandWithParameter(Command::XmlUpdate, bag);
    }
    if (command == nullptr) {
        delete bag;
        return false;
    }
    macro->appendCommand(command);
    return true;
}

// The leading decimal number of a text; false when it starts with none.
bool leadingNumber(const std::string& text, long& number) {
    char* end = nullptr;
    number = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str();
}

}  // namespace

// ---- the double-click --------------------------------------------------------------------------

void HacchuzuXmlWndController::onGridDblClick() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return;
    const long c = flex->GetMouseCol(), r = flex->GetMouseRow();
    if (r <= 0 || c <= 0 || r >= flex->GetRows()) return;
    const auto id = static_cast<unsigned int>(flex->GetRowData(r).deref().asLong());
    IRoroz* drawing = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(id);
    if (drawing == nullptr) return;

    if (isDiscarded(drawing)) {
        if (c != 1) {
            AfxMessageBox(kDiscardedRefused, MB_OK);
            return;
        }
        takeBackDiscarded(r, drawing);
        return;
    }
    if (c <= 1) return;

    const std::string element(flex->GetTextMatrix(0, c));
    bool inObject = false;
    if (isRepeatElementColumn(inObject)) {
        editRepeatElement(drawing, element);
    } else if (namesSpecial(element, drawing, SchemaDefsType::SPECIAL_WORK_TYPE) ||
               namesSpecial(element, drawing, SchemaDefsType::SPECIAL_WORK_TYPE_OLD)) {
        editWorkType(r, c, drawing, element);
    } else {
        editInPlace(drawing, element);
    }
}

void HacchuzuXmlWndController::takeBackDiscarded(long row, IRoroz* drawing) {
    if (AfxMessageBox(kTakeBackQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    drawing->eraseRole(ROLE_DM_CANCELDRAWINGFILE);
    if (observer() != nullptr) observer()->setRowForeColor(row, kOrdinaryColour);
}

void HacchuzuXmlWndController::editRepeatElement(IRoroz* drawing, const std::string& element) {
    auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::XmlRepeatElementEdit, 0});
    bag->setParameter("IRoroz", new TParameter<IRoroz*>(drawing));
    bag->setParameter("GeneralStr", new TParameter<std::string>(element));
    bag->setParameter("GeneralInt", new TParameter<int>(0));
    executeCommand(Command::XmlRepeatElementEdit, bag);
}

void HacchuzuXmlWndController::editWorkType(long row, long col, IRoroz* drawing, const std::string& element) {
    CVSFlexGrid* flex = grid();
    if (m_pDialog == nullptr) return;
    auto* subject = dynamic_cast<HacchuzuXmlSubject*>(getSubject());
    auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::HacchuzuKoshu, 0});
    bag->setParameter("IRoroz", new TParameter<IRoroz*>(drawing));
    bag->setParameter("GeneralStr", new TParameter<std::string>(std::string(flex->GetTextMatrix(row, col))));
    bag->setParameter("GeneralDWORD", new TParameter<HacchuzuXmlSubject*>(subject));
    bag->setParameter("GeneralUint", new TParameter<CHacchuzuXmlViewDlg*>(m_pDialog));
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::HacchuzuKoshu, bag));
    if (command == nullptr) {
        delete bag;
        return;
    }
    if (!runInProcessCommand(command.get())) return;
    const std::vector<std::string> chosen = stringParameters(bag, "GeneralStr");
    if (!chosen.empty()) writeChosenWorkType(drawing, element, chosen.front());
    m_removedWorkTypes.clear();
    if (bag->isExistParameter("GeneralLong"))
        for (Parameter* entry : *bag->getParameter("GeneralLong"))
            if (auto* code = dynamic_cast<TParameter<long>*>(entry)) m_removedWorkTypes.push_back(code->getValue());
    if (!m_removedWorkTypes.empty()) clearWorkTypeOfRows();
}

// A changed work type written into the drawing and added to the register's list of used ones.
void HacchuzuXmlWndController::writeChosenWorkType(IRoroz* drawing, const std::string& element,
                                                   const std::string& fresh) {
    auto* data = getRole<DmRorozXmlData>(drawing, ROLE_XMLDATA);
    const std::string present = data != nullptr ? data->getData(element) : std::string();
    if (fresh.size() == present.size() && _mbsicmp(fresh, present) == 0) return;
    auto* update = new CommandParameter(COMMAND_TYPE{m_productID, Command::XmlUpdate, 0});
    update->setParameter("IRoroz", new TParameter<IRoroz*>(drawing));
    update->setParameter("ElementName", new TParameter<std::string>(element));
    update->setParameter("ElementData", new TParameter<std::string>(fresh));
    executeCommand(Command::XmlUpdate, update);
    auto* subject = dynamic_cast<HacchuzuXmlSubject*>(getSubject());
    IRoroz* registerObject = subject != nullptr ? subject->getRegisterObject() : nullptr;
    if (auto* listed = getRole<DmRorozXmlData>(registerObject, ROLE_XMLDATA)) {
        std::list<std::string> used;
        listed->getData(element, used);
        // an empty occurrence is the place a new register keeps for the list, no work type
        const size_t before = used.size();
        used.remove(std::string());
        const bool placeholder = used.size() != before;
        const bool missing = std::find(used.begin(), used.end(), fresh) == used.end();
        if (missing) used.push_back(fresh);
        if (missing || placeholder) listed->setData(element, used);
    }
}

void HacchuzuXmlWndController::editInPlace(IRoroz* drawing, const std::string& element) {
    CVSFlexGrid* flex = grid();
    const std::string refused = refusalReason(flex->GetRow(), flex->GetCol());
    if (!refused.empty()) {
        AfxMessageBox(refused.c_str(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    unsigned int form = 2;
    if (!inputRule(m_productID, drawing, element, form)) return;
    const bool typed = form == 0 || form == 3 || namesSpecial(element, drawing, SchemaDefsType::SPECIAL_DRAWING_KIND) ||
                       namesSpecial(element, drawing, SchemaDefsType::SPECIAL_DRAWING_KIND_NOTE);
    // a cell of choices opens its list as a typed one opens its text
    if (!typed) prepareCellEditor(flex->GetRow(), flex->GetCol());
    flex->EditCell();
}

std::string HacchuzuXmlWndController::refusalReason(long row, long col) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr || row <= 0 || row >= flex->GetRows() || col <= 0 || col >= flex->GetCols()) return std::string();
    if (col == 1) return kNameRefused;
    IRoroz* drawing = drawingOfRow(row);
    if (drawing == nullptr) return std::string();
    const std::string heading(flex->GetTextMatrix(0, col));
    if (isDiscarded(drawing)) return kDiscardedRefused;
    if (namesSpecial(heading, drawing, SchemaDefsType::SPECIAL_FILE_NAME))
        return formatString(kComposedRefused, heading.c_str());
    if (namesSpecial(heading, drawing, SchemaDefsType::SPECIAL_WORK_TYPE) ||
        namesSpecial(heading, drawing, SchemaDefsType::SPECIAL_WORK_TYPE_OLD))
        return formatString(kInDialogRefused, heading.c_str());
    try {
        bool inObject = false;
        const long keptRow = flex->GetRow(), keptCol = flex->GetCol();
        // the repeating test reads the current cell
        if (keptRow != row || keptCol != col) return std::string();
        if (isRepeatElementColumn(inObject)) return formatString(kInDialogRefused, heading.c_str());
    } catch (...) {
        return formatString(kNotEnteredRefused, heading.c_str());
    }
    unsigned int form = 2;
    std::vector<std::string> values, texts;
    if (!inputRule(m_productID, drawing, heading, form, &values, &texts) || form == 2)
        return formatString(kNotEnteredRefused, heading.c_str());
    const bool typed = form == 0 || form == 3 || namesSpecial(heading, drawing, SchemaDefsType::SPECIAL_DRAWING_KIND) ||
                       namesSpecial(heading, drawing, SchemaDefsType::SPECIAL_DRAWING_KIND_NOTE);
    if (!typed && (values.empty() || values.size() != texts.size())) return formatString(kNoChoicesRefused, heading.c_str());
    return std::string();
}

bool HacchuzuXmlWndController::editKeyOnGrid(const MSG& message) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr || message.hwnd != flex->GetSafeHwnd() || flex->GetEditWindow() != nullptr) return false;
    const bool f2 = message.message == WM_KEYDOWN && message.wParam == VK_F2;
    const bool typed = message.message == WM_CHAR && message.wParam > 0x20 && message.wParam != 0x7F;
    const bool composing = message.message == WM_IME_STARTCOMPOSITION;
    if (!f2 && !typed && !composing) return false;
    const long row = flex->GetRow(), col = flex->GetCol();
    if (row <= 0 || col <= 0 || flex->GetRowSel() != row || flex->GetColSel() != col) return false;
    // the second byte of a double-byte character follows its first, which decided already
    if (typed && m_typedLeadByte) {
        m_typedLeadByte = false;
        return m_typedRefused;
    }
    if (typed && rz::isLeadByte(static_cast<unsigned char>(message.wParam))) m_typedLeadByte = true;
    const std::string refused = refusalReason(row, col);
    m_typedRefused = !refused.empty();
    if (m_typedRefused) {
        AfxMessageBox(refused.c_str(), MB_OK | MB_ICONINFORMATION);
        return true;
    }
    // the keyboard moves no editor into place: the key that edits prepares it
    prepareCellEditor(row, col);
    return false;
}

bool HacchuzuXmlWndController::isRepeatElementColumn(bool& inObject) {
    inObject = false;
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    const long row = flex->GetRow();
    if (row <= 0 || row >= flex->GetRows()) return false;
    const auto id = static_cast<unsigned int>(flex->GetRowData(row).deref().asLong());
    IRoroz* drawing = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(id);
    auto* data = getRole<DmRorozXmlData>(drawing, ROLE_XMLDATA);
    if (data == nullptr || data->getSchemaMaster() == nullptr) return false;
    SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData()) return false;
    auto* rule = dynamic_cast<AbstractIRule*>(
        brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getDmIRuleByRorozID(drawing->getType().rorozID));
    if (rule == nullptr || rule->getMaster(MASTER_STRUCT) == nullptr) return false;
    StructMasterOperator structure(rule->getMaster(MASTER_STRUCT), false);
    if (!structure.initData()) return false;

    const std::string element(flex->GetTextMatrix(0, flex->GetCol()));
    if (namesSpecial(element, drawing, SchemaDefsType::SPECIAL_DRAWING_KIND_NOTE)) return false;
    std::vector<MasterData> records;
    schema.getSection(structure.getSchemaSectionID(drawing->getType().rorozID), records);
    for (MasterData& record : records) {
        if (record.getParam(SchemaMasterOperator::SCM_NAME).toString() != element) continue;
        std::list<MasterItem> specials;
        record.getParam(SchemaMasterOperator::SCM_SPECIAL, specials);
        for (const MasterItem& special : specials) {
            if (special.toUInt() == kGroupCount) {
                inObject = true;
                return true;
            }
        }
        const unsigned int appearance = record.getParam(SchemaMasterOperator::SCM_APPEARANCE).toUInt();
        return appearance == 2 || appearance == 3;
    }
    return false;
}

void HacchuzuXmlWndController::clearWorkTypeOfRows() {
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::XmlUpdate, true));
    CVSFlexGrid* flex = grid();
    if (macro == nullptr || flex == nullptr) return;
    bool matched = false;
    for (long row = flex->GetFixedRows(); row < flex->GetRows(); ++row) {
        const std::string text(flex->GetTextMatrix(row, 2));
        long code = 0;
        if (text.empty() || !leadingNumber(text, code)) continue;
        if (std::find(m_removedWorkTypes.begin(), m_removedWorkTypes.end(), code) == m_removedWorkTypes.end()) continue;
        IRoroz* drawing = drawingOfRow(row);
        if (drawing == nullptr) continue;
        matched = true;
        appendUpdate(macro.get(), drawing, specialName(drawing, SchemaDefsType::SPECIAL_WORK_TYPE), std::string());
        appendUpdate(macro.get(), drawing, specialName(drawing, SchemaDefsType::SPECIAL_DRAWING_KIND), std::string());
    }
    if (matched) runInProcessCommand(macro.get());
}

// ---- editing in place -------------------------------------------------------------------------

void HacchuzuXmlWndController::onGridBeforeEdit(long row, long col, bool& cancel) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return;
    IRoroz* drawing = drawingOfRow(row);
    const std::string heading(flex->GetTextMatrix(0, col));
    if (namesSpecial(heading, drawing, SchemaDefsType::SPECIAL_WORK_TYPE) ||
        namesSpecial(heading, drawing, SchemaDefsType::SPECIAL_FILE_NAME) || col == 1 || row == 0) {
        cancel = true;
        return;
    }
    try {
        bool inObject = false;
        if (getInputRuleForm(row, col) == 2 || isRepeatElementColumn(inObject) || isDiscarded(drawing)) cancel = true;
    } catch (...) {
        cancel = true;
    }
    // the cell may have been current before anything set its input method (a press on it edits)
    if (!cancel) applyCellInputMode();
}

void HacchuzuXmlWndController::onGridAfterEdit(long row, long col) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return;
    const std::string name(flex->GetTextMatrix(0, col));
    std::string value;
    const long chosen = std::string(flex->GetComboList()).empty() ? -1 : flex->GetComboIndex();
    if (chosen != -1) {
        // a list left with Escape keeps what the cell had
        if (!m_dropDownOpened) return;
        // the cell stores the entry's value, not its shown text
        value = std::string(flex->GetComboData(chosen));
    } else {
        value = std::string(flex->GetTextMatrix(row, col));
    }
    IRoroz* drawing = drawingOfRow(row);
    if (drawing == nullptr) return;
    if (!isChangedData(drawing, value, name)) {
        flex->SetTextMatrix(row, col, value.c_str());
        return;
    }
    auto* data = getRole<DmRorozXmlData>(drawing, ROLE_XMLDATA);
    const std::string before = data != nullptr ? data->getData(name) : std::string();
    auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::XmlUpdate, 0});
    bag->setParameter("IRoroz", new TParameter<IRoroz*>(drawing));
    bag->setParameter("ElementName", new TParameter<std::string>(name));
    bag->setParameter("ElementData", new TParameter<std::string>(value));
    executeCommand(Command::XmlUpdate, bag);
    if (isChangedData(drawing, value, name))
        flex->SetTextMatrix(row, col, before.c_str());
    else
        resetXmlCheck();
}

bool HacchuzuXmlWndController::isChangedData(IRoroz* drawing, const std::string& value, const std::string& name) {
    auto* data = getRole<DmRorozXmlData>(drawing, ROLE_XMLDATA);
    return data == nullptr || data->getData(name) != value;
}

// ---- Delete, cut, copy and paste -------------------------------------------------------------

void HacchuzuXmlWndController::clearCells(long row1, long row2, long col1, long col2) {
    try {
        CVSFlexGrid* flex = grid();
        if (flex == nullptr) return;
        if (row1 > row2) std::swap(row1, row2);
        if (col1 > col2) std::swap(col1, col2);
        std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::XmlUpdate, true));
        if (macro == nullptr) return;
        for (long row = row1; row <= row2; ++row) {
            IRoroz* drawing = drawingOfRow(row);
            // a discarded copy keeps its values, as cut and paste refuse it too
            if (drawing == nullptr || isDiscarded(drawing)) continue;
            for (long col = col1; col <= col2; ++col) {
                if (getInputRuleForm(row, col) == 2) continue;
                appendUpdate(macro.get(), drawing, std::string(flex->GetTextMatrix(0, col)), std::string());
            }
        }
        runInProcessCommand(macro.get());
    } catch (...) {
        // a failed clearing leaves the cells as the data has them
    }
}

bool HacchuzuXmlWndController::onCut() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    const RegisterClipboard clipboard(*flex, m_pDialog->GetSafeHwnd());
    if (!clipboard.canCopy()) {
        AfxMessageBox(kCutRefused, MB_OK | MB_ICONWARNING);
        return false;
    }
    std::vector<XmlElementItem> items;
    clipboard.getSelectedItems(items);
    if (items.empty()) return false;
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::RegisterCut, true));
    if (macro == nullptr) return false;
    std::for_each(items.begin(), items.end(), XmlElementClearFunctor(macro.get()));
    // the texts go to the clipboard before anything is cleared
    clipboard.copyToClipboard();
    runInProcessCommand(macro.get());
    resetXmlCheck();
    return true;
}

bool HacchuzuXmlWndController::onCopy() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    RegisterClipboard(*flex, m_pDialog->GetSafeHwnd()).copyToClipboard();
    return true;
}

bool HacchuzuXmlWndController::onPaste() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    const RegisterClipboard clipboard(*flex, m_pDialog->GetSafeHwnd());
    if (!clipboard.canPaste()) {
        AfxMessageBox(kPasteRefused, MB_OK | MB_ICONWARNING);
        return false;
    }
    std::vector<XmlElementItem> items;
    if (!clipboard.readPasteItems(items)) return false;
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::RegisterPaste, true));
    if (macro == nullptr) return false;
    std::for_each(items.begin(), items.end(), XmlElementSetFunctor(macro.get()));
    runInProcessCommand(macro.get());
    resetXmlCheck();
    return true;
}

// ---- renumbering ------------------------------------------------------------------------------

bool HacchuzuXmlWndController::onRenumber() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::RegisterRenumber, true));
    if (macro == nullptr) return false;
    int n = 1;
    // the drawings share a few schemas: each one's element asked once
    std::map<std::pair<const void*, unsigned int>, std::string> names;
    // building the macro changes no row: the rows and the managers are asked once
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    CommandUtils& factory = brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY);
    const long rows = flex->GetRows();
    for (long row = 1; row < rows; ++row) {
        IRoroz* drawing = objects.getIRoroz(static_cast<unsigned int>(flex->GetRowData(row).deref().asLong()));
        if (drawing == nullptr || isDiscarded(drawing)) continue;
        const std::string number = std::to_string(n++);
        auto* data = getRole<DmRorozXmlData>(drawing, ROLE_XMLDATA);
        std::string name;
        const IMaster* master = data != nullptr ? data->getIMaster() : nullptr;
        if (master != nullptr) {
            const auto key = std::make_pair(static_cast<const void*>(master), data->getSectionType());
            auto known = names.find(key);
            if (known == names.end())
                known = names.emplace(key, specialName(drawing, SchemaDefsType::SPECIAL_DRAWING_NUMBER)).first;
            name = known->second;
        } else {
            name = specialName(drawing, SchemaDefsType::SPECIAL_DRAWING_NUMBER);
        }
        appendUpdate(macro.get(), drawing, name, number, &factory);
    }
    runInProcessCommand(macro.get());
    resetXmlCheck();
    return true;
}
