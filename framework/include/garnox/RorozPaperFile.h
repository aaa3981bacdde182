// Role bit 131072: marks a paper file; it has no state of its own.
#pragma once

#include <garnox/IRorozCoreRole.h>

class RorozPaperFile : public IRorozCoreRole {
public:
    RorozPaperFile(ROROZ_TYPE type, IRoroz* core);
    explicit RorozPaperFile(ROROZ_TYPE type);
    RorozPaperFile(const RorozPaperFile& other);
    RorozPaperFile& operator=(const RorozPaperFile& other);
    ~RorozPaperFile() override;
};
