// The base of every finding of a drafting-standard check: a composed message (code page 932) and
// the drawing elements it concerns. The element list points into a document and owns nothing.
// Its record in a result file is "21" the message and, per element, "1" the element's id and
// "9"; read back, element ids resolve against the finding's document (none: they are dropped).
// Read findings come back as plain items of kind 0x200FFFF, whatever class wrote them.
#pragma once

#include <zamber/CZamberObject.h>
#include <zamber/CZamberTableElement.h>

#include <win32/types.h>

#include <memory>

class CZamberElement;

class CZamberResultItem : public CZamberObject {
public:
    CZamberResultItem();
    CZamberResultItem(const CZamberResultItem* src);
    CZamberResultItem(const CZamberResultItem& src);
    ~CZamberResultItem() override;
    // Empties this item, then copies kind, id, the other's element pointers and its message.
    CZamberResultItem& operator=(const CZamberResultItem& src);

    CZamberObject* Copy() const override;
    // Empties the element list (the elements stay) and the message.
    void Free() override;
    // Answers true without reading: a result table reads its findings line by line.
    bool Load(CStdioFile* file) override;
    // The record: "21" the message, then "1" and "9" for each element.
    bool Save(CStdioFile* file) const override;
    // Same kind and the same message.
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    // One split line of a record: "1" an element id, "9" accepted, "21" the message; any other
    // code is refused.
    virtual bool Load(CString* items, int count);
    // Records the element (nothing for none).
    virtual void Set(CZamberElement* element);
    // Appends the other item's element pointers, in order.
    virtual bool AddElement(const CZamberResultItem* other);

    CString GetMessage() const { return m_message; }
    void SetMessage(const CString& message) { m_message = message; }
    const CZamberTableElement* GetTableElement() const { return m_pElements.get(); }
    // With true: keeps the current resource module and makes this library's module current, so
    // messages come from its string table; with false: restores the module kept.
    void SetResource(bool use);

protected:
    // The message of that number from the library's string table with %1 and %2 filled in.
    void Compose(UINT id, const CString& first = CString(), const CString& second = CString());

private:
    // The list holds elements of a document: it is emptied, never made to delete them.
    struct ElementListRelease {
        void operator()(CZamberTableElement* list) const;
    };

    HINSTANCE m_hSavedResource;
    std::unique_ptr<CZamberTableElement, ElementListRelease> m_pElements;
    CString m_message;
};
