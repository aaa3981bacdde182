// The base of the twenty items of a drafting-standard check: the check that owns the item (whose
// document, result and settings the item reads) and a check flag that each item applies in its
// own way. Findings go into the owner's result tables with the table's Add, which keeps one of
// two equal findings.
#pragma once

#include <zamber/CZamberObject.h>

class CZamberCheck;
class CZamberElement;
class CZamberResultItem;
class CZamberTableResult;

class CZamberCheckItem : public CZamberObject {
public:
    CZamberCheckItem();
    ~CZamberCheckItem() override;

    // Nothing to release, read or write.
    void Free() override;
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    virtual bool Check() = 0;

    void Set(CZamberCheck* owner) { m_pOwner = owner; }
    CZamberCheck* GetOwner() const { return m_pOwner; }
    bool IsCheck() const { return m_check; }
    void SetCheck(bool check) { m_check = check; }

    CZamberCheckItem(const CZamberCheckItem&) = delete;
    CZamberCheckItem& operator=(const CZamberCheckItem&) = delete;

protected:
    // The owner's document, or none.
    CZamberDocument* OwnerDocument() const;
    // Adds the finding to the table (none: the finding is dropped) with the owner's document.
    void Record(CZamberTableResult* table, const CZamberResultItem& finding) const;
    // Applies `check` to every element of the owner's document element table; true when all passed.
    template <class F>
    bool CheckAllElements(F check) const;

    CZamberCheck* m_pOwner;
    bool m_check;
};

#include <zamber/CZamberDocument.h>

template <class F>
bool CZamberCheckItem::CheckAllElements(F check) const {
    const CZamberDocument* document = OwnerDocument();
    if (!document) return true;
    bool ok = true;
    const CZamberTable* elements = document->GetTable(ZAMBER_TABLE_ELEMENT);
    for (POSITION pos = elements->GetHeadPosition(); pos;)
        ok &= check(static_cast<const CZamberElement*>(elements->GetNext(pos)));
    return ok;
}
