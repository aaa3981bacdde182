// Role bit 256: marks a folder that the guideline prescribes by name. It has no state of its
// own; renaming it renames the whole object.
#pragma once

#include <garnox/IRorozCoreRole.h>

#include <string>

class RorozRegurationFolder : public IRorozCoreRole {
public:
    RorozRegurationFolder(ROROZ_TYPE type, IRoroz* core);
    explicit RorozRegurationFolder(ROROZ_TYPE type);
    RorozRegurationFolder(const RorozRegurationFolder& other);
    RorozRegurationFolder& operator=(const RorozRegurationFolder& other);
    ~RorozRegurationFolder() override;

    void setName(const std::string& name) override;
};
