#include "SfcForm.h"

#include "StepParams.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace sxf {

namespace {

// Features whose record holds a text, by the position of the parameter in the feature comment
// (and of the text flag, for leaders and balloons).
struct TextFeature {
    const char* name;
    const char* type;
    size_t text;
    int flag;
};
const TextFeature kTextFeatures[] = {
    {"TEXT_STRING_FEATURE", type::kText, 3, -1},
    {"LINEAR_DIM_FEATURE", type::kLinearDimension, 34, -1},
    {"CURVE_DIM_FEATURE", type::kCurveDimension, 35, -1},
    {"ANGULAR_DIM_FEATURE", type::kAngularDimension, 35, -1},
    {"RADIUS_DIM_FEATURE", type::kRadiusDimension, 15, -1},
    {"DIAMETER_DIM_FEATURE", type::kDiameterDimension, 20, -1},
    {"LABEL_FEATURE", type::kLabel, 11, 9},
    {"BALLOON_FEATURE", type::kBalloon, 14, 12},
};

// Hatches: the outer boundary, the number of inner ones and their list are the last three
// parameters whatever comes before them.
struct HatchFeature {
    const char* name;
    const char* type;
    size_t minimum;
};
const HatchFeature kHatchFeatures[] = {
    {"FILL_AREA_STYLE_COLOUR_FEATURE", type::kFillColour, 5},
    {"FILL_AREA_STYLE_TILES_FEATURE", type::kFillTiles, 15},
    {"FILL_AREA_STYLE_HATCHING_FEATURE", type::kFillHatching, 5},
    {"EXTERNALLY_DEFINED_HATCH_FEATURE", type::kExternalHatch, 5},
};

// Drawn features: the layer code is their first parameter; colour, line type and line width
// follow where the feature has them (-1: it has none).
struct ElementFeature {
    const char* name;
    SxfElementKind kind;
    int colour;
    int lineType;
    int lineWidth;
};
const ElementFeature kElementFeatures[] = {
    {"LINE_FEATURE", SxfElementKind::Line, 1, 2, 3},
    {"POLYLINE_FEATURE", SxfElementKind::Curve, 1, 2, 3},
    {"CIRCLE_FEATURE", SxfElementKind::Curve, 1, 2, 3},
    {"ARC_FEATURE", SxfElementKind::Curve, 1, 2, 3},
    {"ELLIPSE_FEATURE", SxfElementKind::Curve, 1, 2, 3},
    {"ELLIPSE_ARC_FEATURE", SxfElementKind::Curve, 1, 2, 3},
    {"SPLINE_FEATURE", SxfElementKind::Curve, 1, 2, 3},
    {"CLOTHOID_FEATURE", SxfElementKind::Curve, 1, 2, 3},
    {"TEXT_STRING_FEATURE", SxfElementKind::Text, 1, -1, -1},
    {"POINT_MARKER_FEATURE", SxfElementKind::Marker, 1, -1, -1},
    {"LINEAR_DIM_FEATURE", SxfElementKind::Annotation, 1, 2, 3},
    {"CURVE_DIM_FEATURE", SxfElementKind::Annotation, 1, 2, 3},
    {"ANGULAR_DIM_FEATURE", SxfElementKind::Annotation, 1, 2, 3},
    {"RADIUS_DIM_FEATURE", SxfElementKind::Annotation, 1, 2, 3},
    {"DIAMETER_DIM_FEATURE", SxfElementKind::Annotation, 1, 2, 3},
    {"LABEL_FEATURE", SxfElementKind::Annotation, 1, 2, 3},
    {"BALLOON_FEATURE", SxfElementKind::Annotation, 1, 2, 3},
    {"FILL_AREA_STYLE_COLOUR_FEATURE", SxfElementKind::Hatch, 1, -1, -1},  // filled with one colour
    {"FILL_AREA_STYLE_TILES_FEATURE", SxfElementKind::Hatch, -1, -1, -1},
    {"FILL_AREA_STYLE_HATCHING_FEATURE", SxfElementKind::Hatch, -1, -1, -1},
    {"EXTERNALLY_DEFINED_HATCH_FEATURE", SxfElementKind::Hatch, -1, -1, -1},
};
const char kPlacement[] = "SFIG_LOCATE_FEATURE";
const char kWidth[] = "WIDTH_FEATURE";
const char kUserColour[] = "USER_DEFINED_COLOUR_FEATURE";
const char kUserLineType[] = "USER_DEFINED_FONT_FEATURE";

uint8_t component(int32_t value) { return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); }

