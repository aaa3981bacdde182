// The base of the edit items: one correction the outside CAD checker is to make when it edits a
// drawing, with three lists of 32-bit element references (original, base and top elements; the
// values are kept, never followed). Its record is "10" the id, "11" the kind code, one "12", "13"
// or "14" line per list entry, the kind's own lines and "99".
#pragma once

#include <zamber/CZamberObject.h>

#include <mfc/collections.h>

class CZamberEditItem : public CZamberObject {
public:
    ~CZamberEditItem() override;
    // Copies kind, id and the three lists (the document stays).
    CZamberEditItem& operator=(const CZamberEditItem& src);

    // Empties the three lists. A kind's own Free clears its fields only.
    void Free() override;
    // Answers true without reading: an edit item table reads its items line by line.
    bool Load(CStdioFile* file) override;
    // The shared part of the record; the kinds add their own lines and the end line.
    bool Save(CStdioFile* file) const override;
    // Same kind.
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    // The shared part: "12", "13" and "14" append to their lists; any other code is refused.
    virtual bool Load(CString* items, int count);

    CPtrArray* GetArrayElementOri() { return &m_elementOri; }
    CPtrArray* GetArrayElementBas() { return &m_elementBas; }
    CPtrArray* GetArrayElementTop() { return &m_elementTop; }

protected:
    explicit CZamberEditItem(uint32_t kind);
    CZamberEditItem(const CZamberEditItem&) = delete;

    bool SaveEnd(CStdioFile* file) const;

private:
    CPtrArray m_elementOri;
    CPtrArray m_elementBas;
    CPtrArray m_elementTop;
};
