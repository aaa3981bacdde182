#include <zamber/CZamberElementLines.h>

#include <zamber/ZamberLimit.h>

#include "ZamberText.h"

#include <cmath>

CZamberElementLines::CZamberElementLines()
    : CZamberElement(ZAMBER_ELEMENT_LINES), m_x1(0), m_y1(0), m_x2(0), m_y2(0), m_pointNum(2) {}

CZamberElementLines::CZamberElementLines(const CZamberElementLines* src) : CZamberElementLines() {
    if (src) *this = *src;
}

CZamberElementLines::CZamberElementLines(const CZamberElementLines& src) : CZamberElementLines() { *this = src; }

CZamberElementLines::~CZamberElementLines() = default;

CZamberElementLines& CZamberElementLines::operator=(const CZamberElementLines& src) {
    CZamberElement::operator=(src);
    m_x1 = src.m_x1;
    m_y1 = src.m_y1;
    m_x2 = src.m_x2;
    m_y2 = src.m_y2;
    m_pointNum = src.m_pointNum;
    return *this;
}

CZamberObject* CZamberElementLines::Copy() const { return new CZamberElementLines(*this); }

bool CZamberElementLines::Save(CStdioFile* file) const {
    bool ok = CZamberElement::Save(file);
    ok &= SaveItem(file, "31", m_x1, "x1(double)");
    ok &= SaveItem(file, "32", m_y1, "y1(double)");
    ok &= SaveItem(file, "33", m_x2, "x2(double)");
    ok &= SaveItem(file, "34", m_y2, "y2(double)");
    ok &= SaveItem(file, "35", m_pointNum, "point num(DWORD)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberElementLines::operator==(const CZamberObject& other) const {
    const CZamberElementLines* l = dynamic_cast<const CZamberElementLines*>(&other);
    if (!l || !CZamberElement::operator==(other)) return false;
    double limit = GetLimitCoordinates();
    return std::fabs(m_x1 - l->m_x1) <= limit && std::fabs(m_y1 - l->m_y1) <= limit &&
           std::fabs(m_x2 - l->m_x2) <= limit && std::fabs(m_y2 - l->m_y2) <= limit && m_pointNum == l->m_pointNum;
}

bool CZamberElementLines::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberElementLines::Load(CString* items, int) {
    const CString& value = items[1];
    switch (zamber::toInt32(items[0])) {
    case 31: m_x1 = zamber::toDouble(value); break;
    case 32: m_y1 = zamber::toDouble(value); break;
    case 33: m_x2 = zamber::toDouble(value); break;
    case 34: m_y2 = zamber::toDouble(value); break;
    case 35: m_pointNum = zamber::toUInt32(value); break;
    default: return false;
    }
    return true;
}

void CZamberElementLines::SetRect(double x1, double y1, double x2, double y2) {
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
}

void CZamberElementLines::GetRect(double& x1, double& y1, double& x2, double& y2) const {
    x1 = m_x1;
    y1 = m_y1;
    x2 = m_x2;
    y2 = m_y2;
}
