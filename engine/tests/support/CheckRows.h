// Check parameters written as rows and the findings of a check in a comparable form, for the tests
// of the engine's checkers and of the rule packs' checkers.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

class CheckerParam;

namespace moldo_test {

// One parameter row: (element name, value) pairs in order.
typedef std::vector<std::pair<std::string, std::string>> Row;
CheckerParam* makeParam(const std::vector<Row>& rows);

// A finding as the tests compare it: the item name, the element content, the evaluation and the
// message text of the check report record.
struct Finding {
    std::string item;
    std::string content;
    std::string evaluation;
    std::string message;
    bool operator==(const Finding& other) const {
        return item == other.item && content == other.content && evaluation == other.evaluation &&
               message == other.message;
    }
};
void PrintTo(const Finding& finding, std::ostream* os);

}  // namespace moldo_test
