// A hatch of a drawing: three owned sub-tables (outer frame, inner frames, hatch lines) whose
// sub-elements carry their own colour, line type and line width, and whether each of these is
// checked ("41" to "43"). After the base lines each sub-table is written between an opening
// line (51, 61, 71) and a closing line (59, 69, 79), one sub-record per sub-element: "1" id,
// "2" colour, "3" line type, "4" line width (ids or "unknown"), "9" "end".
#pragma once

#include <zamber/CZamberElement.h>
#include <zamber/CZamberTableElement.h>

#include <memory>

enum ZamberHatchAttSubKind { ZAMBER_HATCH_OUTFRAME = 0, ZAMBER_HATCH_INFRAMES = 1, ZAMBER_HATCH_LINES = 2 };

class CZamberElementHatch : public CZamberElement {
public:
    CZamberElementHatch();
    CZamberElementHatch(const CZamberElementHatch* src);
    CZamberElementHatch(const CZamberElementHatch& src);
    ~CZamberElementHatch() override;
    // Copies every field; the sub-tables receive copies of the source's sub-elements.
    CZamberElementHatch& operator=(const CZamberElementHatch& src);

    CZamberObject* Copy() const override;
    // Empties the three sub-tables.
    void Free() override;
    bool Save(CStdioFile* file) const override;
    // The base's equality and the three check flags.
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    // Also binds the sub-elements to the document, so that no reference of the hatch points
    // into another document's tables.
    void SetDocument(CZamberDocument* document) override;
    using CZamberElement::Load;
    // Codes 41 to 43 and the sub-records: "9" builds a normal element from the hatch's page,
    // handles, hatch value, exclusion type and layer and the colour, line type and line width
    // just read, and adds it to the sub-table opened last (dropped when none is open).
    bool Load(CString* items, int count) override;

    // The sub-table of that kind; none for any other value.
    CZamberTableElement* GetTable(int subKind) const;
    bool SaveSubAtt(CStdioFile* file, ZamberHatchAttSubKind subKind) const;
    bool IsCheckColor() const { return m_checkColor; }
    bool IsCheckLineType() const { return m_checkLineType; }
    bool IsCheckLineWidth() const { return m_checkLineWidth; }

private:
    std::unique_ptr<CZamberTableElement> m_tables[3];
    bool m_checkColor;
    bool m_checkLineType;
    bool m_checkLineWidth;

    // Reading state of the sub-records.
    CZamberTableElement* m_pLoadTable = nullptr;
    CZamberAttColor* m_pLoadColor = nullptr;
    CZamberAttLineType* m_pLoadLineType = nullptr;
    CZamberAttLineWidth* m_pLoadLineWidth = nullptr;
};