const char kAttribute[] = "DRAWING_ATTRIBUTE_FEATURE";
const char kLayer[] = "LAYER_FEATURE";
const char kCurve[] = "COMPOSITE_CURVE_ORG_FEATURE";
const char kFigure[] = "SFIG_ORG_FEATURE";
const char kSheet[] = "DRAWING_SHEET_FEATURE";

}  // namespace

StepReader::Want SfcForm::wanted(const std::string& name, bool) {
    // Asked for every feature of a drawing: one look-up in a set of the few names read.
    static const std::unordered_set<std::string> read = [] {
        std::unordered_set<std::string> names = {kLayer, kCurve, kFigure, kSheet, kAttribute};
        for (const TextFeature& f : kTextFeatures) names.insert(f.name);
        for (const HatchFeature& f : kHatchFeatures) names.insert(f.name);
        return names;
    }();
    return read.count(name) ? StepReader::Want::Read : StepReader::Want::Drop;
}

StepReader::Want SfcForm::wantedWithElements(const std::string& name, bool complex) {
    static const std::unordered_set<std::string> read = [] {
        std::unordered_set<std::string> names = {kPlacement, kWidth, kUserColour, kUserLineType};
        for (const ElementFeature& f : kElementFeatures) names.insert(f.name);
        return names;
    }();
    return read.count(name) ? StepReader::Want::Read : wanted(name, complex);
}

void SfcForm::add(const StepInstance& instance) {
    if (instance.parts.size() != 1) return;
    const StepPartial& record = instance.parts.front();
    const std::vector<StepValue>& p = record.params;
    if (record.name == kLayer) {
        std::string name;
        if (params::text(p, 0, name)) content_.layers.push_back(name);
        return;
    }
    if (record.name == kCurve) {
        SxfAssembly assembly;
        assembly.kind = kCurveAssembly;
        close(std::move(assembly), instance.id);
        return;
    }
    if (record.name == kFigure) {
        SxfAssembly assembly;
        assembly.kind = kFigureAssembly;
        if (!params::text(p, 0, assembly.name)) return;
        close(std::move(assembly), instance.id);
        return;
    }
    if (record.name == kSheet) {
        SxfAssembly assembly;
        assembly.kind = kSheetAssembly;
        SxfSheet& sheet = assembly.sheet;
        if (!params::text(p, 0, sheet.name) || !params::integer(p, 1, sheet.sizeKind) ||
            !params::integer(p, 2, sheet.orientation) || !params::integer(p, 3, sheet.width) ||
            !params::integer(p, 4, sheet.height))
            return;
        close(std::move(assembly), instance.id);
        return;
    }
    if (options_.readElements) {
        if (record.name == kWidth) {
            double width = 0.0;
            if (params::real(p, 0, width)) content_.userWidths.push_back(width);
            return;
        }
        // User-defined colours and line types keep their place in the codes even when a record
        // does not read.
        if (record.name == kUserColour) {
            int32_t r = 0, g = 0, b = 0;
            params::integer(p, 0, r);
            params::integer(p, 1, g);
            params::integer(p, 2, b);
            content_.userColours.push_back(SxfColour{std::string(), component(r), component(g), component(b)});
            return;
        }
        if (record.name == kUserLineType) {
            std::string name;
            params::text(p, 0, name);
            content_.userLineTypes.push_back(name);
            return;
        }
        SxfElement drawn;
        if (element(record.name, p, drawn) && (!options_.readGeometry || geometry(record.name, p, drawn)))
            pendingElements_.push_back(std::move(drawn));
    }
    SxfFeature out;
    if (feature(record.name, p, out)) pending_.push_back(std::move(out));
}

