// The drawing's frame: a name (not written), the draw switch ("32") and the margins left, top,
// right and bottom in millimetres ("33" to "36", 20 each by default).
#pragma once

#include <zamber/CZamberElement.h>

class CZamberElementFrame : public CZamberElement {
public:
    CZamberElementFrame();
    CZamberElementFrame(const CZamberElementFrame* src);
    CZamberElementFrame(const CZamberElementFrame& src);
    ~CZamberElementFrame() override;
    CZamberElementFrame& operator=(const CZamberElementFrame& src);

    CZamberObject* Copy() const override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    using CZamberElement::Load;
    // Codes 31 (ignored) to 36; the draw switch is off only for "0".
    bool Load(CString* items, int count) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    bool GetDrawSw() const { return m_drawSw; }
    void SetDrawSw(bool draw) { m_drawSw = draw; }
    void SetMargin(uint32_t left, uint32_t top, uint32_t right, uint32_t bottom);
    void GetMargin(uint32_t& left, uint32_t& top, uint32_t& right, uint32_t& bottom) const;

private:
    CString m_name;
    bool m_drawSw;
    uint32_t m_margin[4];  // left, top, right, bottom
};
