// The edit of short-vector elements: whether they are deleted ("31"). Any two compare equal, so
// a table keeps one (kept in "TABLE_SXFSHORTVECTOR").
#pragma once

#include <zamber/CZamberEditItem.h>

class CZamberEditItemSxfShortVector : public CZamberEditItem {
public:
    CZamberEditItemSxfShortVector();
    CZamberEditItemSxfShortVector(const CZamberEditItemSxfShortVector* src);
    CZamberEditItemSxfShortVector(const CZamberEditItemSxfShortVector& src);
    ~CZamberEditItemSxfShortVector() override;
    CZamberEditItemSxfShortVector& operator=(const CZamberEditItemSxfShortVector& src);

    CZamberObject* Copy() const override;
    // Clears nothing.
    void Free() override;
    bool Save(CStdioFile* file) const override;
    using CZamberEditItem::Load;
    // "31": on only for "1".
    bool Load(CString* items, int count) override;

    bool GetElemDelSw() const { return m_elemDelSw; }
    void SetElemDelSw(bool on) { m_elemDelSw = on; }

private:
    bool m_elemDelSw = false;
};
