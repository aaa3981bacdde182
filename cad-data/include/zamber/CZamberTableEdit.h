// The edit items of one section of the edit action file. Each record read becomes an item of the
// class its kind line names; an item equal to one held is dropped whole (the first wins). The
// table writes its items' records; the caller writes the section's opening and closing lines.
#pragma once

#include <zamber/CZamberTable.h>

class CZamberTableEdit : public CZamberTable {
public:
    CZamberTableEdit();
    CZamberTableEdit(const CZamberTableEdit* src);
    CZamberTableEdit(const CZamberTableEdit& src);
    ~CZamberTableEdit() override;
    CZamberTableEdit& operator=(const CZamberTableEdit& src);

    CZamberObject* Copy() const override;
    // Reads records to the section's "999" (or the end of the file), adding to the items held.
    // A record without a kind line continues with the item of the record before. False when a
    // line is refused, and when a kind line names no edit item (that record is passed over).
    bool Load(CStdioFile* file) override;
    // Each item's record, in order.
    bool Save(CStdioFile* file) const override;
    // Only edit items are searched and added.
    CZamberObject* Search(const CZamberObject* object) const override;
    CZamberObject* Add(const CZamberObject* object, CZamberDocument* document) override;
};
