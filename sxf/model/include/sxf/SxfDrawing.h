// An SXF drawing read into typed records: the header texts and file version, the layer table,
// and the assemblies (composite curves, composite figures, the sheet) with the features that the
// drawing reader looks at. Both forms map onto the same records:
//  - the feature-comment form (".sfc"): each feature comment is one record; an assembly record
//    (composite_curve_org_feature, sfig_org_feature, drawing_sheet_feature) takes as its members
//    the features written after the previous assembly record;
//  - the AP202 form (".p21"): instances of the ISO 10303-202 subset that SXF uses, resolved through
//    their references once the file has been read.
// README.md beside this library lists what is mapped. Features of other kinds are passed over.
// On request both forms also give each assembly's drawn elements (their layer, colour, line type
// and line width codes) with the drawing's colours, line types and line widths behind the codes;
// the feature-comment form also its figure placements, and the sheet's elements with the placed
// figures expanded.
//
// The members that read the drawing walk the records the way the outside SXF library's calls do
// (open, version, tables, assemblies, features, close), so the reader keeps its structure. The
// drawing is read once, when it is opened; only the records kept for the caller stay in memory.
#pragma once

#include <sxf/StepReader.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sxf {

enum class SxfForm { FeatureComment = 1, Ap202 = 2 };

// The texts of the header section's FILE_NAME (the first entry of its author and organization
// lists).
struct SxfHeader {
    std::string fileName;
    std::string timeStamp;
    std::string author;
    std::string organization;
    std::string preprocessorVersion;
    std::string originatingSystem;
    std::string authorization;
};

struct SxfSheet {
    std::string name;
    int32_t sizeKind = 1;
    int32_t orientation = 1;
    int32_t width = 0;
    int32_t height = 0;
};

// Feature type names, as the drawing reader compares them.
namespace type {
constexpr const char* kAttribute = "ATTRIBUTE";
constexpr const char* kText = "TEXT";
constexpr const char* kLinearDimension = "LINEAR_DIMENSION";
constexpr const char* kCurveDimension = "CURVE_DIMENSION";
constexpr const char* kAngularDimension = "ANGULAR_DIMENSION";
constexpr const char* kRadiusDimension = "RADIUS_DIMENSION";
constexpr const char* kDiameterDimension = "DIAMETER_DIMENSION";
constexpr const char* kLabel = "LABEL";
constexpr const char* kBalloon = "BALLOON";
constexpr const char* kFillColour = "FILL_AREA_STYLE_COLOUR";
constexpr const char* kFillTiles = "FILL_AREA_STYLE_TILES";
constexpr const char* kFillHatching = "FILL_AREA_STYLE_HATCHING";
constexpr const char* kExternalHatch = "EXTERNALLY_DEFINED_HATCH";
}  // namespace type

// One feature. ATTRIBUTE: texts 1 to 9 (its seven texts, then its last two) and numbers 1 to 3.
// TEXT and the dimensions: texts[0]. LABEL and BALLOON: textFlag and texts[0]. The four hatch
// kinds: the outer boundary and the inner boundaries.
struct SxfFeature {
    std::string type;
    std::vector<std::string> texts;
    std::vector<int32_t> numbers;
    int32_t textFlag = 0;
    int32_t outerBoundary = 0;
    std::vector<int32_t> innerBoundaries;
};

// Assembly kinds, as the library numbers them.
enum : int { kSheetAssembly = 1, kFigureAssembly = 2, kCurveAssembly = 3 };

// Drawn elements (read only when asked for, SxfReadOptions). The AP202 form gives no points:
// its lines are curves, and its placements stand at the origin unscaled.
enum class SxfElementKind : uint8_t {
    Line,        // line_feature: points holds the start and the end
    Curve,       // polylines, circles, arcs, ellipses, splines, clothoids; AP202 curve occurrences
    Text,        // texts (no line type or width)
    Marker,      // point_marker_feature (no line type or width)
    Annotation,  // dimensions, leaders and balloons
    Hatch,       // the four hatch kinds (layer only)
    Placement,   // a figure placement: figure, points (the place), angle and ratios
    Raster,      // a placed figure whose name begins "$$RASTER$$" (sheetElements only)
};

