// Role bit 128: a folder of a delivery. Its path inside the delivery is built from the tree:
// the path of the nearest parent folder, "/" and its own name.
#pragma once

#include <garnox/IRorozCoreRole.h>

#include <string>

class RorozFolder : public IRorozCoreRole {
public:
    RorozFolder(ROROZ_TYPE type, IRoroz* core);
    explicit RorozFolder(ROROZ_TYPE type);
    RorozFolder(const RorozFolder& other);
    RorozFolder& operator=(const RorozFolder& other);
    ~RorozFolder() override;

    // Empty when the object has no tree node or its node has no parent; "/<name>" below a
    // parent that is no folder.
    virtual std::string getPath();
};
