// The comparisons of check id 8 of the core photographs, once for every version: each version of the
// checker has a table of item pairs (check item, compared item, the kind of the related record or of
// the photograph itself, what is compared, the message number of category "データ比較チェック" and
// its evaluation) and runs its parameter rows through run(). A row whose pair the table lacks gives
// nothing; a row whose comparison fails is an XML-contents report naming the check item and its
// value, or none when the error-message master cannot be read. A targeted photograph without a
// record ends the check with false.
#pragma once

#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>

#include <garnox/CheckerItems.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <win32/module.h>

#include <functional>
#include <string>
#include <vector>

class CheckErrReporter;
class IRoroz;

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

class RZ_EXPORT BoringPicComparison {
public:
    enum Kind {
        RELATED_VALUE,  // the photograph's item against the related record's item ("/" keeps what follows)
        OWN_VALUE,      // two items of the photograph's own record
        SAME_NAME,      // the photograph's item equals the boring record's, byte for byte
        SAME_NUMBER,    // the photograph's item reads as the boring record's number
    };
    struct Pair {
        const char* checkItem;
        const char* comparedItem;
        unsigned int ruleValue;
        Kind kind;
        const char* message;
        const char* evaluation;
    };
    typedef std::vector<Pair> Table;
    typedef std::function<bool(const std::string&, const std::string&, const std::string&)> Compare;

    static const unsigned int kNoRule = 0xFFFFFFFFu;

    // The first pair whose names equal the two (same length, letter case aside); null for none.
    static const Pair* find(const Table& table, const std::string& checkItem, const std::string& comparedItem);
    // Its rule value; kNoRule for none.
    static unsigned int ruleValue(const Table& table, const std::string& checkItem, const std::string& comparedItem);

    // The photograph's check item against the compared item of the first related object of kind
    // `ruleValue` by `compare`: true without such an object, false without the photograph's
    // relation role or either record.
    static bool relatedValueHolds(IRoroz* photo, const std::string& checkItem, const std::string& comparedItem,
                                  const std::string& method, unsigned int ruleValue, const Compare& compare);
    // The photograph's item against the same item of its boring record, as texts or as numbers:
    // true without a related boring record, false without the relation role or either record.
    static bool sameAsBoring(IRoroz* photo, const char* item, bool asNumber);
    // The report of a failed row.
    static void report(CheckErrReporter* reporter, IRoroz* photo, const Pair& pair, const std::string& checkItem,
                       const std::string& value);

    // Every parameter row of the checker on the photograph, through the checker's own operations
    // (isRuleCheck, ruleCheck, checkBoringName, chekuBoringConsecutiveNumbers, check_CompareData).
    template <class Checker>
    static bool run(const Checker& checker, IRoroz* photo, const Table& table) {
        for (CheckerItems* row : moldo::rowsOf(checker.m_pParam)) {
            checker.m_pCheckerItems = row;
            const std::string checkItem = row->getValue("チェック対象項目名");
            const std::string comparedItem = row->getValue("比較対象項目名");
            const std::string method = row->getValue("比較方法");
            if (!checker.isCheckTarget(moldo::rorozIDOf(photo), moldo::targetsOf(*row))) continue;
            RorozXmlData* data = getRole<RorozXmlData>(photo, ROLE_XMLDATA);
            if (data == nullptr) return false;
            const std::string value = data->getData(checkItem);
            const unsigned int rule = checker.isRuleCheck(checkItem, comparedItem);
            const Pair* pair = find(table, checkItem, comparedItem);
            if (rule == kNoRule || pair == nullptr) continue;
            bool holds = true;
            switch (pair->kind) {
                case RELATED_VALUE: holds = checker.ruleCheck(photo, checkItem, comparedItem, method, rule); break;
                case OWN_VALUE: holds = checker.check_CompareData(value, data->getData(comparedItem), method); break;
                case SAME_NAME: holds = checker.checkBoringName(photo); break;
                case SAME_NUMBER: holds = checker.chekuBoringConsecutiveNumbers(photo); break;
            }
            if (!holds) report(checker.m_pReporter, photo, *pair, checkItem, value);
        }
        return true;
    }
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
