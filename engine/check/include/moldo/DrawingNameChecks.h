// What the CAD drawing checks of both models share (the delivered data's and the ordering
// documents' checkers of ids 102 and 101 stand on different bases): the fields of a drawing
// name by the lower-case runs of its naming rule, the life-cycle and drawing-kind tests, the run
// over a row's drawing names with its two findings, and the location groups of a drawing's record.
#pragma once

#include <moldo/CheckerSupport.h>
#include <moldo/NamingChecker.h>

#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>

#include <map>
#include <string>
#include <vector>

class CheckErrReporter;
class IRoroz;
class IRule;

namespace moldo {

// The fields by name ("ライフサイクル" a, "整理番号" n, "図面種類" b, "図面番号" m, "改訂履歴" k) of the
// name at the rule's lower-case runs (cut short where the name ends); false when a run begins
// beyond the end of the name.
bool drawingFields(const NamingChecker::ChgStringList& runs, const std::string& name,
                   std::map<std::string, std::string>& fields);
// One of S, D, C, M in the life-cycle field.
bool knownLifeCycle(const std::string& lifeCycle);
// A "図面種類" of the rule's CAD definition master (113), case counting; false without one.
bool listedDrawingKind(IRule* rule, const std::string& drawingKind);

// The CAD naming check of one object by every row that `isTarget` takes: the body of the CAD
// naming checkers' check. `row` and `itemName` are their current row and its item name. Each
// non-empty drawing name is tested against the drawing naming rule ("1", Evaluation::Warning) and the 8.3
// form ("2", Evaluation::Error), category "CAD図面チェック". False when a name failed, at once for a
// targeted object without XML data.
template <class IsTarget, class FollowsRule, class Is83>
bool checkDrawingNames(IRoroz* object, const std::vector<CheckerItems*>& rows, CheckerItems*& row,
                       std::string& itemName, IsTarget isTarget, FollowsRule followsRule, Is83 is83,
                       CheckErrReporter& reporter);
void reportDrawingName(CheckErrReporter& reporter, IRoroz* object, const std::string& itemName,
                       const std::string& name, const char* number, const char* evaluation);

// The location checks of a drawing's record by one row: whether the row's drawing kinds
// ("チェック対象", compared without regard to case) hold the kind; whether one group named under
// the key has all its elements filled in the record (true without groups); whether the
// elements are all filled (false for none).
bool isTargetKind(const CheckerItems& row, const std::string& drawingKind);
bool someGroupFilled(const CheckerItems& row, const std::string& key, const RecordData& data);
bool isGroupFilled(const std::vector<std::string>& elements, const RecordData& data);
// The location check of one drawing file by every row, "1" "場所情報" and "2" "基準点情報",
// category "CAD場所情報チェック": the body of the CAD location checkers' check. `row` is their
// current row, `data` the record they keep; `kindOf` gives a drawing name's kind.
template <class KindOf>
bool checkDrawingLocation(IRoroz* object, const std::vector<CheckerItems*>& rows, CheckerItems*& row,
                          RecordData& data, KindOf kindOf, CheckErrReporter& reporter);
// Whether a row's "例外" (object kinds, decimal) holds the kind.
bool isExemptKind(const CheckerItems& row, unsigned int rorozID);
void reportMissingLocation(CheckErrReporter& reporter, IRoroz* object, const char* itemName, const char* number);

template <class IsTarget, class FollowsRule, class Is83>
bool checkDrawingNames(IRoroz* object, const std::vector<CheckerItems*>& rows, CheckerItems*& row,
                       std::string& itemName, IsTarget isTarget, FollowsRule followsRule, Is83 is83,
                       CheckErrReporter& reporter) {
    bool result = true;
    for (CheckerItems* current : rows) {
        row = current;
        if (!isTarget(*row)) continue;
        const RecordData data = RecordData::of(object);
        if (!data) return false;
        itemName = row->getValue("項目名");
        for (const std::string& name : data.all(itemName)) {
            if (name.empty()) continue;
            if (!followsRule(name)) {
                reportDrawingName(reporter, object, itemName, name, "1", Evaluation::Warning);
                result = false;
            }
            if (!is83(name)) {
                reportDrawingName(reporter, object, itemName, name, "2", Evaluation::Error);
                result = false;
            }
        }
    }
    return result;
}

template <class KindOf>
bool checkDrawingLocation(IRoroz* object, const std::vector<CheckerItems*>& rows, CheckerItems*& row,
                          RecordData& data, KindOf kindOf, CheckErrReporter& reporter) {
    bool result = true;
    for (CheckerItems* current : rows) {
        row = current;
        if (isExemptKind(*row, rorozIDOf(object))) return true;
        data = RecordData::of(object);
        if (!data) return false;
        const std::string drawing = data.first(row->getValue("項目名"));
        if (drawing.empty()) continue;
        if (!isTargetKind(*row, kindOf(drawing))) return true;
        if (!someGroupFilled(*row, "場所情報チェック対象項目種類", data)) {
            reportMissingLocation(reporter, object, "場所情報", "1");
            result = false;
        }
        if (!someGroupFilled(*row, "基準点チェック対象項目種類", data)) {
            reportMissingLocation(reporter, object, "基準点情報", "2");
            result = false;
        }
    }
    return result;
}

}  // namespace moldo
