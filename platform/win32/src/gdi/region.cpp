#include "gdi/region.h"

#include <algorithm>
#include <climits>

namespace rz::gdi {

namespace {
cairo_rectangle_int_t toCairo(const RECT& r) {
    // wider than Cairo's int coordinates can hold is clamped, never wrapped
    long long left = std::max<long long>(r.left, INT_MIN / 2), top = std::max<long long>(r.top, INT_MIN / 2);
    long long right = std::min<long long>(r.right, INT_MAX / 2), bottom = std::min<long long>(r.bottom, INT_MAX / 2);
    return cairo_rectangle_int_t{static_cast<int>(left), static_cast<int>(top),
                                 static_cast<int>(std::max(0LL, right - left)),
                                 static_cast<int>(std::max(0LL, bottom - top))};
}
RECT fromCairo(const cairo_rectangle_int_t& c) {
    return RECT{c.x, c.y, c.x + c.width, c.y + c.height};
}
}  // namespace

bool rectEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

RECT intersectRects(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    return rectEmpty(r) ? RECT{0, 0, 0, 0} : r;
}

Region::Region() : region_(cairo_region_create()) {}

Region::Region(const RECT& rect) : region_(nullptr) {
    if (rectEmpty(rect)) {
        region_ = cairo_region_create();
    } else {
        cairo_rectangle_int_t c = toCairo(rect);
        region_ = cairo_region_create_rectangle(&c);
    }
}

Region::Region(const Region& other) : region_(cairo_region_copy(other.region_)) {}
Region::Region(Region&& other) noexcept : region_(other.region_) { other.region_ = cairo_region_create(); }

Region& Region::operator=(const Region& other) {
    if (this != &other) {
        cairo_region_t* copy = cairo_region_copy(other.region_);
        cairo_region_destroy(region_);
        region_ = copy;
    }
    return *this;
}

Region& Region::operator=(Region&& other) noexcept {
    std::swap(region_, other.region_);
    return *this;
}

Region::~Region() {
    cairo_region_destroy(region_);
}

bool Region::empty() const {
    return cairo_region_is_empty(region_);
}

RECT Region::box() const {
    if (empty()) return RECT{0, 0, 0, 0};
    cairo_rectangle_int_t c;
    cairo_region_get_extents(region_, &c);
    return fromCairo(c);
}

int Region::kind() const {
    int n = cairo_region_num_rectangles(region_);
    return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

std::vector<RECT> Region::rects() const {
    int n = cairo_region_num_rectangles(region_);
    std::vector<RECT> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t c;
        cairo_region_get_rectangle(region_, i, &c);
        out.push_back(fromCairo(c));
    }
    return out;
}

bool Region::contains(int x, int y) const {
    return cairo_region_contains_point(region_, x, y);
}

bool Region::intersects(const RECT& rect) const {
    if (rectEmpty(rect)) return false;
    cairo_rectangle_int_t c = toCairo(rect);
    return cairo_region_contains_rectangle(region_, &c) != CAIRO_REGION_OVERLAP_OUT;
}

bool Region::operator==(const Region& other) const {
    return cairo_region_equal(region_, other.region_);
}

void Region::clear() {
    cairo_region_destroy(region_);
    region_ = cairo_region_create();
}

void Region::set(const RECT& rect) {
    *this = Region(rect);
}

void Region::unite(const RECT& rect) {
    if (rectEmpty(rect)) return;
    cairo_rectangle_int_t c = toCairo(rect);
    cairo_region_union_rectangle(region_, &c);
}

void Region::unite(const Region& other) {
    cairo_region_union(region_, other.region_);
}

void Region::intersect(const RECT& rect) {
    if (rectEmpty(rect)) {
        clear();
        return;
    }
    cairo_rectangle_int_t c = toCairo(rect);
    cairo_region_intersect_rectangle(region_, &c);
}

void Region::intersect(const Region& other) {
    cairo_region_intersect(region_, other.region_);
}

void Region::subtract(const RECT& rect) {
    if (rectEmpty(rect)) return;
    cairo_rectangle_int_t c = toCairo(rect);
    cairo_region_subtract_rectangle(region_, &c);
}

void Region::subtract(const Region& other) {
    cairo_region_subtract(region_, other.region_);
}

void Region::xorWith(const Region& other) {
    cairo_region_xor(region_, other.region_);
}

void Region::offset(int dx, int dy) {
    cairo_region_translate(region_, dx, dy);
}

}  // namespace rz::gdi
