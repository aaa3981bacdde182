// The table of a document's fonts, read and written as the section "TABLE_FONT".
// Records read start from the defaults (font "ＭＳ ゴシック") and inherit
// the fields a record leaves out from the record before; equal records are added once.
// A record line with a code other than 10, 11 or 12 stops the section and fails the load.
#pragma once

#include <zamber/CZamberAttFont.h>
#include <zamber/CZamberTable.h>

class CZamberTableFont : public CZamberTable {
public:
    CZamberTableFont();
    CZamberTableFont(const CZamberTableFont* src);
    CZamberTableFont(const CZamberTableFont& src);
    ~CZamberTableFont() override;
    CZamberTableFont& operator=(const CZamberTableFont& src);

    CZamberObject* Copy() const override;
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    // Only fonts are searched and added.
    CZamberObject* Search(const CZamberObject* object) const override;
    CZamberObject* Add(const CZamberObject* object, CZamberDocument* document) override;
};
