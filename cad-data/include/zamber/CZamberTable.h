// The owning, ordered list under every table of the library. An entry's id is its 1-based
// position when it was added; Add keeps a copy of its argument unless an equal entry is held
// already. The list deletes its entries when it is emptied (Free) or destroyed.
#pragma once

#include <zamber/CZamberObject.h>

#include <mfc/collections.h>

class CZamberAtt;

class CZamberTable : public CZamberObject, public CTypedPtrList<CPtrList, CZamberObject*> {
public:
    ~CZamberTable() override = 0;

    // Deletes every entry and empties the list.
    void Free() override;
    // Answers true without reading; the concrete tables read their sections.
    bool Load(CStdioFile* file) override;
    // Answers false without writing; the concrete tables write their sections.
    bool Save(CStdioFile* file) const override;
    using CZamberObject::operator==;
    using CZamberObject::operator!=;
    // Two tables always compare equal.
    bool operator==(const CZamberTable&) const { return true; }
    bool operator!=(const CZamberTable&) const { return false; }

    // The first entry equal to the object (by the entry's operator==), or none.
    virtual CZamberObject* Search(const CZamberObject* object) const;
    // The entry that stands for the object: an equal entry already held, or a copy of the object
    // numbered count + 1, attached to the document and appended. None for a missing object.
    virtual CZamberObject* Add(const CZamberObject* object, CZamberDocument* document);

    // The entry at the 1-based position, or none for 0 and positions past the end.
    CZamberObject* GetAtId(uint32_t id) const;

    // Copies kind and id, then replaces every entry by a copy of the source's entries (the
    // copies keep their ids and have no document).
    CZamberTable& operator=(const CZamberTable& src);

protected:
    CZamberTable();
    CZamberTable(const CZamberTable&) = delete;

    // Search and Add restricted to entries of one kind (0: any kind).
    CZamberObject* SearchOf(const CZamberObject* object, uint32_t entryKind) const;
    CZamberObject* AddOf(const CZamberObject* object, CZamberDocument* document, uint32_t entryKind);
    // Appends a copy numbered count + 1 and attached to the document, without searching.
    CZamberObject* Append(const CZamberObject* object, CZamberDocument* document);

    // "000" with the section name, every entry's record, "999" with the name.
    bool SaveSection(CStdioFile* file, const CString& name) const;
    // Reads attribute records to the section's "999" (or the end of the file) through one
    // reading object: "99" adds it with this table's document, other lines go to its record
    // reader. False when the reader refuses a line (the section stops there).
    bool LoadSection(CStdioFile* file, CZamberAtt& reader);
};
