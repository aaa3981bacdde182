// The base of every object of the CAD check data library: a kind code that tells the family and
// member, a 1-based id inside the table that holds it, and the document it belongs to. It also
// writes and reads the one line format that every file of the library uses: a decimal code, a
// tab and a value, one item a line ("000" opens a section, "999" closes it, "99" ends a record).
//
// Files are CStdioFile objects opened by the caller in text mode. Load and Save answer bool and
// never throw of their own; errors of the file itself come out as its CFileException*.
#pragma once

#include <mfc/cstring.h>

#include <cstdint>

class CStdioFile;
class CZamberDocument;

// Kind codes: the family is told by bits, the low part numbers the member.
enum ZamberKind : uint32_t {
    ZAMBER_KIND_NONE = 0,

    ZAMBER_ATT_LAYER = 0x10001,
    ZAMBER_ATT_COLOR = 0x10002,
    ZAMBER_ATT_LINETYPE = 0x10003,
    ZAMBER_ATT_LINEWIDTH = 0x10004,
    ZAMBER_ATT_FONT = 0x10005,
    ZAMBER_ATT_STRINGSIZE = 0x10006,

    ZAMBER_TABLE_LAYER = 0x100001,
    ZAMBER_TABLE_COLOR = 0x100002,
    ZAMBER_TABLE_LINETYPE = 0x100003,
    ZAMBER_TABLE_LINEWIDTH = 0x100004,
    ZAMBER_TABLE_FONT = 0x100005,
    ZAMBER_TABLE_STRINGSIZE = 0x100006,
    ZAMBER_TABLE_ELEMENT = 0x120000,

    ZAMBER_ELEMENT_BIT = 0x20000,  // set in the kind of every drawing element
    ZAMBER_ELEMENT_NORMAL = 0x21100,
    ZAMBER_ELEMENT_STRINGS = 0x21200,
    ZAMBER_ELEMENT_LINES = 0x21300,
    ZAMBER_ELEMENT_HATCH = 0x21400,
    ZAMBER_ELEMENT_RASTER = 0x21500,
    ZAMBER_ELEMENT_REFER = 0x21600,
    ZAMBER_ELEMENT_MARK = 0x21700,
    ZAMBER_ELEMENT_GROUP = 0x21800,
    ZAMBER_ELEMENT_PAPER = 0x24100,
    ZAMBER_ELEMENT_FRAME = 0x24200,

    ZAMBER_DOCUMENT = 0x1000000,
    ZAMBER_TABLE_DOCUMENT = 0x1100000,
};

class CZamberObject {
public:
    CZamberObject();
    // Copies kind, id and document.
    CZamberObject(const CZamberObject& src);
    // Copies kind and id; the target keeps its own document.
    CZamberObject& operator=(const CZamberObject& src);
    virtual ~CZamberObject() = 0;

    // A new object of the same class with the same values (and no document); the caller owns it.
    virtual CZamberObject* Copy() const = 0;
    // Releases what the object owns without destroying it.
    virtual void Free() = 0;
    virtual bool Load(CStdioFile* file) = 0;
    virtual bool Save(CStdioFile* file) const = 0;
    // Same kind.
    virtual bool operator==(const CZamberObject& other) const;
    virtual bool operator!=(const CZamberObject& other) const;
    virtual void SetDocument(CZamberDocument* document);

    uint32_t GetKind() const { return m_kind; }
    void SetKind(uint32_t kind) { m_kind = kind; }
    uint32_t GetId() const { return m_id; }
    void SetId(uint32_t id) { m_id = id; }
    CZamberDocument* GetDocument() { return m_pDocument; }
    const CZamberDocument* GetDocument() const { return m_pDocument; }

    // One line: the code, a tab, the value and "\n". The label documents the item where it is
    // written and is never written. Integers print in decimal, doubles as "%.14e" with a
    // three-digit exponent (1.30000000000000e-001). False only without a file; write errors come
    // out as the file's exception.
    bool SaveItem(CStdioFile* file, const CString& code, int32_t value, const CString& label) const;
    bool SaveItem(CStdioFile* file, const CString& code, uint32_t value, const CString& label) const;
    bool SaveItem(CStdioFile* file, const CString& code, const CString& value, const CString& label) const;
    bool SaveItem(CStdioFile* file, const CString& code, double value, const CString& label) const;

    // Reads the next line and splits it at tabs into at most `count` fields of `items`. Answers
    // the number of fields (count + 1 when the line had count or more tabs; what follows the
    // count-th tab is dropped), or 0 at the end of the file. Fields the line does not reach keep
    // what they held.
    int LoadItem(CStdioFile* file, CString* items, int count) const;

protected:
    uint32_t m_kind;
    uint32_t m_id;
    CZamberDocument* m_pDocument;
};
