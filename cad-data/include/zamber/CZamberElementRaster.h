// A raster image of a drawing: its four corners x1, y1 .. x4, y4 ("31" to "38", drawing
// coordinates) and the image's path ("85"). Two rasters are equal when their base parts are,
// every coordinate differs by no more than the Coordinates limit and the paths are equal.
#pragma once

#include <zamber/CZamberElement.h>

class CZamberElementRaster : public CZamberElement {
public:
    CZamberElementRaster();
    CZamberElementRaster(const CZamberElementRaster* src);
    CZamberElementRaster(const CZamberElementRaster& src);
    ~CZamberElementRaster() override;
    CZamberElementRaster& operator=(const CZamberElementRaster& src);

    CZamberObject* Copy() const override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    using CZamberElement::Load;
    // Codes 31 to 38 and 85.
    bool Load(CString* items, int count) override;

    void SetRect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
    void GetRect(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3, double& x4,
                 double& y4) const;
    CString GetPath() const { return m_path; }
    void SetPath(const CString& path) { m_path = path; }

private:
    double m_corner[8];  // x1, y1, x2, y2, x3, y3, x4, y4
    CString m_path;
};
