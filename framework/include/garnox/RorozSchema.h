// Role bit 8: marks a schema object. It has no state of its own.
#pragma once

#include <garnox/IRorozCoreRole.h>

class RorozSchema : public IRorozCoreRole {
public:
    RorozSchema(ROROZ_TYPE type, IRoroz* core);
    explicit RorozSchema(ROROZ_TYPE type);
    RorozSchema(const RorozSchema& other);
    RorozSchema& operator=(const RorozSchema& other);
    ~RorozSchema() override;
};
