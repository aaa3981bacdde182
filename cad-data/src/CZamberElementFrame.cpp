#include <zamber/CZamberElementFrame.h>

#include "ZamberText.h"

CZamberElementFrame::CZamberElementFrame()
    : CZamberElement(ZAMBER_ELEMENT_FRAME), m_name("no name"), m_drawSw(true), m_margin{20, 20, 20, 20} {}

CZamberElementFrame::CZamberElementFrame(const CZamberElementFrame* src) : CZamberElementFrame() {
    if (src) *this = *src;
}

CZamberElementFrame::CZamberElementFrame(const CZamberElementFrame& src) : CZamberElementFrame() { *this = src; }

CZamberElementFrame::~CZamberElementFrame() = default;

CZamberElementFrame& CZamberElementFrame::operator=(const CZamberElementFrame& src) {
    CZamberElement::operator=(src);
    m_name = src.m_name;
    m_drawSw = src.m_drawSw;
    for (int i = 0; i < 4; ++i) m_margin[i] = src.m_margin[i];
    return *this;
}

CZamberObject* CZamberElementFrame::Copy() const { return new CZamberElementFrame(*this); }

bool CZamberElementFrame::Save(CStdioFile* file) const {
    bool ok = CZamberElement::Save(file);
    ok &= SaveItem(file, "32", static_cast<uint32_t>(m_drawSw ? 1 : 0), "draw switch(BOOL)");
    ok &= SaveItem(file, "33", m_margin[0], "margin left(DWORD)");
    ok &= SaveItem(file, "34", m_margin[1], "margin top(DWORD)");
    ok &= SaveItem(file, "35", m_margin[2], "margin right(DWORD)");
    ok &= SaveItem(file, "36", m_margin[3], "margin bottom(DWORD)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberElementFrame::operator==(const CZamberObject& other) const {
    const CZamberElementFrame* f = dynamic_cast<const CZamberElementFrame*>(&other);
    if (!f || !CZamberElement::operator==(other) || m_drawSw != f->m_drawSw) return false;
    for (int i = 0; i < 4; ++i)
        if (m_margin[i] != f->m_margin[i]) return false;
    return true;
}

bool CZamberElementFrame::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberElementFrame::Load(CString* items, int) {
    int32_t code = zamber::toInt32(items[0]);
    if (code == 31) return true;
    if (code == 32) {
        m_drawSw = items[1] != "0";
        return true;
    }
    if (code >= 33 && code <= 36) {
        m_margin[code - 33] = zamber::toUInt32(items[1]);
        return true;
    }
    return false;
}

void CZamberElementFrame::SetMargin(uint32_t left, uint32_t top, uint32_t right, uint32_t bottom) {
    m_margin[0] = left;
    m_margin[1] = top;
    m_margin[2] = right;
    m_margin[3] = bottom;
}

void CZamberElementFrame::GetMargin(uint32_t& left, uint32_t& top, uint32_t& right, uint32_t& bottom) const {
    left = m_margin[0];
    top = m_margin[1];
    right = m_margin[2];
    bottom = m_margin[3];
}
