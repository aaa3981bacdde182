// A grid of drawings with a check mark per row: a click or the release of Space toggles the
// current row between checked (1) and unchecked (2) in column 3 and in the row map (rows without
// an entry are left alone). While editing is not allowed, a move into column 0 is refused. Middle
// and right button presses are swallowed.
#pragma once

#include <grid/VSFlexGrid.h>

#include <map>

class CSelectDrawingGrid : public CVSFlexGrid, public COleEventSink {
    DECLARE_DYNAMIC(CSelectDrawingGrid)
public:
    CSelectDrawingGrid();
    ~CSelectDrawingGrid() override;

    // The row's check state (1 checked, 2 unchecked); 0 for a row without one.
    void setRowCheck(long row, long state);
    long getRowCheck(long row) const;
    void setEditEnable(bool enable) { m_editEnable = enable; }
    bool isEditEnable() const { return m_editEnable; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) override;

private:
    void toggleCurrentRow();

    std::map<long, long> m_checks;
    bool m_editEnable = false;
};
