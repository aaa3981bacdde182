#include <garnox/RelateMasterOperator.h>

#include "MasterRecords.h"

#include <algorithm>
#include <list>

namespace {

bool contains(const std::vector<unsigned int>& ids, unsigned int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

RelateMasterOperator::RelateMasterOperator(IMaster* master) : StructMasterOperator(master, false) {}

RelateMasterOperator::~RelateMasterOperator() = default;

unsigned int RelateMasterOperator::getRelateList(unsigned int rorozID, RELATE_TYPE type,
                                                 std::vector<unsigned int>& ids) {
    ids.clear();
    if (type == RELATE_OWNER) {
        MasterData record = getRorozType(rorozID);
        if (record.isNull()) return 0;
        for (const MasterItem& related : garnox::paramValues(record, DRT_RELATEID)) {
            if (related.toUInt() != 0) ids.push_back(related.toUInt());
        }
    } else if (type == RELATE_SUB) {
        garnox::walkRecords(*this, [&](const MasterData& record) {
            const unsigned int owner = garnox::paramNumber(record, DRT_DENNOID);
            if (owner == rorozID) return true;
            const std::list<MasterItem> related = garnox::paramValues(record, DRT_RELATEID);
            if (std::any_of(related.begin(), related.end(), [&](const MasterItem& r) { return r.toUInt() == rorozID; })) {
                ids.push_back(owner);
            }
            return true;
        });
    }
    return static_cast<unsigned int>(ids.size());
}

RelateMasterOperator::RELATE_TYPE RelateMasterOperator::isOwner(unsigned int rorozID) {
    if (getRorozType(rorozID).isNull()) return RELATE_NONE;
    std::vector<unsigned int> ids;
    if (getRelateList(rorozID, RELATE_OWNER, ids) > 0) return RELATE_OWNER;
    if (getRelateList(rorozID, RELATE_SUB, ids) > 0) return RELATE_SUB;
    return RELATE_NONE;
}

RelateMasterOperator::RELATE_TYPE RelateMasterOperator::isOwnerOrSub(unsigned int rorozID, unsigned int other) {
    if (getRorozType(rorozID).isNull()) return RELATE_NONE;
    std::vector<unsigned int> ids;
    getRelateList(rorozID, RELATE_SUB, ids);
    if (contains(ids, other)) return RELATE_OWNER;
    getRelateList(rorozID, RELATE_OWNER, ids);
    if (contains(ids, other)) return RELATE_SUB;
    return RELATE_NONE;
}

unsigned int RelateMasterOperator::getRelateMax(unsigned int rorozID, unsigned int related) {
    MasterData record = getRorozType(rorozID);
    if (record.isNull()) return 0;
    const std::list<MasterItem> values = garnox::paramValues(record, DRT_RELATEID);
    std::list<MasterItem> maxima;
    record.getParamAttribute(DRT_RELATEID, DRT_ATTR_RELATEMAX, maxima);
    auto max = maxima.begin();
    for (auto value = values.begin(); value != values.end(); ++value) {
        const bool hasMax = max != maxima.end();
        if (value->toUInt() == related) return hasMax ? max->toUInt() : 0;
        if (hasMax) ++max;
    }
    return 0;
}
