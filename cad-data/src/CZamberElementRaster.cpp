#include <zamber/CZamberElementRaster.h>

#include <zamber/ZamberLimit.h>

#include "ZamberText.h"

#include <cmath>

CZamberElementRaster::CZamberElementRaster() : CZamberElement(ZAMBER_ELEMENT_RASTER), m_corner{} {}

CZamberElementRaster::CZamberElementRaster(const CZamberElementRaster* src) : CZamberElementRaster() {
    if (src) *this = *src;
}

CZamberElementRaster::CZamberElementRaster(const CZamberElementRaster& src) : CZamberElementRaster() { *this = src; }

CZamberElementRaster::~CZamberElementRaster() = default;

CZamberElementRaster& CZamberElementRaster::operator=(const CZamberElementRaster& src) {
    CZamberElement::operator=(src);
    for (int i = 0; i < 8; ++i) m_corner[i] = src.m_corner[i];
    m_path = src.m_path;
    return *this;
}

CZamberObject* CZamberElementRaster::Copy() const { return new CZamberElementRaster(*this); }

bool CZamberElementRaster::Save(CStdioFile* file) const {
    static const char* const labels[8] = {"x1(double)", "y1(double)", "x2(double)", "y2(double)",
                                          "x3(double)", "y3(double)", "x4(double)", "y4(double)"};
    bool ok = CZamberElement::Save(file);
    for (int i = 0; i < 8; ++i) ok &= SaveItem(file, CString(std::to_string(31 + i)), m_corner[i], labels[i]);
    ok &= SaveItem(file, "85", m_path, "path(string)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberElementRaster::operator==(const CZamberObject& other) const {
    const CZamberElementRaster* r = dynamic_cast<const CZamberElementRaster*>(&other);
    if (!r || !CZamberElement::operator==(other)) return false;
    double limit = GetLimitCoordinates();
    for (int i = 0; i < 8; ++i)
        if (!(std::fabs(m_corner[i] - r->m_corner[i]) <= limit)) return false;
    return m_path == r->m_path;
}

bool CZamberElementRaster::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberElementRaster::Load(CString* items, int) {
    int32_t code = zamber::toInt32(items[0]);
    if (code >= 31 && code <= 38) {
        m_corner[code - 31] = zamber::toDouble(items[1]);
        return true;
    }
    if (code == 85) {
        m_path = items[1];
        return true;
    }
    return false;
}

void CZamberElementRaster::SetRect(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                   double y4) {
    const double v[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    for (int i = 0; i < 8; ++i) m_corner[i] = v[i];
}

void CZamberElementRaster::GetRect(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3,
                                   double& x4, double& y4) const {
    x1 = m_corner[0];
    y1 = m_corner[1];
    x2 = m_corner[2];
    y2 = m_corner[3];
    x3 = m_corner[4];
    y3 = m_corner[5];
    x4 = m_corner[6];
    y4 = m_corner[7];
}
