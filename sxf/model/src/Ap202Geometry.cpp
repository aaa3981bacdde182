#include "Ap202Geometry.h"

#include "StepParams.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace sxf {

namespace {

const double kPi = 3.14159265358979323846;

int64_t ref(const std::vector<StepValue>& p, size_t index) {
    const StepValue* v = params::at(p, index);
    return v && v->isReference() ? v->integer : 0;
}

double num(const std::vector<StepValue>& p, size_t index) {
    const StepValue* v = params::at(p, index);
    if (v && v->kind == StepValue::Kind::Typed && !v->items.empty()) v = &v->items.front();
    const double value = v && v->isNumber() ? v->number() : 0.0;
    return std::isfinite(value) ? value : 0.0;
}

// The numbers of a list of numbers (coordinates).
std::vector<double> numbers(const StepValue* list) {
    std::vector<double> out;
    if (!list || !list->isList()) return out;
    for (const StepValue& item : list->items)
        if (item.isNumber() && std::isfinite(item.number())) out.push_back(item.number());
    return out;
}

bool isTrue(const std::vector<StepValue>& p, size_t index) {
    const StepValue* v = params::at(p, index);
    return !v || v->kind != StepValue::Kind::Enumeration || v->text != "F";
}

double normalised(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    return d;
}

// The anchor (1 to 9) of an alignment such as "baseline left", "centre" or "top right".
int32_t anchorOf(const std::string& alignment) {
    std::string a;
    for (char c : alignment) a += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    int column = 0;  // left
    if (a.find("right") != std::string::npos)
        column = 2;
    else if (a.find("left") == std::string::npos && (a.find("centre") != std::string::npos || a.find("center") != std::string::npos))
        column = 1;
    int row = 0;  // bottom or baseline
    if (a.find("top") != std::string::npos)
        row = 2;
    else if (a.compare(0, 6, "centre") == 0 || a.compare(0, 6, "center") == 0 || a.compare(0, 6, "middle") == 0)
        row = 1;
    return row * 3 + column + 1;
}

}  // namespace

bool Ap202Geometry::reads(const std::string& name) {
    static const std::unordered_set<std::string> names = {
        "CARTESIAN_POINT", "DIRECTION",       "VECTOR",         "AXIS2_PLACEMENT_2D",
        "POLYLINE",        "LINE",            "CIRCLE",         "ELLIPSE",
        "TRIMMED_CURVE",   "B_SPLINE_CURVE",  "B_SPLINE_CURVE_WITH_KNOTS",
        "COMPOSITE_CURVE", "COMPOSITE_CURVE_SEGMENT", "PLANAR_EXTENT", "SYMBOL_TARGET"};
    return names.count(name) != 0;
}

Ap202Geometry::Curve Ap202Geometry::curve(CurveKind kind, int64_t basis, std::vector<int64_t> refs) {
    Curve c;
    c.kind = kind;
    c.basis = basis;
    c.refs = std::move(refs);
    return c;
}

