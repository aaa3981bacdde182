// Role bit 16384: marks a user file; it has no state of its own.
#pragma once

#include <garnox/IRorozCoreRole.h>

class RorozUserFile : public IRorozCoreRole {
public:
    RorozUserFile(ROROZ_TYPE type, IRoroz* core);
    explicit RorozUserFile(ROROZ_TYPE type);
    RorozUserFile(const RorozUserFile& other);
    RorozUserFile& operator=(const RorozUserFile& other);
    ~RorozUserFile() override;
};
