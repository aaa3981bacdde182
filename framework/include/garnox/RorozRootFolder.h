// Role bit 512: marks the root folder of a medium. It has no state of its own.
#pragma once

#include <garnox/IRorozCoreRole.h>

class RorozRootFolder : public IRorozCoreRole {
public:
    RorozRootFolder(ROROZ_TYPE type, IRoroz* core);
    explicit RorozRootFolder(ROROZ_TYPE type);
    RorozRootFolder(const RorozRootFolder& other);
    RorozRootFolder& operator=(const RorozRootFolder& other);
    ~RorozRootFolder() override;
};
