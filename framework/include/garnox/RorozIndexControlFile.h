// Role bit 8192: marks the index management file of a delivery. It has no state of its own.
#pragma once

#include <garnox/IRorozCoreRole.h>

class RorozIndexControlFile : public IRorozCoreRole {
public:
    RorozIndexControlFile(ROROZ_TYPE type, IRoroz* core);
    explicit RorozIndexControlFile(ROROZ_TYPE type);
    RorozIndexControlFile(const RorozIndexControlFile& other);
    RorozIndexControlFile& operator=(const RorozIndexControlFile& other);
    ~RorozIndexControlFile() override;
};
