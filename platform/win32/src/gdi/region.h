// Private to the platform: a region of whole pixels (a set of rectangles) over Cairo's regions.
// Update regions, visible regions and GDI's HRGN are all of this kind.
#pragma once

#include <win32/window.h>

#include <cairo.h>

#include <vector>

namespace rz::gdi {

class Region {
public:
    Region();
    explicit Region(const RECT& rect);
    Region(const Region& other);
    Region(Region&& other) noexcept;
    Region& operator=(const Region& other);
    Region& operator=(Region&& other) noexcept;
    ~Region();

    bool empty() const;
    // The bounding box; all zero when empty.
    RECT box() const;
    // SIMPLEREGION, COMPLEXREGION or NULLREGION.
    int kind() const;
    std::vector<RECT> rects() const;
    bool contains(int x, int y) const;
    bool intersects(const RECT& rect) const;
    bool operator==(const Region& other) const;

    void clear();
    void set(const RECT& rect);
    void unite(const RECT& rect);
    void unite(const Region& other);
    void intersect(const RECT& rect);
    void intersect(const Region& other);
    void subtract(const RECT& rect);
    void subtract(const Region& other);
    void xorWith(const Region& other);
    void offset(int dx, int dy);

    cairo_region_t* raw() const { return region_; }

private:
    cairo_region_t* region_;
};

// Empty for a rectangle that is empty or inverted.
bool rectEmpty(const RECT& r);
RECT intersectRects(const RECT& a, const RECT& b);

}  // namespace rz::gdi
