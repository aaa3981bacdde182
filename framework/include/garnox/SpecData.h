// One spec-definition master of a guideline class: its id in the work definition, its full
// path, the ministry, its controls in record order and its common master files.
// A plain value: copies are deep.
#pragma once

#include <garnox/ControlData.h>
#include <garnox/MasterInfoData.h>

#include <string>
#include <vector>

class SpecData {
public:
    SpecData();
    SpecData(const SpecData& other);
    SpecData& operator=(const SpecData& other);
    virtual ~SpecData();

    unsigned int m_specId;
    std::string m_path;
    std::string m_ministry;
    std::vector<ControlData> m_controls;
    std::vector<MasterInfoData> m_commonMasterFiles;
};
