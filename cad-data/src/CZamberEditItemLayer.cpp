#include <zamber/CZamberEditItemLayer.h>

#include "ZamberText.h"

CZamberEditItemLayer::CZamberEditItemLayer() : CZamberEditItemLayer(0x4000001) {}

CZamberEditItemLayer::CZamberEditItemLayer(uint32_t kind) : CZamberEditItemPair(kind) {}

CZamberEditItemLayer::CZamberEditItemLayer(const CZamberEditItemLayer* src) : CZamberEditItemLayer() {
    if (src) *this = *src;
}

CZamberEditItemLayer::CZamberEditItemLayer(const CZamberEditItemLayer& src) : CZamberEditItemLayer() { *this = src; }

CZamberEditItemLayer::~CZamberEditItemLayer() = default;

CZamberEditItemLayer& CZamberEditItemLayer::operator=(const CZamberEditItemLayer& src) {
    CZamberEditItemPair::operator=(src);
    m_afterComment = src.m_afterComment;
    m_afterColor = src.m_afterColor;
    m_afterLineType = src.m_afterLineType;
    m_afterLineWidth = src.m_afterLineWidth;
    return *this;
}

CZamberObject* CZamberEditItemLayer::Copy() const { return new CZamberEditItemLayer(*this); }

bool CZamberEditItemLayer::SaveLayer(CStdioFile* file) const {
    bool ok = SavePair(file);
    ok &= SaveItem(file, "23", m_afterComment, "after(string)");
    ok &= SaveItem(file, "31", static_cast<uint32_t>(m_afterColor.GetColorR()), "red(BYTE)");
    ok &= SaveItem(file, "32", static_cast<uint32_t>(m_afterColor.GetColorG()), "green(BYTE)");
    ok &= SaveItem(file, "33", static_cast<uint32_t>(m_afterColor.GetColorB()), "blue(BYTE)");
    ok &= SaveItem(file, "41", m_afterLineType.GetName(), "linetype name (string)");
    ok &= SaveItem(file, "42", m_afterLineType.GetOriName(), "linetype org name (string)");
    ok &= SaveItem(file, "51", m_afterLineWidth.GetWidth(), "line width(double)");
    return ok;
}

bool CZamberEditItemLayer::Save(CStdioFile* file) const {
    bool ok = CZamberEditItem::Save(file);
    ok &= SaveLayer(file);
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberEditItemLayer::LoadLayer(CString* items, int count) {
    const CString& value = items[1];
    switch (zamber::toInt32(items[0])) {
    case 21:
    case 22: return CZamberEditItemPair::Load(items, count);
    case 23: m_afterComment = value; return true;
    case 31: m_afterColor.SetColorR(static_cast<BYTE>(zamber::toInt32(value))); return true;
    case 32: m_afterColor.SetColorG(static_cast<BYTE>(zamber::toInt32(value))); return true;
    case 33: m_afterColor.SetColorB(static_cast<BYTE>(zamber::toInt32(value))); return true;
    case 41: m_afterLineType.SetName(value); return true;
    case 42: m_afterLineType.SetOriName(value); return true;
    case 51: m_afterLineWidth.SetWidth(zamber::toDouble(value)); return true;
    default: return false;
    }
}

bool CZamberEditItemLayer::Load(CString* items, int count) { return LoadLayer(items, count); }

void CZamberEditItemLayer::SetAfterLayer(const CString& afterComment, const CZamberAttColor* color,
                                         const CZamberAttLineType* lineType, const CZamberAttLineWidth* lineWidth) {
    m_afterComment = afterComment;
    if (color) m_afterColor = *color;
    if (lineType) m_afterLineType = *lineType;
    if (lineWidth) m_afterLineWidth = *lineWidth;
}

void CZamberEditItemLayer::Set(const CString& before, const CString& after, const CString& afterComment,
                               const CZamberAttColor* color, const CZamberAttLineType* lineType,
                               const CZamberAttLineWidth* lineWidth) {
    CZamberEditItemPair::Set(before, after);
    SetAfterLayer(afterComment, color, lineType, lineWidth);
}
