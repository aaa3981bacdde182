// The table of a document's colours, read and written as the section "TABLE_COLOR".
// Records read start from the defaults (colour "  7 (白)", 255, 255, 255) and inherit
// the fields a record leaves out from the record before; equal records are added once.
#pragma once

#include <zamber/CZamberAttColor.h>
#include <zamber/CZamberTable.h>

class CZamberTableColor : public CZamberTable {
public:
    CZamberTableColor();
    CZamberTableColor(const CZamberTableColor* src);
    CZamberTableColor(const CZamberTableColor& src);
    ~CZamberTableColor() override;
    CZamberTableColor& operator=(const CZamberTableColor& src);

    CZamberObject* Copy() const override;
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    // Only colours are searched and added.
    CZamberObject* Search(const CZamberObject* object) const override;
    CZamberObject* Add(const CZamberObject* object, CZamberDocument* document) override;
};
