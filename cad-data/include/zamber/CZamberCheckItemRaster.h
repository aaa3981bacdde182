// Raster images whose file is missing: a raster element with a path under which no file exists
// (the path taken as stored) is one raster finding (2125).
#pragma once

#include <zamber/CZamberCheckItem.h>

class CZamberCheckItemRaster : public CZamberCheckItem {
public:
    CZamberCheckItemRaster();
    ~CZamberCheckItemRaster() override;

    CZamberObject* Copy() const override;
    // Every element of the owner's document.
    bool Check() override;
    // Elements that are no raster, and rasters without a path, pass. No flag is looked at: the
    // run calls it only with the raster check on.
    bool Check(const CZamberElement* element);

    bool IsCheckRaster() const { return m_raster; }
    // On also turns the check flag on.
    void SetCheckRaster(bool on);

private:
    bool m_raster = false;
};
