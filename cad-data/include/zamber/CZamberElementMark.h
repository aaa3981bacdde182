// A mark of a drawing: the base record alone. Its record reader accepts every line and stores
// nothing.
#pragma once

#include <zamber/CZamberElement.h>

class CZamberElementMark : public CZamberElement {
public:
    CZamberElementMark();
    CZamberElementMark(const CZamberElementMark* src);
    CZamberElementMark(const CZamberElementMark& src);
    ~CZamberElementMark() override;
    CZamberElementMark& operator=(const CZamberElementMark& src);

    CZamberObject* Copy() const override;
    bool Save(CStdioFile* file) const override;
    using CZamberElement::Load;
    bool Load(CString* items, int count) override;
};
