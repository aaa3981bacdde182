#include "CheckRows.h"

#include <garnox/CheckerItem.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>

#include <win32/text.h>

namespace moldo_test {

CheckerParam* makeParam(const std::vector<Row>& rows) {
    auto* param = new CheckerParam;
    for (const Row& row : rows) {
        auto* items = new CheckerItems;
        for (const auto& pair : row) items->append(new CheckerItem(pair.first, pair.second));
        param->append(items);
    }
    return param;
}

void PrintTo(const Finding& finding, std::ostream* os) {
    *os << "{" << rz::toUtf8(finding.item) << ", " << rz::toUtf8(finding.content) << ", "
        << rz::toUtf8(finding.evaluation) << ", " << rz::toUtf8(finding.message) << "}";
}

}  // namespace moldo_test
