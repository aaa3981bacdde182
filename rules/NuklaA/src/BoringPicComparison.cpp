#include <nuklaa/BoringPicComparison.h>
#include <nuklaa/BoringPicRecords.h>

#include <rulepack/NumberText.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozRelate.h>

#include <win32/mbstring.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

namespace {
const unsigned int kBoringRecord = 5005;
}  // namespace

RelatedRecord relatedRecordOf(IRoroz* photo, unsigned int kind) {
    RelatedRecord related;
    RorozRelate* relation = getRole<RorozRelate>(photo, ROLE_RELATE);
    if (relation == nullptr) return related;
    related.hasRelation = true;
    for (IRoroz* object : relation->getRelateList()) {
        if (moldo::rorozIDOf(object) != kind) continue;
        related.object = object;
        related.data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
        break;
    }
    return related;
}

RorozXmlData* relatedBoringRecord(IRoroz* photo) { return relatedRecordOf(photo, kBoringRecord).data; }

const BoringPicComparison::Pair* BoringPicComparison::find(const Table& table, const std::string& checkItem,
                                                           const std::string& comparedItem) {
    for (const Pair& pair : table) {
        if (rz::mbEqualsNoCase(pair.checkItem, checkItem) && rz::mbEqualsNoCase(pair.comparedItem, comparedItem)) {
            return &pair;
        }
    }
    return nullptr;
}

unsigned int BoringPicComparison::ruleValue(const Table& table, const std::string& checkItem,
                                            const std::string& comparedItem) {
    const Pair* pair = find(table, checkItem, comparedItem);
    return pair == nullptr ? kNoRule : pair->ruleValue;
}

bool BoringPicComparison::relatedValueHolds(IRoroz* photo, const std::string& checkItem,
                                            const std::string& comparedItem, const std::string& method,
                                            unsigned int ruleValue, const Compare& compare) {
    RorozXmlData* own = getRole<RorozXmlData>(photo, ROLE_XMLDATA);
    if (own == nullptr) return false;
    const RelatedRecord related = relatedRecordOf(photo, ruleValue);
    if (!related.hasRelation) return false;
    if (related.object == nullptr) return true;
    if (related.data == nullptr) return false;
    std::string compared = related.data->getData(comparedItem);
    // "10.0/12.30": the value after the first "/" is the one compared
    const size_t slash = rz::mbFind(compared, '/');
    if (slash != std::string::npos) compared = compared.substr(slash + 1);
    return compare(own->getData(checkItem), compared, method);
}

bool BoringPicComparison::sameAsBoring(IRoroz* photo, const char* item, bool asNumber) {
    RorozXmlData* own = getRole<RorozXmlData>(photo, ROLE_XMLDATA);
    if (own == nullptr) return false;
    const RelatedRecord related = relatedRecordOf(photo, kBoringRecord);
    if (!related.hasRelation) return false;
    if (related.object == nullptr) return true;
    if (related.data == nullptr) return false;
    const std::string mine = own->getData(item);
    const std::string boring = related.data->getData(item);
    return asNumber ? rz::pack::leadingInt(mine) == rz::pack::leadingInt(boring) : mine == boring;
}

void BoringPicComparison::report(CheckErrReporter* reporter, IRoroz* photo, const Pair& pair,
                                 const std::string& checkItem, const std::string& value) {
    std::string message;
    if (reporter == nullptr || !moldo::composeMessage(CheckErrMsgOperator::CDM_COMPARE, pair.message, {}, message)) {
        return;
    }
    reporter->createReport_XMLContents(photo, pair.evaluation, checkItem, value, message);
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
