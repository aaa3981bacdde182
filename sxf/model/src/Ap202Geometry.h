// The geometry of the AP202 form, kept when the caller asks for it: points, directions, vectors
// and 2D placements, the curves (polylines, lines, circles, ellipses, trimmed curves, B-splines
// and composite curves), the texts' placements, alignments, extents and box heights, and the
// symbol targets of figure placements. Curves resolve into strokes at the end, through their
// references in either direction; a chain deeper than kMaxDepth resolves to nothing.
#pragma once

#include <sxf/SxfDrawing.h>
#include <sxf/StepValue.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace sxf {

class Ap202Geometry {
public:
    static constexpr int kMaxDepth = 32;

    // Whether instances (or parts of complex ones) of this upper-case name are read for it.
    static bool reads(const std::string& name);

    // Takes a geometric instance or part.
    void add(int64_t id, const StepPartial& part);
    // A text literal: its text, placement, alignment and, with extent, the extent.
    void addLiteral(int64_t id, const StepPartial& part);
    // A text style: its box height, when it has box characteristics.
    void addTextStyle(int64_t id, const StepPartial& part);
    // A symbol (or mapped item) and its target.
    void addSymbol(int64_t id, int64_t target);

    // The strokes of a curve (appended).
    void strokes(int64_t curve, std::vector<SxfPath>& out) const;
    // The placed text of a literal; `height` when the style gave one (else its extent's, else
    // kDefaultTextHeight).
    bool text(int64_t literal, double height, SxfTextPlacement& out) const;
    // The box height of a text style; 0 when it has none.
    double boxHeight(int64_t style) const;
    // The place, angle and ratios of a symbol's target.
    bool place(int64_t symbol, SxfElement& placement) const;

    static constexpr double kDefaultTextHeight = 2.5;

private:
    enum class CurveKind : uint8_t { Polyline, Line, Circle, Ellipse, Trimmed, Spline, Composite, Segment };
    struct Trim {
        bool parameter = false;
        double value = 0.0;
        int64_t point = 0;
    };
    struct Curve {
        CurveKind kind = CurveKind::Polyline;
        std::vector<int64_t> refs;  // points, or segments
        int64_t basis = 0;          // the placement, the line's point, the trimmed or segment's curve
        int64_t vector = 0;
        double a = 0.0, b = 0.0;
        Trim trims[2];
        bool sense = true;
    };
    struct Literal {
        std::string text;
        int64_t placement = 0;
        std::string alignment;
        int64_t extent = 0;
    };
    struct Target {
        int64_t placement = 0;
        double ratioX = 1.0, ratioY = 1.0;
    };

    static Curve curve(CurveKind kind, int64_t basis, std::vector<int64_t> refs = {});
    bool point(int64_t id, double& x, double& y) const;
    bool direction(int64_t id, double& x, double& y) const;
    // Location and angle (degrees) of a 2D placement; the origin when there is none.
    void placement(int64_t id, double& x, double& y, double& angle) const;
    void strokes(int64_t curve, std::vector<SxfPath>& out, int depth) const;
    // Where on the basis curve a trim falls: its angle (conics) or its point (lines).
    double trimAngle(const Trim& trim, const SxfArc& basis) const;
    bool trimPoint(const Trim& trim, const Curve& line, double& x, double& y) const;

    std::unordered_map<int64_t, std::pair<double, double>> points_;
    std::unordered_map<int64_t, std::pair<double, double>> directions_;
    std::unordered_map<int64_t, std::pair<int64_t, double>> vectors_;     // direction, magnitude
    std::unordered_map<int64_t, std::pair<int64_t, int64_t>> placements_;  // location, reference direction
    std::unordered_map<int64_t, Curve> curves_;
    std::unordered_map<int64_t, Literal> literals_;
    std::unordered_map<int64_t, std::pair<double, double>> extents_;
    std::unordered_map<int64_t, double> boxHeights_;
    std::unordered_map<int64_t, int64_t> symbolTargets_;
    std::unordered_map<int64_t, Target> targets_;
};

}  // namespace sxf
