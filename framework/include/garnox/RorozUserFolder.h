// Role bit 1024: a folder the user added to a delivery, with a flag telling whether images
// are made for its files (set at creation; not saved, so a folder read back has it set).
#pragma once

#include <garnox/IRorozCoreRole.h>

#include <string>

class RorozUserFolder : public IRorozCoreRole {
public:
    RorozUserFolder(ROROZ_TYPE type, IRoroz* core);
    explicit RorozUserFolder(ROROZ_TYPE type);
    RorozUserFolder(const RorozUserFolder& other);
    RorozUserFolder& operator=(const RorozUserFolder& other);
    ~RorozUserFolder() override;

    // Renames the whole object.
    virtual void setFolderName(const std::string& name);

    bool isCreateImage() const;
    // Stores the flag and answers it.
    bool setCreate(bool value);

private:
    bool m_createImage;
};