void Ap202Geometry::add(int64_t id, const StepPartial& part) {
    const std::vector<StepValue>& p = part.params;
    const std::string& n = part.name;
    // Complex parts carry no name parameter: their parameters start one place earlier.
    if (n == "CARTESIAN_POINT" || n == "DIRECTION") {
        const std::vector<double> c = numbers(params::at(p, 1));
        if (c.size() < 2) return;
        (n == "DIRECTION" ? directions_ : points_)[id] = {c[0], c[1]};
    } else if (n == "VECTOR") {
        vectors_[id] = {ref(p, 1), num(p, 2)};
    } else if (n == "AXIS2_PLACEMENT_2D") {
        placements_[id] = {ref(p, 1), ref(p, 2)};
    } else if (n == "POLYLINE") {
        curves_[id] = curve(CurveKind::Polyline, 0, params::references(params::at(p, 1)));
    } else if (n == "LINE") {
        Curve c = curve(CurveKind::Line, ref(p, 1));
        c.vector = ref(p, 2);
        curves_[id] = c;
    } else if (n == "CIRCLE" || n == "ELLIPSE") {
        Curve c;
        c.kind = n == "CIRCLE" ? CurveKind::Circle : CurveKind::Ellipse;
        c.basis = ref(p, 1);
        c.a = num(p, 2);
        c.b = n == "CIRCLE" ? c.a : num(p, 3);
        curves_[id] = c;
    } else if (n == "TRIMMED_CURVE") {
        Curve c;
        c.kind = CurveKind::Trimmed;
        c.basis = ref(p, 1);
        for (int t = 0; t < 2; ++t) {
            const StepValue* list = params::at(p, 2 + size_t(t));
            if (!list || !list->isList()) continue;
            for (int64_t point : list->references) c.trims[t].point = point;
            for (const StepValue& item : list->items) {
                if (item.isReference()) c.trims[t].point = item.integer;
                if (item.kind == StepValue::Kind::Typed && !item.items.empty() && item.items.front().isNumber()) {
                    c.trims[t].parameter = true;
                    c.trims[t].value = item.items.front().number();
                }
            }
        }
        c.sense = isTrue(p, 4);
        curves_[id] = c;
    } else if (n == "B_SPLINE_CURVE" || n == "B_SPLINE_CURVE_WITH_KNOTS") {
        // A complex instance's B_SPLINE_CURVE part has no name: degree, points, ...
        const StepValue* list = params::at(p, 2);
        if (!list || !list->isList()) list = params::at(p, 1);
        if (!list || !list->isList()) return;
        Curve c;
        c.kind = CurveKind::Spline;
        c.refs = params::references(list);
        if (curves_.count(id) == 0 || !c.refs.empty()) curves_[id] = std::move(c);
    } else if (n == "COMPOSITE_CURVE") {
        curves_[id] = curve(CurveKind::Composite, 0, params::references(params::at(p, 1)));
    } else if (n == "COMPOSITE_CURVE_SEGMENT") {
        Curve c = curve(CurveKind::Segment, ref(p, 2));
        c.sense = isTrue(p, 1);
        curves_[id] = c;
    } else if (n == "PLANAR_EXTENT") {
        extents_[id] = {num(p, 1), num(p, 2)};
    } else if (n == "SYMBOL_TARGET") {
        targets_[id] = Target{ref(p, 1), num(p, 2), num(p, 3)};
    }
}

void Ap202Geometry::addLiteral(int64_t id, const StepPartial& part) {
    const std::vector<StepValue>& p = part.params;
    Literal literal;
    params::text(p, 1, literal.text);
    literal.placement = ref(p, 2);
    params::text(p, 3, literal.alignment);
    if (part.name == "TEXT_LITERAL_WITH_EXTENT") literal.extent = ref(p, 6);
    literals_[id] = std::move(literal);
}

void Ap202Geometry::addTextStyle(int64_t id, const StepPartial& part) {
    if (part.name != "TEXT_STYLE_WITH_BOX_CHARACTERISTICS") return;
    const StepValue* list = params::at(part.params, 2);
    if (!list || !list->isList()) return;
    for (const StepValue& item : list->items)
        if (item.kind == StepValue::Kind::Typed && item.text == "BOX_HEIGHT" && !item.items.empty() &&
            item.items.front().isNumber())
            boxHeights_[id] = item.items.front().number();
}

void Ap202Geometry::addSymbol(int64_t id, int64_t target) { symbolTargets_[id] = target; }

bool Ap202Geometry::point(int64_t id, double& x, double& y) const {
    auto found = points_.find(id);
    if (found == points_.end()) return false;
    x = found->second.first;
    y = found->second.second;
    return true;
}

bool Ap202Geometry::direction(int64_t id, double& x, double& y) const {
    auto found = directions_.find(id);
    if (found == directions_.end()) return false;
    const double length = std::hypot(found->second.first, found->second.second);
    if (!(length > 0.0)) return false;
    x = found->second.first / length;
    y = found->second.second / length;
    return true;
}

void Ap202Geometry::placement(int64_t id, double& x, double& y, double& angle) const {
    x = y = angle = 0.0;
    auto found = placements_.find(id);
    if (found == placements_.end()) return;
    point(found->second.first, x, y);
    double dx = 1.0, dy = 0.0;
    if (direction(found->second.second, dx, dy)) angle = std::atan2(dy, dx) * 180.0 / kPi;
}

void Ap202Geometry::strokes(int64_t curve, std::vector<SxfPath>& out) const { strokes(curve, out, 0); }

double Ap202Geometry::trimAngle(const Trim& trim, const SxfArc& basis) const {
    if (trim.parameter) return trim.value;
    double x = 0.0, y = 0.0;
    if (!point(trim.point, x, y)) return basis.start;
    // The point in the ellipse's own frame, as the parameter angle.
    const double r = -basis.rotation * kPi / 180.0;
    const double dx = (x - basis.cx) * std::cos(r) - (y - basis.cy) * std::sin(r);
    const double dy = (x - basis.cx) * std::sin(r) + (y - basis.cy) * std::cos(r);
    return std::atan2(basis.ry > 0 ? dy / basis.ry : dy, basis.rx > 0 ? dx / basis.rx : dx) * 180.0 / kPi;
}

