// The table of a document's line types, read and written as the section "TABLE_LINETYPE".
// Records read start from the defaults (line type "実線") and inherit
// the fields a record leaves out from the record before; equal records are added once.
#pragma once

#include <zamber/CZamberAttLineType.h>
#include <zamber/CZamberTable.h>

class CZamberTableLineType : public CZamberTable {
public:
    CZamberTableLineType();
    CZamberTableLineType(const CZamberTableLineType* src);
    CZamberTableLineType(const CZamberTableLineType& src);
    ~CZamberTableLineType() override;
    CZamberTableLineType& operator=(const CZamberTableLineType& src);

    CZamberObject* Copy() const override;
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    // Only line types are searched and added.
    CZamberObject* Search(const CZamberObject* object) const override;
    CZamberObject* Add(const CZamberObject* object, CZamberDocument* document) override;
};
