// The edit of a layer: before and after (the layer names), and what the layer is to take: a
// comment ("23"), a colour ("31" to "33"), a line type ("41" name, "42" original name) and a
// line width ("51"). Compared by before and after only (kept in "TABLE_LAYER").
#pragma once

#include <zamber/CZamberAttColor.h>
#include <zamber/CZamberAttLineType.h>
#include <zamber/CZamberAttLineWidth.h>
#include <zamber/CZamberEditItemPair.h>

class CZamberEditItemLayer : public CZamberEditItemPair {
public:
    CZamberEditItemLayer();
    CZamberEditItemLayer(const CZamberEditItemLayer* src);
    CZamberEditItemLayer(const CZamberEditItemLayer& src);
    ~CZamberEditItemLayer() override;
    CZamberEditItemLayer& operator=(const CZamberEditItemLayer& src);

    CZamberObject* Copy() const override;
    bool Save(CStdioFile* file) const override;
    using CZamberEditItemPair::Load;
    // "21", "22", "23", "31" to "33" (low 8 bits), "41", "42" and "51"; "10" is refused.
    bool Load(CString* items, int count) override;

    const CString& GetAfterComment() const { return m_afterComment; }
    const CZamberAttColor& GetAfterColor() const { return m_afterColor; }
    const CZamberAttLineType& GetAfterLineType() const { return m_afterLineType; }
    const CZamberAttLineWidth& GetAfterLineWidth() const { return m_afterLineWidth; }
    using CZamberEditItemPair::Set;
    // The texts, and copies of the attributes given (a missing one leaves its attribute as it is).
    void Set(const CString& before, const CString& after, const CString& afterComment, const CZamberAttColor* color,
             const CZamberAttLineType* lineType, const CZamberAttLineWidth* lineWidth);

protected:
    explicit CZamberEditItemLayer(uint32_t kind);

    // The lines "21" to "51".
    bool SaveLayer(CStdioFile* file) const;
    // Takes a line of "21" to "51"; false for any other code.
    bool LoadLayer(CString* items, int count);
    void SetAfterLayer(const CString& afterComment, const CZamberAttColor* color, const CZamberAttLineType* lineType,
                       const CZamberAttLineWidth* lineWidth);

    CString m_afterComment;
    CZamberAttColor m_afterColor;
    CZamberAttLineType m_afterLineType;
    CZamberAttLineWidth m_afterLineWidth;
};
