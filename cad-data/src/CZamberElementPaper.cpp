#include <zamber/CZamberElementPaper.h>

#include <zamber/ZamberLimit.h>

#include "ZamberText.h"

#include <algorithm>

CZamberElementPaper::CZamberElementPaper()
    : CZamberElement(ZAMBER_ELEMENT_PAPER),
      m_sizeCheckOnly(true),
      m_name("no name"),
      m_drawSw(true),
      m_width(841),
      m_height(594) {}

CZamberElementPaper::CZamberElementPaper(const CZamberElementPaper* src) : CZamberElementPaper() {
    if (src) *this = *src;
}

CZamberElementPaper::CZamberElementPaper(const CZamberElementPaper& src) : CZamberElementPaper() { *this = src; }

CZamberElementPaper::~CZamberElementPaper() = default;

CZamberElementPaper& CZamberElementPaper::operator=(const CZamberElementPaper& src) {
    CZamberElement::operator=(src);
    m_sizeCheckOnly = src.m_sizeCheckOnly;
    m_name = src.m_name;
    m_drawSw = src.m_drawSw;
    m_width = src.m_width;
    m_height = src.m_height;
    return *this;
}

CZamberObject* CZamberElementPaper::Copy() const { return new CZamberElementPaper(*this); }

bool CZamberElementPaper::Save(CStdioFile* file) const {
    bool ok = CZamberElement::Save(file);
    ok &= SaveItem(file, "32", static_cast<uint32_t>(m_drawSw ? 1 : 0), "draw switch(BOOL)");
    ok &= SaveItem(file, "33", m_width, "paper width(DWORD)");
    ok &= SaveItem(file, "34", m_height, "paper height(DWORD)");
    ok &= SaveEnd(file);
    return ok;
}

namespace {

// A paper side matches its standard: exactly up to 150 mm, within PS1 up to 600 mm, within PS2
// above; sides are whole millimetres, so the difference is too.
bool sideMatches(uint32_t side, uint32_t standard) {
    uint32_t difference = side > standard ? side - standard : standard - side;
    if (side <= 150) return difference == 0;
    if (side <= 600) return difference <= GetLimitPS1();
    return difference <= GetLimitPS2();
}

}  // namespace

bool CZamberElementPaper::operator==(const CZamberObject& other) const {
    const CZamberElementPaper* p = dynamic_cast<const CZamberElementPaper*>(&other);
    if (!p) return false;
    if (!m_sizeCheckOnly && (!CZamberElement::operator==(other) || m_drawSw != p->m_drawSw)) return false;
    return sideMatches(std::max(m_width, m_height), p->m_width) &&
           sideMatches(std::min(m_width, m_height), p->m_height);
}

bool CZamberElementPaper::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberElementPaper::Load(CString* items, int) {
    const CString& value = items[1];
    switch (zamber::toInt32(items[0])) {
    case 31: break;
    case 32: m_drawSw = value != "0"; break;
    case 33: m_width = zamber::toUInt32(value); break;
    case 34: m_height = zamber::toUInt32(value); break;
    default: return false;
    }
    return true;
}

void CZamberElementPaper::SetSize(uint32_t width, uint32_t height) {
    m_width = width;
    m_height = height;
}

void CZamberElementPaper::GetSize(uint32_t& width, uint32_t& height) const {
    width = m_width;
    height = m_height;
}
