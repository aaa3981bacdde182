// The check master (master 103): for every check ID the parameters of that check, one
// CheckerItems per "checkitem" of its "checkdata" record. Read-only. The parameters are read
// once by initData and owned by the operator; callers get their own deep copies.
#pragma once

#include <brume/IMasterOperator.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CheckerParam;
class IMaster;

class DataCheckMasterOperator : public IMasterOperator {
public:
    // BrumeException for a missing or unloaded master, or one that is not master 103.
    explicit DataCheckMasterOperator(IMaster* master);
    DataCheckMasterOperator(const DataCheckMasterOperator&) = delete;
    DataCheckMasterOperator& operator=(const DataCheckMasterOperator&) = delete;
    ~DataCheckMasterOperator() override;

    // Reads every "checkdata" element, the first one included, keyed by its "CheckID" (leading
    // digits; none give 0). Of two records with one ID the first stays. False when the master
    // has no check record or reading fails; what was read before a failure stays. Never throws.
    bool initData() override;
    // Appends deep copies of the check's groups to `param` (not cleared); false, with `param`
    // untouched, for an ID without a record or a null `param`.
    virtual bool getCheckParam(CheckerParam* param, uint32_t checkID);
    // Appends every check ID in ascending order (the vector is not cleared).
    void getCheckIDList(std::vector<uint32_t>* ids) const;

private:
    std::map<uint32_t, std::unique_ptr<CheckerParam>> m_params;
};
