// An ordinary figure of a drawing: the base record alone. Its record reader accepts every line
// and stores nothing.
#pragma once

#include <zamber/CZamberElement.h>

class CZamberElementNormal : public CZamberElement {
public:
    CZamberElementNormal();
    CZamberElementNormal(const CZamberElementNormal* src);
    CZamberElementNormal(const CZamberElementNormal& src);
    ~CZamberElementNormal() override;
    CZamberElementNormal& operator=(const CZamberElementNormal& src);

    CZamberObject* Copy() const override;
    bool Save(CStdioFile* file) const override;
    using CZamberElement::Load;
    bool Load(CString* items, int count) override;
};
