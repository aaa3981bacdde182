#include <zamber/CZamberEditItemFrame.h>

#include "ZamberText.h"

CZamberEditItemFrame::CZamberEditItemFrame() : CZamberEditItemLayer(0x4004200) {}

CZamberEditItemFrame::CZamberEditItemFrame(const CZamberEditItemFrame* src) : CZamberEditItemFrame() {
    if (src) *this = *src;
}

CZamberEditItemFrame::CZamberEditItemFrame(const CZamberEditItemFrame& src) : CZamberEditItemFrame() { *this = src; }

CZamberEditItemFrame::~CZamberEditItemFrame() = default;

CZamberEditItemFrame& CZamberEditItemFrame::operator=(const CZamberEditItemFrame& src) {
    CZamberEditItemLayer::operator=(src);
    m_layerSw = src.m_layerSw;
    m_properSw = src.m_properSw;
    m_marginSw = src.m_marginSw;
    m_margin = src.m_margin;
    m_lt = src.m_lt;
    m_lw = src.m_lw;
    m_co = src.m_co;
    m_yo = src.m_yo;
    return *this;
}

CZamberObject* CZamberEditItemFrame::Copy() const { return new CZamberEditItemFrame(*this); }

bool CZamberEditItemFrame::Save(CStdioFile* file) const {
    auto sw = [](bool on) { return static_cast<uint32_t>(on ? 1 : 0); };
    bool ok = CZamberEditItem::Save(file);
    ok &= SaveLayer(file);
    ok &= SaveItem(file, "61", sw(m_layerSw), "layer sw(dword)");
    ok &= SaveItem(file, "62", sw(m_properSw), "proper sw(dword)");
    ok &= SaveItem(file, "63", sw(m_marginSw), "margin sw(dword)");
    ok &= SaveItem(file, "71", m_margin, "margin(DWORD)");
    ok &= SaveItem(file, "81", sw(m_lt), "layer sw(dword)");
    ok &= SaveItem(file, "82", sw(m_lw), "layer sw(dword)");
    ok &= SaveItem(file, "83", sw(m_co), "layer sw(dword)");
    ok &= SaveItem(file, "84", sw(m_yo), "layer sw(dword)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberEditItemFrame::Load(CString* items, int count) {
    bool on = items[1] == "1";
    switch (zamber::toInt32(items[0])) {
    case 61: m_layerSw = on; return true;
    case 62: m_properSw = on; return true;
    case 63: m_marginSw = on; return true;
    case 71: m_margin = zamber::toUInt32(items[1]); return true;
    case 81: m_lt = on; return true;
    case 82: m_lw = on; return true;
    case 83: m_co = on; return true;
    case 84: m_yo = on; return true;
    default: return LoadLayer(items, count);
    }
}

void CZamberEditItemFrame::SetLayer(const CString& after, const CString& afterComment, const CZamberAttColor* color,
                                    const CZamberAttLineType* lineType, const CZamberAttLineWidth* lineWidth) {
    SetAfter(after);
    SetAfterLayer(afterComment, color, lineType, lineWidth);
}
