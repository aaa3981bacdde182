// The table of a document's line widths, read and written as the section "TABLE_LINEWIDTH".
// Records read start from the defaults (line width 0.13) and inherit
// the fields a record leaves out from the record before; equal records are added once.
#pragma once

#include <zamber/CZamberAttLineWidth.h>
#include <zamber/CZamberTable.h>

class CZamberTableLineWidth : public CZamberTable {
public:
    CZamberTableLineWidth();
    CZamberTableLineWidth(const CZamberTableLineWidth* src);
    CZamberTableLineWidth(const CZamberTableLineWidth& src);
    ~CZamberTableLineWidth() override;
    CZamberTableLineWidth& operator=(const CZamberTableLineWidth& src);

    CZamberObject* Copy() const override;
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    // Only line widths are searched and added.
    CZamberObject* Search(const CZamberObject* object) const override;
    CZamberObject* Add(const CZamberObject* object, CZamberDocument* document) override;
};
