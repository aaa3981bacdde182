// What the two dialogs that edit repeated values of the ordering documents share: how a data cell
// of their grid may be edited (asked of the element's input rule, Command::InputRule) with its
// choice list, the list events, the input method (Command::InputMode), the summary of an
// element's schema record, the keys Enter and Escape, and the kind's role 13 that may refuse the
// values on OK.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <win32/types.h>

class CListCtrl;
class CVSFlexGrid;
class CWnd;
class IRoroz;
class IRuleOperator;
class IRepeatParentElement;
class SchemaMasterOperator;
struct MSG;

namespace tarrow::repeat {

enum : long { kNoEdit = 0, kListEdit = 1, kTextEdit = 2 };
enum : unsigned int { kFreeText = 0, kList = 1, kNotEdited = 2, kListOrTyped = 3 };

struct InputRule {
    unsigned int form = kNotEdited;
    std::vector<std::string> values;  // "InputRule": what a choice stores
    std::vector<std::string> texts;   // "InputRuleDisp": what it shows
};

// A text of Tarrow's table, its %s filled with `argument` when one is given.
std::string message(unsigned int id, const std::string& argument = std::string());

// Command::InputRule for the element; false when it cannot be made or fails.
bool askInputRule(IRoroz* object, const std::string& element, InputRule& rule);

// The choices of a list form in the grid's notation ("#value;text|", a leading "|" for form 3),
// leaving out a choice whose value another row already holds (`taken`); form 1 with nothing left
// gives the single blank item.
std::string choiceList(const InputRule& rule, const std::set<std::string>& taken);

// Edit mode and list of the data cell of `row` (column 1), from the input rule of `element`.
void setCellCondition(CVSFlexGrid& grid, IRoroz* object, const std::string& element, long row);

// The text of a cell; empty for row or column -1.
std::string cellText(CVSFlexGrid& grid, long row, long col);

// The open list starts at the choice whose value the cell holds (none: left as it is).
void comboDropDown(CVSFlexGrid& grid, long row, long col);
// After an edit through an opened list the cell holds the chosen item's value.
void afterEdit(CVSFlexGrid& grid, long row, long col, bool dropped);

// Command::InputMode for the element in the dialog's window.
void setInputMode(CWnd* dialog, IRoroz* object, const std::string& element);

// The two columns and six labels of the summary list; the content column `width` pixels wide.
void initSummary(CListCtrl& list, int width);
// The contents: the object's name, the element and its schema record's fields (none when the
// schema does not list it or is not open).
void fillSummary(CListCtrl& list, IRoroz* object, SchemaMasterOperator* schema, const std::string& element);

// Enter ends an open cell edit, or else moves the current row one down (not past the last), and
// is consumed; Escape is consumed while no cell editor is open. True when the key was consumed.
bool editKeys(CVSFlexGrid& grid, const MSG* message);

// Makes column 1 of the row current with the focus on the grid.
void showCell(CWnd& dialog, CVSFlexGrid& grid, long row);

// The kind's role 13 by its interface; get() is null when the kind has none. A missing
// rules factory throws BrumeException.
class RepeatRole {
public:
    explicit RepeatRole(IRoroz* object);
    ~RepeatRole();
    RepeatRole(const RepeatRole&) = delete;
    RepeatRole& operator=(const RepeatRole&) = delete;
    IRepeatParentElement* get() const { return m_role; }

private:
    std::unique_ptr<IRuleOperator> m_owner;
    IRepeatParentElement* m_role = nullptr;
};

}  // namespace tarrow::repeat
