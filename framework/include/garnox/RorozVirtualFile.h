// Role bit 2: a virtual file, an entry with no path of its own.
#pragma once

#include <garnox/IRorozCoreRole.h>

#include <string>

class RorozVirtualFile : public IRorozCoreRole {
public:
    RorozVirtualFile(ROROZ_TYPE type, IRoroz* core);
    explicit RorozVirtualFile(ROROZ_TYPE type);
    RorozVirtualFile(const RorozVirtualFile& other);
    RorozVirtualFile& operator=(const RorozVirtualFile& other);
    ~RorozVirtualFile() override;

    // Names the whole object.
    virtual void setVirtualName(const std::string& name);
};
