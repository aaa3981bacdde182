#include <zamber/CZamberCheckItemRaster.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberElementRaster.h>
#include <zamber/CZamberResultItemRaster.h>

#include "CheckHelpers.h"

#include <win32/fileapi.h>

CZamberCheckItemRaster::CZamberCheckItemRaster() = default;

CZamberCheckItemRaster::~CZamberCheckItemRaster() = default;

CZamberObject* CZamberCheckItemRaster::Copy() const { return new CZamberCheckItemRaster; }

void CZamberCheckItemRaster::SetCheckRaster(bool on) {
    m_raster = on;
    if (on) m_check = true;
}

bool CZamberCheckItemRaster::Check() {
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

bool CZamberCheckItemRaster::Check(const CZamberElement* element) {
    auto* raster = zamber::asKind<CZamberElementRaster>(element, ZAMBER_ELEMENT_RASTER);
    if (!raster || raster->GetPath().IsEmpty() || rz::fileExists(raster->GetPath().str())) return true;
    CZamberResultItemRaster finding;
    finding.Set(const_cast<CZamberElement*>(element));
    Record(m_pOwner ? m_pOwner->GetResult()->GetResultRaster(zamber::pageOf(element)) : nullptr, finding);
    return false;
}
