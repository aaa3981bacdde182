#include <zamber/CZamberResultItemRaster.h>

#include <zamber/CZamberElementRaster.h>

CZamberResultItemRaster::CZamberResultItemRaster() { m_kind = 0x2001500; }

CZamberResultItemRaster::CZamberResultItemRaster(const CZamberResultItemRaster* src) : CZamberResultItemRaster() {
    if (src) *this = *src;
}

CZamberResultItemRaster::CZamberResultItemRaster(const CZamberResultItemRaster& src)
    : CZamberResultItemRaster() {
    *this = src;
}

CZamberResultItemRaster::~CZamberResultItemRaster() = default;

CZamberResultItemRaster& CZamberResultItemRaster::operator=(const CZamberResultItemRaster& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemRaster::Copy() const { return new CZamberResultItemRaster(*this); }

void CZamberResultItemRaster::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    auto* raster = dynamic_cast<const CZamberElementRaster*>(element);
    Compose(2125, raster ? raster->GetPath() : CString());
}
