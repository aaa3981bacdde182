#include <garnox/ExtMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <brume/BrumeException.h>

#include "MasterRecords.h"

#include <algorithm>

const char* const ExtMasterOperator::EXT_ID = "rorozID";
const char* const ExtMasterOperator::EXT_DATA = "ext";
const char* const ExtMasterOperator::EXT_NOTE = "note";

namespace {
// Narrows a record to one condition value.
const char* const kCondition1 = "条件1";
}  // namespace

ExtMasterOperator::ExtMasterOperator(IMaster* master, bool editable) : IMasterOperator(master, MASTER_EXT, editable) {
    setTargetName("object");
}

ExtMasterOperator::~ExtMasterOperator() = default;

MasterData ExtMasterOperator::findKind(unsigned int rorozID) {
    return garnox::firstRecord(*this,
                               [&](const MasterData& record) { return garnox::paramNumber(record, EXT_ID) == rorozID; });
}

void ExtMasterOperator::requireEditable() const {
    if (!isEditable()) throw BrumeException();
}

unsigned int ExtMasterOperator::getRorozIDList(std::list<MasterItem>& ids) {
    garnox::walkRecords(*this, [&](const MasterData& record) {
        ids.push_back(record.getParam(EXT_ID));
        return true;
    });
    return static_cast<unsigned int>(ids.size());
}

bool ExtMasterOperator::isExistExt(unsigned int rorozID) {
    MasterData record = findKind(rorozID);
    return !record.isNull() && !garnox::paramValues(record, EXT_DATA).empty();
}

unsigned int ExtMasterOperator::getExtList(unsigned int rorozID, std::list<MasterItem>& exts) {
    MasterData record = findKind(rorozID);
    if (!record.isNull()) record.getParam(EXT_DATA, exts);
    return static_cast<unsigned int>(exts.size());
}

unsigned int ExtMasterOperator::getConditionExtList(unsigned int rorozID, std::list<MasterItem>& exts,
                                                    const std::list<std::pair<std::string, std::string>>& conditions) {
    MasterData record = garnox::firstRecord(*this, [&](const MasterData& candidate) {
        if (garnox::paramNumber(candidate, EXT_ID) != rorozID) return false;
        const std::string condition = garnox::paramText(candidate, kCondition1);
        return std::all_of(conditions.begin(), conditions.end(), [&](const std::pair<std::string, std::string>& c) {
            return c.first != kCondition1 || c.second == condition;
        });
    });
    if (record.isNull()) return 0;
    record.getParam(EXT_DATA, exts);
    return static_cast<unsigned int>(exts.size());
}

bool ExtMasterOperator::appendExt(unsigned int rorozID, const std::string& ext, const std::string& note) {
    requireEditable();
    MasterData record = findKind(rorozID);
    if (record.isNull()) return false;
    record.setParam(EXT_DATA, ext, EXT_NOTE, note);
    return true;
}

bool ExtMasterOperator::removeExt(unsigned int rorozID, const std::string& ext) {
    requireEditable();
    MasterData record = findKind(rorozID);
    if (record.isNull()) return false;
    return record.removeParam(EXT_DATA, ext);
}

bool ExtMasterOperator::existExt(unsigned int rorozID, const std::string& ext) {
    MasterData record = findKind(rorozID);
    if (record.isNull()) return false;
    const std::list<MasterItem> exts = garnox::paramValues(record, EXT_DATA);
    if (exts.empty()) return true;
    return std::any_of(exts.begin(), exts.end(),
                       [&](const MasterItem& listed) { return garnox::matches(listed.toString(), ext); });
}
