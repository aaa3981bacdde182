// The edit of the drawing frame: the layer item's fields, then the layer ("61"), proper ("62")
// and margin ("63") switches, the margin ("71") and the switches LT, LW, CO and YO ("81" to
// "84"). Compared by before and after only (kept in "TABLE_FRAME").
#pragma once

#include <zamber/CZamberEditItemLayer.h>

class CZamberEditItemFrame : public CZamberEditItemLayer {
public:
    CZamberEditItemFrame();
    CZamberEditItemFrame(const CZamberEditItemFrame* src);
    CZamberEditItemFrame(const CZamberEditItemFrame& src);
    ~CZamberEditItemFrame() override;
    CZamberEditItemFrame& operator=(const CZamberEditItemFrame& src);

    CZamberObject* Copy() const override;
    bool Save(CStdioFile* file) const override;
    using CZamberEditItemLayer::Load;
    // The layer item's codes, "61" to "63", "71" and "81" to "84"; a switch is on only for "1".
    bool Load(CString* items, int count) override;

    // The after texts and attributes; before stays.
    void SetLayer(const CString& after, const CString& afterComment, const CZamberAttColor* color,
                  const CZamberAttLineType* lineType, const CZamberAttLineWidth* lineWidth);
    bool GetLayerSw() const { return m_layerSw; }
    void SetLayerSw(bool on) { m_layerSw = on; }
    bool GetProperSw() const { return m_properSw; }
    void SetProperSw(bool on) { m_properSw = on; }
    bool GetMarginSw() const { return m_marginSw; }
    void SetMarginSw(bool on) { m_marginSw = on; }
    uint32_t GetMargin() const { return m_margin; }
    void SetMargin(uint32_t margin) { m_margin = margin; }
    bool GetLT() const { return m_lt; }
    void SetLT(bool on) { m_lt = on; }
    bool GetLW() const { return m_lw; }
    void SetLW(bool on) { m_lw = on; }
    bool GetCO() const { return m_co; }
    void SetCO(bool on) { m_co = on; }
    bool GetYO() const { return m_yo; }
    void SetYO(bool on) { m_yo = on; }

private:
    bool m_layerSw = false;
    bool m_properSw = false;
    bool m_marginSw = false;
    uint32_t m_margin = 0;
    bool m_lt = false;
    bool m_lw = false;
    bool m_co = false;
    bool m_yo = false;
};
