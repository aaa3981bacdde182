// A drawing element as the outside CAD checker hands it over: references to the document's
// layer, colour, line type and line width (not owned), its page, three opaque handles of the
// checker, the counts the SXF checks use and three type codes. Ten kinds derive from it.
//
// A record is the base lines ("10" id, "11" kind, "12" page, "13" original handle, "14" to "17"
// the attribute ids or "unknown", "18" to "20" the counts, "8" base handle, "28" top handle, "27"
// hatch, "29" exclusion type, "30" title type), the kind's own lines and "99". Attribute values
// read select the n-th entry of the document's table; a value that selects none leaves the
// attribute unset.
#pragma once

#include <zamber/CZamberObject.h>

class CZamberAttLayer;
class CZamberAttColor;
class CZamberAttLineType;
class CZamberAttLineWidth;

class CZamberElement : public CZamberObject {
public:
    ~CZamberElement() override = 0;

    // Nothing to release (the hatch empties its sub-tables).
    void Free() override;
    // Answers true and reads nothing: elements are read line by line by their table.
    bool Load(CStdioFile* file) override;
    // The base lines of the record; the kinds add their own lines and the end line.
    bool Save(CStdioFile* file) const override;
    // Same kind, same id when this element's id check is on, same document, the same four
    // attribute pointers, equal page, counts, hatch, title and exclusion types (handles aside).
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    // Stores the document and, when there is one, points each attribute at the document's own
    // equal attribute (adding a copy to its table when it has none).
    void SetDocument(CZamberDocument* document) override;
    // One split line: the base codes 8, 12 to 20 and 27 to 30; false for any other code.
    virtual bool Load(CString* items, int count);

    bool GetIdCheck() const { return m_idCheck; }
    void SetIdCheck(bool check) { m_idCheck = check; }
    uint32_t GetOriPtr() const { return m_oriPtr; }
    void SetOriPtr(uint32_t handle) { m_oriPtr = handle; }
    uint32_t GetBasPtr() const { return m_basPtr; }
    void SetBasPtr(uint32_t handle) { m_basPtr = handle; }
    uint32_t GetTopPtr() const { return m_topPtr; }
    void SetTopPtr(uint32_t handle) { m_topPtr = handle; }
    CZamberAttLayer* GetAttLayer() const { return m_pLayer; }
    void SetAttLayer(CZamberAttLayer* layer) { m_pLayer = layer; }
    CZamberAttColor* GetAttColor() const { return m_pColor; }
    void SetAttColor(CZamberAttColor* color) { m_pColor = color; }
    CZamberAttLineType* GetAttLineType() const { return m_pLineType; }
    void SetAttLineType(CZamberAttLineType* lineType) { m_pLineType = lineType; }
    CZamberAttLineWidth* GetAttLineWidth() const { return m_pLineWidth; }
    void SetAttLineWidth(CZamberAttLineWidth* lineWidth) { m_pLineWidth = lineWidth; }
    int32_t GetPage() const { return m_page; }
    void SetPage(int32_t page) { m_page = page; }
    int32_t GetOutofPaperElem() const { return m_outofPaper; }
    void SetOutofPaperElem(int32_t count) { m_outofPaper = count; }
    int32_t GetOverLapElem() const { return m_overLap; }
    void SetOverLapElem(int32_t count) { m_overLap = count; }
    int32_t GetShortVectorElem() const { return m_shortVector; }
    void SetShortVectorElem(int32_t count) { m_shortVector = count; }
    int32_t GetHatchElem() const { return m_hatch; }
    void SetHatchElem(int32_t hatch) { m_hatch = hatch; }
    int32_t GetTitleType() const { return m_titleType; }
    void SetTitleType(int32_t type) { m_titleType = type; }
    int32_t GetJyogaiType() const { return m_jyogaiType; }
    void SetJyogaiType(int32_t type) { m_jyogaiType = type; }

    // Copies every field but the document.
    CZamberElement& operator=(const CZamberElement& src);

protected:
    explicit CZamberElement(uint32_t kind);
    CZamberElement(const CZamberElement&) = delete;

    bool SaveEnd(CStdioFile* file) const;
    // The entry of the document's table of that kind that a record value selects, or none.
    CZamberObject* Referenced(uint32_t tableKind, const CString& value) const;

    bool m_idCheck;
    uint32_t m_oriPtr;
    uint32_t m_basPtr;
    uint32_t m_topPtr;
    CZamberAttLayer* m_pLayer;
    CZamberAttColor* m_pColor;
    CZamberAttLineType* m_pLineType;
    CZamberAttLineWidth* m_pLineWidth;
    int32_t m_page;
    int32_t m_outofPaper;
    int32_t m_overLap;
    int32_t m_shortVector;
    int32_t m_hatch;
    int32_t m_titleType;
    int32_t m_jyogaiType;
};
