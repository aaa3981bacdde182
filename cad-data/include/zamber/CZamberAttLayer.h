// A layer attribute: a name (which may be a template, see CZamberTableLayer::GetAttLayer), a
// comment, owned copies of its colour, line type and line width (each may be missing), the
// suffix range nStart..nEnd of a name ending in "n" ("-1" when none is given), and four flags.
// Its record is read by the layer table, not by the layer itself.
#pragma once

#include <zamber/CZamberAtt.h>
#include <zamber/CZamberAttColor.h>
#include <zamber/CZamberAttLineType.h>
#include <zamber/CZamberAttLineWidth.h>

#include <memory>

class CZamberAttLayer : public CZamberAtt {
public:
    // Holds copies of the attributes given; nStart "-1", nEnd "Z", every flag false.
    CZamberAttLayer(const CString& name = "noname", const CString& comment = CString(),
                    const CZamberAttColor* color = nullptr, const CZamberAttLineType* lineType = nullptr,
                    const CZamberAttLineWidth* lineWidth = nullptr);
    CZamberAttLayer(const CZamberAttLayer* src);
    CZamberAttLayer(const CZamberAttLayer& src);
    ~CZamberAttLayer() override;
    // Copies every field; the attribute copies are replaced by copies of the source's.
    CZamberAttLayer& operator=(const CZamberAttLayer& src);

    CZamberObject* Copy() const override;
    void Free() override;
    using CZamberAtt::Load;
    // Answers true and stores nothing: the layer table reads layer records itself.
    bool Load(CString* items, int count) override;
    // "10", "11", "12" comment, "13" to "15" the ids of the held copies ("unknown" when missing),
    // "22"/"23" the suffix range when one is given, "24" Jyogai, "25" Size, "99".
    bool Save(CStdioFile* file) const override;

    CString GetComment() const { return m_comment; }
    void SetComment(const CString& comment) { m_comment = comment; }
    CString GetFilePath() const { return m_filePath; }
    void SetFilePath(const CString& path) { m_filePath = path; }
    CString GetnStart() const { return m_nStart; }
    void SetnStart(CString start) { m_nStart = start; }
    CString GetnEnd() const { return m_nEnd; }
    void SetnEnd(CString end) { m_nEnd = end; }

    CZamberAttColor* GetAttColor() const { return m_color.get(); }
    CZamberAttLineType* GetAttLineType() const { return m_lineType.get(); }
    CZamberAttLineWidth* GetAttLineWidth() const { return m_lineWidth.get(); }
    // Each releases the held copy and holds a copy of the attribute given (none for null).
    void SetAttColor(const CZamberAttColor* color);
    void SetAttLineType(const CZamberAttLineType* lineType);
    void SetAttLineWidth(const CZamberAttLineWidth* lineWidth);

    bool IsFreeAttColor() const { return m_freeColor; }
    void SetFreeAttColor(bool free) { m_freeColor = free; }
    bool IsFreeAttLineType() const { return m_freeLineType; }
    void SetFreeAttLineType(bool free) { m_freeLineType = free; }
    bool IsJyogaiType() const { return m_jyogai; }
    void SetJyogai(bool jyogai) { m_jyogai = jyogai; }
    bool IsSizeType() const { return m_size; }
    void SetSize(bool size) { m_size = size; }

private:
    CString m_filePath;
    CString m_comment;
    std::unique_ptr<CZamberAttColor> m_color;
    std::unique_ptr<CZamberAttLineType> m_lineType;
    std::unique_ptr<CZamberAttLineWidth> m_lineWidth;
    CString m_nStart;
    CString m_nEnd;
    bool m_freeColor;
    bool m_freeLineType;
    bool m_jyogai;
    bool m_size;
};
