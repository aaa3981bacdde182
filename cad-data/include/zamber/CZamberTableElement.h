// The owning, ordered table of drawing elements: the document's "TABLE_ELEMENT" section, the
// sub-tables of every hatch and the element lists of results. Every element added is kept (no
// search for an equal one), numbered count + 1 and bound to the document given.
#pragma once

#include <zamber/CZamberTable.h>

class CZamberTableElement : public CZamberTable {
public:
    CZamberTableElement();
    CZamberTableElement(const CZamberTableElement* src);
    CZamberTableElement(const CZamberTableElement& src);
    ~CZamberTableElement() override;
    CZamberTableElement& operator=(const CZamberTableElement& src);

    CZamberObject* Copy() const override;
    // Reads element records from the current position to the section's "999" (or the end of
    // the file) and always answers true. Records of an unknown kind are dropped with their lines.
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    // Only elements are searched and added.
    CZamberObject* Search(const CZamberObject* object) const override;
    CZamberObject* Add(const CZamberObject* object, CZamberDocument* document) override;
};
