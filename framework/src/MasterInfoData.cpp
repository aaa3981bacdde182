#include <garnox/MasterInfoData.h>

MasterInfoData::MasterInfoData() : m_ruleId(0) {}

MasterInfoData::MasterInfoData(unsigned int id, const std::string& file, unsigned int ruleId)
    : IdData(id, file), m_ruleId(ruleId) {}

MasterInfoData::MasterInfoData(const MasterInfoData& other) = default;

MasterInfoData& MasterInfoData::operator=(const MasterInfoData& other) = default;

MasterInfoData::~MasterInfoData() = default;
