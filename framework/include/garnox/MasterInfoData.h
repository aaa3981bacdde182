// A master file of a guideline key or a guideline's common master file: master id, path relative to
// the master folder and the rule it belongs to (0: every rule).
// A plain value: copies are deep.
#pragma once

#include <garnox/IdData.h>

class MasterInfoData : public IdData {
public:
    MasterInfoData();
    MasterInfoData(unsigned int id, const std::string& file, unsigned int ruleId);
    MasterInfoData(const MasterInfoData& other);
    MasterInfoData& operator=(const MasterInfoData& other);
    ~MasterInfoData() override;

    unsigned int m_ruleId;
};
