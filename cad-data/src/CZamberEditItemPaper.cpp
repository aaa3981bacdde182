#include <zamber/CZamberEditItemPaper.h>

#include "ZamberText.h"

CZamberEditItemPaper::CZamberEditItemPaper() : CZamberEditItemPair(0x4004100) {}

CZamberEditItemPaper::CZamberEditItemPaper(const CZamberEditItemPaper* src) : CZamberEditItemPaper() {
    if (src) *this = *src;
}

CZamberEditItemPaper::CZamberEditItemPaper(const CZamberEditItemPaper& src) : CZamberEditItemPaper() { *this = src; }

CZamberEditItemPaper::~CZamberEditItemPaper() = default;

CZamberEditItemPaper& CZamberEditItemPaper::operator=(const CZamberEditItemPaper& src) {
    CZamberEditItemPair::operator=(src);
    m_afterHeight = src.m_afterHeight;
    m_afterWidth = src.m_afterWidth;
    return *this;
}

CZamberObject* CZamberEditItemPaper::Copy() const { return new CZamberEditItemPaper(*this); }

bool CZamberEditItemPaper::Save(CStdioFile* file) const {
    bool ok = CZamberEditItem::Save(file);
    ok &= SavePair(file);
    ok &= SaveItem(file, "31", m_afterHeight, "after height(DWORD)");
    ok &= SaveItem(file, "32", m_afterWidth, "after width(DWORD)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberEditItemPaper::operator==(const CZamberObject& other) const {
    auto* item = dynamic_cast<const CZamberEditItemPaper*>(&other);
    return item && CZamberEditItemPair::operator==(other) && m_afterHeight == item->m_afterHeight &&
           m_afterWidth == item->m_afterWidth;
}

bool CZamberEditItemPaper::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberEditItemPaper::Load(CString* items, int count) {
    switch (zamber::toInt32(items[0])) {
    case 31: m_afterHeight = zamber::toUInt32(items[1]); return true;
    case 32: m_afterWidth = zamber::toUInt32(items[1]); return true;
    default: return CZamberEditItemPair::Load(items, count);
    }
}

void CZamberEditItemPaper::SetAfterSize(uint32_t height, uint32_t width) {
    m_afterHeight = height;
    m_afterWidth = width;
}

void CZamberEditItemPaper::GetAfterSize(uint32_t& height, uint32_t& width) const {
    height = m_afterHeight;
    width = m_afterWidth;
}
