// Role bit 32768: marks a folder that the guideline names by a pattern. It has no state of
// its own.
#pragma once

#include <garnox/IRorozCoreRole.h>

class RorozDynamicRegulationFolder : public IRorozCoreRole {
public:
    RorozDynamicRegulationFolder(ROROZ_TYPE type, IRoroz* core);
    explicit RorozDynamicRegulationFolder(ROROZ_TYPE type);
    RorozDynamicRegulationFolder(const RorozDynamicRegulationFolder& other);
    RorozDynamicRegulationFolder& operator=(const RorozDynamicRegulationFolder& other);
    ~RorozDynamicRegulationFolder() override;
};
