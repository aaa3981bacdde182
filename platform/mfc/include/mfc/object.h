// CObject: the common base of MFC objects: a virtual destructor, run-time class information
// (IsKindOf) and no copying (as in MFC).
#pragma once

#include <mfc/runtime.h>

class CObject {
public:
    static const CRuntimeClass classCObject;
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();

    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

protected:
    CObject() = default;
};