void SfcForm::close(SxfAssembly assembly, int64_t id) {
    assembly.features = std::move(pending_);
    pending_.clear();
    assembly.elements = std::move(pendingElements_);
    pendingElements_.clear();
    if (options_.readGeometry && assembly.kind == kCurveAssembly) {
        std::vector<SxfPath>& strokes = curves_[id];
        for (const SxfElement& segment : assembly.elements)
            strokes.insert(strokes.end(), segment.paths.begin(), segment.paths.end());
    }
    content_.assemblies.push_back(std::move(assembly));
}

namespace {

// Degrees from `start` to `end` going round as `clockwise` says, as a signed sweep; equal
// angles go all the way round.
double sweepOf(double start, double end, bool clockwise) {
    double sweep = clockwise ? start - end : end - start;
    sweep = std::fmod(sweep, 360.0);
    if (!std::isfinite(sweep)) return 360.0;
    if (sweep <= 0.0) sweep += 360.0;
    return clockwise ? -sweep : sweep;
}

// Points of a clothoid of parameter `a` from `from` to `to` along it, at its origin, turning left
// (or right), then turned by `angle` and moved to (x, y).
std::vector<double> clothoid(double x, double y, double a, bool right, double angle, double from, double to) {
    std::vector<double> points;
    if (!(a > 0.0) || !std::isfinite(from) || !std::isfinite(to) || from == to) return points;
    const int segments = 64;
    const double radians = angle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    // Integrated in small steps from the origin, so the first point is right too.
    const int steps = 2048;
    double px = 0.0, py = 0.0, at = 0.0;
    const double step = std::max(std::fabs(from), std::fabs(to)) / steps;
    auto advance = [&](double target) {
        while (step > 0.0 && std::fabs(target - at) > 1e-12) {
            const double next = at + std::clamp(target - at, -step, step);
            const double mid = (at + next) / 2.0;
            const double phi = mid * std::fabs(mid) / (2.0 * a * a);
            px += std::cos(phi) * (next - at);
            py += std::sin(phi) * (next - at);
            at = next;
        }
    };
    for (int i = 0; i <= segments; ++i) {
        advance(from + (to - from) * i / segments);
        const double ly = right ? -py : py;
        points.push_back(x + px * c - ly * s);
        points.push_back(y + px * s + ly * c);
    }
    return points;
}

}  // namespace

bool SfcForm::geometry(const std::string& name, const std::vector<StepValue>& p, SxfElement& out) const {
    const auto r = [&p](size_t index) {
        double value = 0.0;
        params::real(p, index, value);
        return std::isfinite(value) ? value : 0.0;
    };
    const auto flag = [&p](size_t index) {
        int32_t value = 0;
        params::integer(p, index, value);
        return value;
    };
    SxfPath path;
    if (name == "LINE_FEATURE") {
        path.points = {r(4), r(5), r(6), r(7)};
    } else if (name == "POLYLINE_FEATURE" || name == "SPLINE_FEATURE") {
        const size_t first = name == "POLYLINE_FEATURE" ? 5 : 6;
        std::vector<double> xs, ys;
        if (!params::realList(p, first, xs) || !params::realList(p, first + 1, ys)) return false;
        const size_t n = std::min(xs.size(), ys.size());
        for (size_t i = 0; i < n; ++i) {
            path.points.push_back(xs[i]);
            path.points.push_back(ys[i]);
        }
    } else if (name == "CIRCLE_FEATURE") {
        path.isArc = true;
        path.arc = SxfArc{r(4), r(5), r(6), r(6), 0.0, 0.0, 360.0};
    } else if (name == "ARC_FEATURE") {
        path.isArc = true;
        path.arc = SxfArc{r(4), r(5), r(6), r(6), 0.0, r(8), sweepOf(r(8), r(9), flag(7) != 0)};
    } else if (name == "ELLIPSE_FEATURE") {
        path.isArc = true;
        path.arc = SxfArc{r(4), r(5), r(6), r(7), r(8), 0.0, 360.0};
    } else if (name == "ELLIPSE_ARC_FEATURE") {
        path.isArc = true;
        path.arc = SxfArc{r(4), r(5), r(6), r(7), r(9), r(10), sweepOf(r(10), r(11), flag(8) != 0)};
    } else if (name == "CLOTHOID_FEATURE") {
        path.points = clothoid(r(4), r(5), r(6), flag(7) != 0, r(8), r(9), r(10));
    } else if (name == "TEXT_STRING_FEATURE") {
        SxfTextPlacement text;
        if (!params::text(p, 3, text.text)) return false;
        text.x = r(4);
        text.y = r(5);
        text.height = r(6);
        text.width = r(7);
        text.angle = r(9);
        text.anchor = std::clamp(flag(11), 1, 9);
        out.texts.push_back(std::move(text));
        return true;
    } else if (out.kind == SxfElementKind::Hatch) {
        boundaries(p, out);
        return true;
    } else {
        // Markers, dimensions, leaders and balloons are elements without geometry.
        return true;
    }
    out.paths.push_back(std::move(path));
    return true;
}

