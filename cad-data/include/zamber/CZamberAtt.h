// The base of the named attributes that elements and layers refer to (layer, colour, line type,
// line width, font, string size). A document keeps one table per kind; equality decides both
// duplicate removal in those tables and the checks' comparisons. An attribute's record is its
// id ("10"), its name ("11"), the kind's own lines and "99"; tables read it line by line through
// Load(items, count).
#pragma once

#include <zamber/CZamberObject.h>

class CZamberAtt : public CZamberObject {
public:
    ~CZamberAtt() override = 0;

    // Answers true without reading: an attribute is read line by line by its table.
    bool Load(CStdioFile* file) override;
    // The two common lines of the record ("10" id, "11" name).
    bool Save(CStdioFile* file) const override;
    // Same kind and the same name, where the other side's tabs count as spaces.
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    // One split line of the attribute's record (items[0] the code, items[1] the value).
    virtual bool Load(CString* items, int count) = 0;

    CString GetName() const { return m_name; }
    // Stored as given, tabs included.
    void SetName(const CString& name) { m_name = name; }
    // The name is "任意" (any).
    bool IsFree() const;

    // Copies kind, id and the name with every tab turned into a space.
    CZamberAtt& operator=(const CZamberAtt& src);

protected:
    explicit CZamberAtt(const CString& name = CString());
    // Copies kind, id, document and name.
    CZamberAtt(const CZamberAtt& src);

    // The name line and the end line of a record, shared by the kinds.
    bool SaveEnd(CStdioFile* file) const;

    CString m_name;
};
