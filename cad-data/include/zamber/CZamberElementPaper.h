// The drawing's paper: a name (not written), the draw switch ("32"), and its width and height
// in millimetres ("33", "34"; 841 by 594, an A1 sheet lying wide, by default). Papers compare by
// size: this paper's long side against the other's width and its short side against the other's
// height, a side of up to 150 mm exactly, up to 600 mm within the PS1 limit and above within
// PS2; unless this paper compares size only, base and draw switch must be equal first.
#pragma once

#include <zamber/CZamberElement.h>

class CZamberElementPaper : public CZamberElement {
public:
    CZamberElementPaper();
    CZamberElementPaper(const CZamberElementPaper* src);
    CZamberElementPaper(const CZamberElementPaper& src);
    ~CZamberElementPaper() override;
    CZamberElementPaper& operator=(const CZamberElementPaper& src);

    CZamberObject* Copy() const override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    using CZamberElement::Load;
    // Codes 31 (ignored) to 34; the draw switch is off only for "0".
    bool Load(CString* items, int count) override;

    bool GetSizeChekOnly() const { return m_sizeCheckOnly; }
    void SetSizeChekOnly(bool only) { m_sizeCheckOnly = only; }
    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    bool GetDrawSw() const { return m_drawSw; }
    void SetDrawSw(bool draw) { m_drawSw = draw; }
    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }
    void SetSize(uint32_t width, uint32_t height);
    void GetSize(uint32_t& width, uint32_t& height) const;

private:
    bool m_sizeCheckOnly;
    CString m_name;
    bool m_drawSw;
    uint32_t m_width;
    uint32_t m_height;
};