bool Ap202Geometry::trimPoint(const Trim& trim, const Curve& line, double& x, double& y) const {
    if (!trim.parameter) return point(trim.point, x, y);
    double px = 0.0, py = 0.0, dx = 1.0, dy = 0.0;
    if (!point(line.basis, px, py)) return false;
    auto vector = vectors_.find(line.vector);
    if (vector == vectors_.end() || !direction(vector->second.first, dx, dy)) return false;
    x = px + trim.value * vector->second.second * dx;
    y = py + trim.value * vector->second.second * dy;
    return true;
}

void Ap202Geometry::strokes(int64_t id, std::vector<SxfPath>& out, int depth) const {
    if (depth > kMaxDepth) return;
    auto found = curves_.find(id);
    if (found == curves_.end()) return;
    const Curve& c = found->second;
    SxfPath path;
    switch (c.kind) {
    case CurveKind::Polyline:
    case CurveKind::Spline:
        for (int64_t p : c.refs) {
            double x = 0.0, y = 0.0;
            if (!point(p, x, y)) continue;
            path.points.push_back(x);
            path.points.push_back(y);
        }
        if (path.points.size() >= 4) out.push_back(std::move(path));
        return;
    case CurveKind::Line:
        return;  // unbounded: drawn only where it is trimmed
    case CurveKind::Circle:
    case CurveKind::Ellipse:
        path.isArc = true;
        placement(c.basis, path.arc.cx, path.arc.cy, path.arc.rotation);
        path.arc.rx = c.a;
        path.arc.ry = c.b;
        out.push_back(path);
        return;
    case CurveKind::Trimmed: {
        auto basis = curves_.find(c.basis);
        if (basis == curves_.end()) return;
        if (basis->second.kind == CurveKind::Line) {
            double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
            if (!trimPoint(c.trims[0], basis->second, x1, y1) || !trimPoint(c.trims[1], basis->second, x2, y2)) return;
            path.points = {x1, y1, x2, y2};
            out.push_back(std::move(path));
            return;
        }
        std::vector<SxfPath> whole;
        strokes(c.basis, whole, depth + 1);
        if (whole.size() != 1 || !whole.front().isArc) {
            out.insert(out.end(), whole.begin(), whole.end());
            return;
        }
        path = whole.front();
        const double from = trimAngle(c.trims[0], path.arc);
        const double to = trimAngle(c.trims[1], path.arc);
        double sweep = c.sense ? normalised(to - from) : -normalised(from - to);
        if (sweep == 0.0) sweep = c.sense ? 360.0 : -360.0;
        path.arc.start = from;
        path.arc.sweep = sweep;
        out.push_back(path);
        return;
    }
    case CurveKind::Composite:
        for (int64_t segment : c.refs) strokes(segment, out, depth + 1);
        return;
    case CurveKind::Segment:
        strokes(c.basis, out, depth + 1);
        return;
    }
}

double Ap202Geometry::boxHeight(int64_t style) const {
    auto found = boxHeights_.find(style);
    return found == boxHeights_.end() ? 0.0 : found->second;
}

bool Ap202Geometry::text(int64_t literal, double height, SxfTextPlacement& out) const {
    auto found = literals_.find(literal);
    if (found == literals_.end()) return false;
    const Literal& l = found->second;
    out.text = l.text;
    placement(l.placement, out.x, out.y, out.angle);
    out.anchor = anchorOf(l.alignment);
    auto extent = extents_.find(l.extent);
    if (extent != extents_.end()) out.width = extent->second.first;
    out.height = height > 0.0 ? height
                 : extent != extents_.end() && extent->second.second > 0.0 ? extent->second.second
                                                                             : kDefaultTextHeight;
    return true;
}

bool Ap202Geometry::place(int64_t symbol, SxfElement& placement) const {
    auto target = symbolTargets_.find(symbol);
    if (target == symbolTargets_.end()) return false;
    auto t = targets_.find(target->second);
    if (t == targets_.end()) return false;
    double x = 0.0, y = 0.0, angle = 0.0;
    this->placement(t->second.placement, x, y, angle);
    placement.points = {x, y};
    placement.angle = angle;
    placement.ratioX = t->second.ratioX != 0.0 ? t->second.ratioX : 1.0;
    placement.ratioY = t->second.ratioY != 0.0 ? t->second.ratioY : 1.0;
    return true;
}

}  // namespace sxf
