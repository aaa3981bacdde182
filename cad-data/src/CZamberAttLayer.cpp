#include <zamber/CZamberAttLayer.h>

#include "ZamberText.h"

namespace {

template <class T>
std::unique_ptr<T> copyOf(const T* att) {
    return std::unique_ptr<T>(att ? static_cast<T*>(att->Copy()) : nullptr);
}

}  // namespace

CZamberAttLayer::CZamberAttLayer(const CString& name, const CString& comment, const CZamberAttColor* color,
                                 const CZamberAttLineType* lineType, const CZamberAttLineWidth* lineWidth)
    : CZamberAtt(name),
      m_comment(comment),
      m_color(copyOf(color)),
      m_lineType(copyOf(lineType)),
      m_lineWidth(copyOf(lineWidth)),
      m_nStart("-1"),
      m_nEnd("Z"),
      m_freeColor(false),
      m_freeLineType(false),
      m_jyogai(false),
      m_size(false) {
    m_kind = ZAMBER_ATT_LAYER;
}

CZamberAttLayer::CZamberAttLayer(const CZamberAttLayer* src) : CZamberAttLayer() {
    if (src) *this = *src;
}

CZamberAttLayer::CZamberAttLayer(const CZamberAttLayer& src) : CZamberAttLayer() { *this = src; }

CZamberAttLayer::~CZamberAttLayer() = default;

CZamberAttLayer& CZamberAttLayer::operator=(const CZamberAttLayer& src) {
    if (&src == this) return *this;
    CZamberAtt::operator=(src);
    m_filePath = src.m_filePath;
    m_comment = src.m_comment;
    m_nStart = src.m_nStart;
    m_nEnd = src.m_nEnd;
    m_freeColor = src.m_freeColor;
    m_freeLineType = src.m_freeLineType;
    m_jyogai = src.m_jyogai;
    m_size = src.m_size;
    m_color = copyOf(src.m_color.get());
    m_lineType = copyOf(src.m_lineType.get());
    m_lineWidth = copyOf(src.m_lineWidth.get());
    return *this;
}

CZamberObject* CZamberAttLayer::Copy() const { return new CZamberAttLayer(*this); }

void CZamberAttLayer::Free() {}

bool CZamberAttLayer::Load(CString*, int) { return true; }

bool CZamberAttLayer::Save(CStdioFile* file) const {
    bool ok = CZamberAtt::Save(file);
    ok &= SaveItem(file, "12", m_comment, "layer comment(string)");
    ok &= SaveItem(file, "13", zamber::idOrUnknown(m_color.get()), "color index(DWORD)");
    ok &= SaveItem(file, "14", zamber::idOrUnknown(m_lineType.get()), "linetype index(DWORD)");
    ok &= SaveItem(file, "15", zamber::idOrUnknown(m_lineWidth.get()), "linewidth index(DWORD)");
    if (m_nStart != "-1" && !m_nStart.IsEmpty()) {
        ok &= SaveItem(file, "22", m_nStart, "nStart (string)");
        ok &= SaveItem(file, "23", m_nEnd, "nEnd (string)");
    }
    ok &= SaveItem(file, "24", static_cast<uint32_t>(m_jyogai ? 1 : 0), "Jyogai (DWORD)");
    ok &= SaveItem(file, "25", static_cast<uint32_t>(m_size ? 1 : 0), "Size (DWORD)");
    ok &= SaveEnd(file);
    return ok;
}

void CZamberAttLayer::SetAttColor(const CZamberAttColor* color) { m_color = copyOf(color); }

void CZamberAttLayer::SetAttLineType(const CZamberAttLineType* lineType) { m_lineType = copyOf(lineType); }

void CZamberAttLayer::SetAttLineWidth(const CZamberAttLineWidth* lineWidth) { m_lineWidth = copyOf(lineWidth); }