// The geometry of elements (SxfReadOptions::readGeometry), in the millimetres of the element's
// assembly, y growing upwards, angles in degrees counterclockwise.
// An arc of an ellipse: centre, radii (rx along the ellipse's own x axis, turned by `rotation`),
// the start angle and the sweep (positive counterclockwise); a whole ellipse sweeps 360.
struct SxfArc {
    double cx = 0.0, cy = 0.0;
    double rx = 0.0, ry = 0.0;
    double rotation = 0.0;
    double start = 0.0;
    double sweep = 360.0;
};

// One stroke: a polyline (x, y pairs) or, with `isArc`, an arc.
struct SxfPath {
    std::vector<double> points;
    bool isArc = false;
    SxfArc arc;
};

// A text as placed: its anchor point and which point of its box that is (1 to 9: bottom left,
// bottom centre, bottom right, middle left, middle centre, middle right, top left, top centre,
// top right), the box's height and width (0: the text's own width), its angle.
struct SxfTextPlacement {
    std::string text;
    double x = 0.0, y = 0.0;
    double height = 0.0;
    double width = 0.0;
    double angle = 0.0;
    int32_t anchor = 1;
};

// One element as written: the codes of its layer, colour, line type and line width (0 where
// the feature has none), and what its kind carries, in the coordinates of its assembly.
struct SxfElement {
    SxfElementKind kind = SxfElementKind::Curve;
    int32_t layer = 0;
    int32_t colour = 0;
    int32_t lineType = 0;
    int32_t lineWidth = 0;
    std::vector<double> points;  // x, y pairs
    std::string figure;          // placements: the figure's name; rasters: the image file's name
    double angle = 0.0;          // placements, degrees
    double ratioX = 1.0;
    double ratioY = 1.0;
    // With the geometry: the strokes of lines, curves and hatch boundaries (splines and clothoids
    // as polylines through their points), and the placements of texts.
    std::vector<SxfPath> paths;
    std::vector<SxfTextPlacement> texts;
};

struct SxfAssembly {
    int kind = 0;
    std::string name;  // composite figures; AP202 names without their "$$SXF_..." prefix
    SxfSheet sheet;    // the sheet
    std::vector<SxfFeature> features;
    std::vector<SxfElement> elements;  // feature-comment form, when asked for
};

// A colour of the drawing: a pre-defined one by its SXF name, a user-defined one without a name.
struct SxfColour {
    std::string name;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

struct SxfReadOptions {
    // Texts of TEXT, dimension, LABEL and BALLOON features (and AP202 text literals) for which
    // this answers false are left out while reading; null keeps them all.
    std::function<bool(const std::string& text)> keepText;
    size_t maxDepth = StepReader::kDefaultMaxDepth;
    // Drawn elements with the user-defined colours, line types and line widths; in the
    // feature-comment form also the figure placements.
    bool readElements = false;
    // The elements with their geometry (implies readElements): strokes, texts, and in the AP202
    // form the placements' places, angles and ratios.
    bool readGeometry = false;
};

// Points along an arc (x, y pairs, both ends included), at least one every 5 degrees.
std::vector<double> arcPoints(const SxfArc& arc);

class SxfDrawing {
public:
    enum : int { kLayerTable = 1, kLastTable = 7 };

    SxfDrawing() = default;
    SxfDrawing(const SxfDrawing&) = delete;
    SxfDrawing& operator=(const SxfDrawing&) = delete;

    // Reads the drawing. 0 when it is open for reading; -1 when the file cannot be opened, -2 when
    // it does not begin an exchange structure. A drawing that breaks off later still opens with
    // what was read, and `close` then answers -1.
    int open(const std::string& path, SxfForm form, const SxfReadOptions& options = SxfReadOptions());

