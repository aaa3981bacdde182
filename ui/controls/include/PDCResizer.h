// The resize engine of a window's children: groups of registered controls, each control moved or
// stretched by a share of the growth of the parent's client area since the first registration.
// Positions always come from the recorded rectangles, so laying out again is idempotent.
#pragma once

#include "CResizeInfo.h"

class PDCResizer : public CObject {
    DECLARE_DYNAMIC(PDCResizer)
public:
    PDCResizer();
    // Deletes its groups.
    ~PDCResizer() override;

    // Registers the window as control `index` of group `group` (both from 0; the arrays grow).
    // Nothing happens for flags 0. The first registration takes the parent's client size as the
    // reference; every call sets the group's divisors.
    void addControl(int group, int index, HWND hWnd, uint32_t flags, int horizontalDivisor, int verticalDivisor);
    // Moves the registered controls for the parent's present client size (nothing while the
    // parent is minimised or before a control was registered).
    void layoutControls(CWnd* parent);
    // Forgets every group and the reference size.
    void resetControls();
    int getGroupCount() const;

private:
    CTypedPtrArray<CObArray, CResizeInfo*> m_groups;
    int32_t m_nRefWidth = 0;
    int32_t m_nRefHeight = 0;
};