void SfcForm::boundaries(const std::vector<StepValue>& p, SxfElement& out) const {
    if (p.size() < 3) return;
    int32_t outer = 0;
    std::vector<int32_t> inner;
    params::integer(p, p.size() - 3, outer);
    params::integerList(p, p.size() - 1, inner);
    inner.insert(inner.begin(), outer);
    for (int32_t id : inner) {
        auto found = curves_.find(id);
        if (found != curves_.end()) out.paths.insert(out.paths.end(), found->second.begin(), found->second.end());
    }
}

bool SfcForm::element(const std::string& name, const std::vector<StepValue>& p, SxfElement& out) const {
    if (name == kPlacement) {
        out.kind = SxfElementKind::Placement;
        out.points.resize(2);
        return params::integer(p, 0, out.layer) && params::text(p, 1, out.figure) && params::real(p, 2, out.points[0]) &&
               params::real(p, 3, out.points[1]) && params::real(p, 4, out.angle) && params::real(p, 5, out.ratioX) &&
               params::real(p, 6, out.ratioY);
    }
    for (const ElementFeature& f : kElementFeatures) {
        if (name != f.name) continue;
        out.kind = f.kind;
        if (!params::integer(p, 0, out.layer)) return false;
        if (f.colour >= 0 && !params::integer(p, static_cast<size_t>(f.colour), out.colour)) return false;
        if (f.lineType >= 0 && !params::integer(p, static_cast<size_t>(f.lineType), out.lineType)) return false;
        if (f.lineWidth >= 0 && !params::integer(p, static_cast<size_t>(f.lineWidth), out.lineWidth)) return false;
        if (f.kind == SxfElementKind::Line) {
            out.points.resize(4);
            for (size_t i = 0; i < 4; ++i)
                if (!params::real(p, 4 + i, out.points[i])) return false;
        }
        return true;
    }
    return false;
}

bool SfcForm::feature(const std::string& name, const std::vector<StepValue>& p, SxfFeature& out) const {
    if (name == kAttribute) {
        out.type = type::kAttribute;
        out.texts.resize(9);
        out.numbers.resize(3);
        for (size_t i = 0; i < 7; ++i)
            if (!params::text(p, i, out.texts[i])) return false;
        for (size_t i = 0; i < 3; ++i)
            if (!params::integer(p, 7 + i, out.numbers[i])) return false;
        return params::text(p, 10, out.texts[7]) && params::text(p, 11, out.texts[8]);
    }
    for (const TextFeature& f : kTextFeatures) {
        if (name != f.name) continue;
        out.type = f.type;
        out.texts.resize(1);
        if (!params::text(p, f.text, out.texts[0])) return false;
        if (f.flag >= 0 && !params::integer(p, static_cast<size_t>(f.flag), out.textFlag)) return false;
        return keeps(options_, out.texts[0]);
    }
    for (const HatchFeature& f : kHatchFeatures) {
        if (name != f.name) continue;
        if (p.size() < f.minimum) return false;
        out.type = f.type;
        return params::integer(p, p.size() - 3, out.outerBoundary) &&
               params::integerList(p, p.size() - 1, out.innerBoundaries);
    }
    return false;
}

}  // namespace sxf