    const SxfHeader& header() const { return header_; }
    // The text after the first "$$" of the preprocessor version; empty without one.
    std::string fileVersion() const;

    // The next record of a table (1 to 7; only table 1, the layers, holds records): 1 and the
    // layer name when one was read, 0 when none is left. `end` is set with the last record.
    int readTable(int table, std::string& layerName, bool& end);
    // The next assembly of that kind (file order): 0 with the record, or 0 without one when none is
    // left. `end` is set with the last one. It becomes the assembly whose features are read.
    int readAssembly(int kind, SxfAssembly*& record, bool& end);
    // The next feature of the assembly read last: 1 with the record, 0 when none is left; `end`
    // is set with the last one.
    int readNextFeature(SxfFeature*& record, bool& end);
    // 0 when the drawing was read to the end of its data section, -1 when it broke off or was not
    // open. The records are released.
    int close();

    // The message of the last failure, cleared by the call.
    std::string popMessage();

    // The records as read (tests, and callers that want them whole).
    const std::vector<std::string>& layers() const { return layers_; }
    const std::vector<SxfAssembly>& assemblies() const { return assemblies_; }
    bool complete() const { return complete_; }

    // Whether the drawing was read with its elements, and with their geometry.
    bool elementsRead() const { return elementsRead_; }
    bool geometryRead() const { return geometryRead_; }
    // The sheet's record; null when the drawing has no sheet.
    const SxfSheet* sheet() const;
    // The name of a layer code (1 for the first layer of the table); empty for no such layer.
    std::string layerName(int32_t code) const;
    // A line width code in millimetres: 1 to 9 are the fixed widths 0.13 to 2.0, 10 and above the
    // widths of the drawing's width_feature records in file order; 0 for no such code.
    double lineWidth(int32_t code) const;
    // A colour code: 1 to 16 are the pre-defined colours ("black" to "darkgray"), 17 and above
    // the drawing's user-defined colours in file order. False for no such code.
    bool colour(int32_t code, SxfColour& out) const;
    // A line type code: 1 to 15 are the pre-defined line types ("continuous" to
    // "double-dashed triplicate-dotted"), 16 and above the drawing's user-defined line types in
    // file order; their SXF name, empty for no such code.
    std::string lineTypeName(int32_t code) const;
    // The pre-defined colour of that SXF name (1 to 16), 0 for none.
    static int32_t predefinedColour(const std::string& name);
    // The pre-defined line type of that SXF name (1 to 15), 0 for none.
    static int32_t predefinedLineType(const std::string& name);
    static constexpr int32_t kPredefinedColours = 16;
    static constexpr int32_t kPredefinedLineTypes = 15;
    static constexpr int32_t kPredefinedWidths = 9;
    // The elements of the sheet with every figure placement replaced by the figure's elements,
    // points, strokes and texts moved onto the sheet (ratios, then the angle, then the place; an
    // arc under unequal ratios becomes a polyline). A placed figure
    // whose name begins "$$RASTER$$" becomes one Raster element on the placement's layer, its
    // corners the placed unit square. False when a placement names no figure, figures nest
    // deeper than 16 or the walk would visit more than `limit` elements and placements: what was
    // expanded is kept.
    bool sheetElements(std::vector<SxfElement>& out, size_t limit = 1000000) const;

private:
    void reset();
    int fail(int result, const std::string& message);

    bool open_ = false;
    bool complete_ = false;
    SxfHeader header_;
    std::vector<std::string> layers_;
    std::vector<SxfAssembly> assemblies_;
    std::vector<double> userWidths_;
    std::vector<SxfColour> userColours_;
    std::vector<std::string> userLineTypes_;
    bool elementsRead_ = false;
    bool geometryRead_ = false;
    size_t layerCursor_ = 0;
    size_t assemblyCursor_[4] = {0, 0, 0, 0};
    SxfAssembly* current_ = nullptr;
    size_t featureCursor_ = 0;
    std::string message_;
};

}  // namespace sxf
