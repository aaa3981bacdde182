// A raster image whose file is missing (2125, the image's path).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemRaster : public CZamberResultItem {
public:
    CZamberResultItemRaster();
    CZamberResultItemRaster(const CZamberResultItemRaster* src);
    CZamberResultItemRaster(const CZamberResultItemRaster& src);
    ~CZamberResultItemRaster() override;
    CZamberResultItemRaster& operator=(const CZamberResultItemRaster& src);

    CZamberObject* Copy() const override;
    // Records the raster element; the message carries its path.
    void Set(CZamberElement* element) override;
};
