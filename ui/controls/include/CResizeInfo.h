// One group of resized controls: the records by the caller's control index (holes are null) and
// the group's divisors, which split the growth of the parent into that many equal steps.
#pragma once

#include "CResizeControlInfo.h"

class CResizeInfo : public CObject {
    DECLARE_DYNAMIC(CResizeInfo)
public:
    CResizeInfo();
    // Deletes its records.
    ~CResizeInfo() override;

    // Records the window's current rectangle in its parent's client coordinates; a control
    // registered again under the same index replaces the record.
    void addControl(int index, HWND hWnd, uint32_t flags);
    void getDivisors(int& horizontal, int& vertical) const;
    void setDivisors(int horizontal, int vertical);

    INT_PTR GetSize() const { return m_controls.GetSize(); }
    // Null for a hole.
    CResizeControlInfo* GetAt(INT_PTR index) const { return m_controls.GetAt(index); }

private:
    CTypedPtrArray<CObArray, CResizeControlInfo*> m_controls;
    int32_t m_nDivX = 1;
    int32_t m_nDivY = 1;
};
