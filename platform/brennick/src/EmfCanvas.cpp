#include "EmfCanvas.h"

#include <win32/text.h>

#include <algorithm>
#include <cmath>

namespace brennick {

namespace {

const double kPi = 3.14159265358979323846;

COLORREF paperColour(const sxf::SxfColour& c) {
    const bool blackOrWhite = (c.red == c.green && c.green == c.blue) && (c.red == 0 || c.red == 255);
    return blackOrWhite ? RGB(255, 255, 255) : RGB(c.red, c.green, c.blue);
}

}  // namespace

EmfCanvas::EmfCanvas(double widthMm, double heightMm, const std::u16string& description)
    : writer_(std::max<int32_t>(1, static_cast<int32_t>(std::lround(widthMm * kDpi / 25.4))),
              std::max<int32_t>(1, static_cast<int32_t>(std::lround(heightMm * kDpi / 25.4))), kDpi, description) {}

LONG EmfCanvas::px(double mm) const {
    const double v = mm * kDpi / 25.4;
    return static_cast<LONG>(std::isfinite(v) ? std::clamp(std::lround(v), -(1L << 30), 1L << 30) : 0);
}

POINTL EmfCanvas::point(double x, double y) const { return POINTL{px(x), px(y)}; }

void EmfCanvas::pen(const sxf::SxfColour& colour, double width) {
    writer_.pen(paperColour(colour), std::max<LONG>(1, px(width)));
}

void EmfCanvas::polyline(const std::vector<double>& points) {
    std::vector<POINTL> out;
    out.reserve(points.size() / 2);
    for (size_t i = 0; i + 1 < points.size(); i += 2) out.push_back(point(points[i], points[i + 1]));
    writer_.polyline(out);
}

void EmfCanvas::arc(const sxf::SxfArc& a) {
    const double turn = std::fmod(std::fabs(a.rotation), 180.0);
    const bool onAxes = a.rx == a.ry || turn < 1e-9 || std::fabs(turn - 90.0) < 1e-9;
    if (!onAxes) {
        polyline(sxf::arcPoints(a));
        return;
    }
    // Turned a quarter, the ellipse's box has its radii the other way round.
    const bool quarter = a.rx != a.ry && std::fabs(turn - 90.0) < 1e-9;
    const double rx = quarter ? a.ry : a.rx, ry = quarter ? a.rx : a.ry;
    const double r = a.rotation * kPi / 180.0;
    const auto at = [&](double degrees) {
        // The point of a parameter angle of the ellipse, on the page.
        const double t = degrees * kPi / 180.0;
        const double ex = a.rx * std::cos(t), ey = a.ry * std::sin(t);
        return point(a.cx + ex * std::cos(r) - ey * std::sin(r), a.cy + ex * std::sin(r) + ey * std::cos(r));
    };
    const RECTL box{px(a.cx - rx), px(a.cy - ry), px(a.cx + rx), px(a.cy + ry)};
    if (std::fabs(a.sweep) >= 360.0) {
        const POINTL p = at(a.start);
        writer_.arc(box, p, p);
        return;
    }
    // The metafile's arcs run counterclockwise as seen, page angles clockwise.
    const double from = a.sweep > 0 ? a.start + a.sweep : a.start;
    const double to = a.sweep > 0 ? a.start : a.start + a.sweep;
    writer_.arc(box, at(from), at(to));
}

void EmfCanvas::text(const sxf::SxfTextPlacement& t, const sxf::SxfColour& colour) {
    if (!textStarted_) {
        writer_.transparentText();
        textStarted_ = true;
    }
    const int column = (t.anchor - 1) % 3, row = (t.anchor - 1) / 3;
    writer_.textAlign(TA_BASELINE | (column == 0 ? TA_LEFT : column == 1 ? 6u : 2u));
    writer_.textColour(paperColour(colour));
    writer_.font(-std::max<LONG>(1, px(t.height)), static_cast<int32_t>(std::lround(-t.angle * 10.0)), 400,
                 u"IPAGothic");
    // The baseline lies below the anchor by the part of the box above it.
    const double r = t.angle * kPi / 180.0;
    const double down = row * t.height / 2.0;
    const POINTL at = point(t.x - std::sin(r) * down, t.y + std::cos(r) * down);
    writer_.text(at.x, at.y, rz::toUtf16(t.text));
}

}  // namespace brennick
