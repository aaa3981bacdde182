// Role bit 0x100000: a newly registered drawing that replaces an earlier one. It points at the
// replaced object (not owned) and carries a one-byte number; neither is saved with the object.
#pragma once

#include <garnox/IRorozCoreRole.h>

#include <cstdint>

constexpr uint32_t ROLE_DM_CANCELDRAWINGFILE = 0x100000;

class DmRorozCancelDrawingFile : public IRorozCoreRole {
public:
    DmRorozCancelDrawingFile(ROROZ_TYPE type, IRoroz* core);
    explicit DmRorozCancelDrawingFile(ROROZ_TYPE type);
    DmRorozCancelDrawingFile(const DmRorozCancelDrawingFile& other);
    DmRorozCancelDrawingFile& operator=(const DmRorozCancelDrawingFile& other);
    ~DmRorozCancelDrawingFile() override;

    IRoroz* getMotoRoroz() const;
    void setMotoRoroz(IRoroz* object);
    char getNo() const;
    void setNo(char no);

private:
    IRoroz* m_motoRoroz;
    char m_no;
};
