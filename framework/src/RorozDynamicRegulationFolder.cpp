#include <garnox/RorozDynamicRegulationFolder.h>

RorozDynamicRegulationFolder::RorozDynamicRegulationFolder(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core) {}

RorozDynamicRegulationFolder::RorozDynamicRegulationFolder(ROROZ_TYPE type) : IRorozCoreRole(type) {}

RorozDynamicRegulationFolder::RorozDynamicRegulationFolder(const RorozDynamicRegulationFolder& other) = default;

RorozDynamicRegulationFolder& RorozDynamicRegulationFolder::operator=(const RorozDynamicRegulationFolder& other) = default;

RorozDynamicRegulationFolder::~RorozDynamicRegulationFolder() = default;
