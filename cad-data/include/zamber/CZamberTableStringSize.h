// The table of a document's string sizes, read and written as the section "TABLE_STRINGSIZE".
// Records read start from the defaults (string size 2.5) and inherit
// the fields a record leaves out from the record before; equal records are added once.
#pragma once

#include <zamber/CZamberAttStringSize.h>
#include <zamber/CZamberTable.h>

class CZamberTableStringSize : public CZamberTable {
public:
    CZamberTableStringSize();
    CZamberTableStringSize(const CZamberTableStringSize* src);
    CZamberTableStringSize(const CZamberTableStringSize& src);
    ~CZamberTableStringSize() override;
    CZamberTableStringSize& operator=(const CZamberTableStringSize& src);

    CZamberObject* Copy() const override;
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    // Only string sizes are searched and added.
    CZamberObject* Search(const CZamberObject* object) const override;
    CZamberObject* Add(const CZamberObject* object, CZamberDocument* document) override;
};
