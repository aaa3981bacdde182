// The table of red items (and edit items): an equal item is kept once. It writes its items'
// records and nothing else; Load reads red item records from the current position of the file
// to "999" or the end.
#pragma once

#include <zamber/CZamberTable.h>

class CZamberTableRed : public CZamberTable {
public:
    CZamberTableRed();
    CZamberTableRed(const CZamberTableRed* src);
    CZamberTableRed(const CZamberTableRed& src);
    ~CZamberTableRed() override;
    CZamberTableRed& operator=(const CZamberTableRed& src);

    CZamberObject* Copy() const override;
    // False when a line was refused; every item completed by its "99" is kept.
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    // Only objects of the 0x4000000 family are searched and added.
    CZamberObject* Search(const CZamberObject* object) const override;
    CZamberObject* Add(const CZamberObject* object, CZamberDocument* document) override;
};
