#include "Ap202Form.h"

#include "StepParams.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace sxf {

namespace {

const char kLayerAssignment[] = "PRESENTATION_LAYER_ASSIGNMENT";
const char kSubfigure[] = "DRAUGHTING_SUBFIGURE_REPRESENTATION";
const char kSheetRevision[] = "DRAWING_SHEET_REVISION";
const char kSheetUsage[] = "DRAWING_SHEET_REVISION_USAGE";
const char kTitle[] = "DRAUGHTING_TITLE";
const char kPlanarBox[] = "PLANAR_BOX";
const char kPresentationSize[] = "PRESENTATION_SIZE";
const char kCompositeCurve[] = "COMPOSITE_CURVE";
const char kTextOccurrence[] = "ANNOTATION_TEXT_OCCURRENCE";
const char kFillOccurrence[] = "ANNOTATION_FILL_AREA_OCCURRENCE";
const char kStyledItem[] = "STYLED_ITEM";
const char kCallout[] = "DRAUGHTING_CALLOUT";
const char kFillArea[] = "ANNOTATION_FILL_AREA";
const char kFillAreaStyle[] = "FILL_AREA_STYLE";
const char kStyleAssignment[] = "PRESENTATION_STYLE_ASSIGNMENT";
const char kCurveOccurrence[] = "ANNOTATION_CURVE_OCCURRENCE";
const char kSymbolOccurrence[] = "ANNOTATION_SYMBOL_OCCURRENCE";
const char kSubfigureOccurrence[] = "ANNOTATION_SUBFIGURE_OCCURRENCE";
// A composite-figure placement: the occurrence's item is a symbol that maps the figure through a
// representation map onto its target.
const char* const kSymbols[] = {"ANNOTATION_SYMBOL", "MAPPED_ITEM"};
const char* const kRepresentationMaps[] = {"SYMBOL_REPRESENTATION_MAP", "REPRESENTATION_MAP"};
// The curves of dimensions and leaders are curve occurrences of their own kinds.
const char* const kCurveOccurrences[] = {"DIMENSION_CURVE", "LEADER_CURVE", "PROJECTION_CURVE"};
const char kCurveStyle[] = "CURVE_STYLE";
const char kCurveStyleFont[] = "CURVE_STYLE_FONT";
const char kColourRgb[] = "COLOUR_RGB";
const char kTextStyleForFont[] = "TEXT_STYLE_FOR_DEFINED_FONT";
const char* const kPredefinedFonts[] = {"DRAUGHTING_PRE_DEFINED_CURVE_FONT", "PRE_DEFINED_CURVE_FONT"};
const char* const kPredefinedColours[] = {"DRAUGHTING_PRE_DEFINED_COLOUR", "PRE_DEFINED_COLOUR"};
const char* const kTextStyles[] = {"TEXT_STYLE", "TEXT_STYLE_WITH_BOX_CHARACTERISTICS", "TEXT_STYLE_WITH_MIRROR",
                                   "TEXT_STYLE_WITH_SPACING"};

// The layer under which the library places composite-figure occurrences; not a layer of the
// drawing.
const char kDummyLayer[] = "$$SXF_dummy_layer_for_subfigure";

// Composite-figure names carry the kind of figure in front (part figure, drawing part, drawing
// group, drawing symbol).
const char* const kFigurePrefixes[] = {"$$SXF_FM_", "$$SXF_FG_", "$$SXF_G_", "$$SXF_P_"};

const char* const kTextLiterals[] = {"TEXT_LITERAL", "TEXT_LITERAL_WITH_EXTENT", "TEXT_LITERAL_WITH_DELINEATION",
                                     "TEXT_LITERAL_WITH_BLANKING_BOX", "TEXT_LITERAL_WITH_ASSOCIATED_CURVES"};

struct Named {
    const char* name;
    const char* type;
};
// Callouts: the five dimension kinds and the leader-directed callout (a leader, with or without a
// balloon: both are read as LABEL).
const Named kCallouts[] = {
    {"LINEAR_DIMENSION", type::kLinearDimension},       {"CURVE_DIMENSION", type::kCurveDimension},
    {"ANGULAR_DIMENSION", type::kAngularDimension},     {"RADIUS_DIMENSION", type::kRadiusDimension},
    {"DIAMETER_DIMENSION", type::kDiameterDimension},   {"LEADER_DIRECTED_CALLOUT", type::kLabel},
};
const Named kFillStyles[] = {
    {"FILL_AREA_STYLE_COLOUR", type::kFillColour},
    {"FILL_AREA_STYLE_HATCHING", type::kFillHatching},
    {"FILL_AREA_STYLE_TILES", type::kFillTiles},
    {"EXTERNALLY_DEFINED_HATCH_STYLE", type::kExternalHatch},
};

// What an instance (or a part of a complex one) is to this form.
enum class Kind : uint8_t {
    None,
    LayerAssignment,
    Subfigure,
    SheetRevision,
    SheetUsage,
    Title,
    PlanarBox,
    PresentationSize,
    CompositeCurve,
    TextLiteral,
    TextOccurrence,
    FillOccurrence,
    StyledItem,
    Callout,
    CalloutKind,  // a dimension or a leader: `type` says which
    FillArea,
    FillAreaStyle,
    FillStyle,  // `type` says which
    StyleAssignment,
    Dropped,  // never a feature: the instance is passed over
    // Read only when elements are asked for.
    CurveOccurrence,
    SubfigureOccurrence,
    Symbol,
    RepresentationMap,
    CurveStyle,
    PredefinedFont,
    UserFont,
    PredefinedColour,
    RgbColour,
    TextStyle,
    TextAppearance,
    // Read only when the geometry is asked for.
    Geometry,
};
bool elementsOnly(Kind kind) { return kind >= Kind::CurveOccurrence && kind != Kind::Geometry; }
struct Entry {
    Kind kind = Kind::None;
    const char* type = nullptr;
};

// Names are looked up for every instance of a drawing: a cheap hash of their length and a few
// bytes spreads the few names there are well enough.
struct NameHash {
    size_t operator()(const std::string& s) const noexcept {
        const size_t n = s.size();
        if (n == 0) return 0;
        return n * 131u + static_cast<unsigned char>(s[0]) * 31u + static_cast<unsigned char>(s[n - 1]) * 7u +
               static_cast<unsigned char>(s[n / 2]);
    }
};

const std::unordered_map<std::string, Entry, NameHash>& names() {
    static const std::unordered_map<std::string, Entry, NameHash> table = [] {
        std::unordered_map<std::string, Entry, NameHash> t;
        t[kLayerAssignment] = {Kind::LayerAssignment};
        t[kSubfigure] = {Kind::Subfigure};
        t[kSheetRevision] = {Kind::SheetRevision};
        t[kSheetUsage] = {Kind::SheetUsage};
        t[kTitle] = {Kind::Title};
        t[kPlanarBox] = {Kind::PlanarBox};
        t[kPresentationSize] = {Kind::PresentationSize};
        t[kCompositeCurve] = {Kind::CompositeCurve};
        t[kTextOccurrence] = {Kind::TextOccurrence};
        t[kFillOccurrence] = {Kind::FillOccurrence};
        t[kStyledItem] = {Kind::StyledItem};
        t[kCallout] = {Kind::Callout};
        t[kFillArea] = {Kind::FillArea};
        t[kFillAreaStyle] = {Kind::FillAreaStyle};
        t[kStyleAssignment] = {Kind::StyleAssignment};
        // Symbol and placement occurrences are passed over.
        t[kCurveOccurrence] = {Kind::CurveOccurrence};
        t[kSymbolOccurrence] = {Kind::Dropped};
        t[kSubfigureOccurrence] = {Kind::SubfigureOccurrence};
        for (const char* n : kSymbols) t[n] = {Kind::Symbol};
        for (const char* n : kRepresentationMaps) t[n] = {Kind::RepresentationMap};
        for (const char* n : kTextLiterals) t[n] = {Kind::TextLiteral};
        for (const Named& n : kCallouts) t[n.name] = {Kind::CalloutKind, n.type};
        for (const Named& n : kFillStyles) t[n.name] = {Kind::FillStyle, n.type};
        for (const char* n : kCurveOccurrences) t[n] = {Kind::CurveOccurrence};
        t[kCurveStyle] = {Kind::CurveStyle};
        t[kCurveStyleFont] = {Kind::UserFont};
        t[kColourRgb] = {Kind::RgbColour};
        t[kTextStyleForFont] = {Kind::TextAppearance};
        for (const char* n : kPredefinedFonts) t[n] = {Kind::PredefinedFont};
        for (const char* n : kPredefinedColours) t[n] = {Kind::PredefinedColour};
        for (const char* n : kTextStyles) t[n] = {Kind::TextStyle};
        return t;
    }();
    return table;
}

// Most names asked for are in no table: a bitmap of the hashes of those that are answers them
// without a look-up.
struct NameFilter {
    std::vector<bool> bits = std::vector<bool>(4096);
    NameFilter() {
        for (const auto& entry : names()) bits[NameHash()(entry.first) % bits.size()] = true;
    }
};

Entry lookup(const std::string& name) {
    static const NameFilter filter;
    if (!filter.bits[NameHash()(name) % filter.bits.size()]) return Entry();
    auto it = names().find(name);
    return it == names().end() ? Entry() : it->second;
}

Entry lookupWithGeometry(const std::string& name) {
    const Entry entry = lookup(name);
    if (entry.kind != Kind::None || !Ap202Geometry::reads(name)) return entry;
    return Entry{Kind::Geometry};
}

int64_t reference(const std::vector<StepValue>& p, size_t index) {
    const StepValue* v = params::at(p, index);
    return v && v->isReference() ? v->integer : 0;
}

double number(const std::vector<StepValue>& p, size_t index) {
    const StepValue* v = params::at(p, index);
    return v && v->isNumber() ? v->number() : 0.0;
}

int32_t toInt32(double value) {
    if (!(value == value) || std::fabs(value) > 2.0e9) return 0;
    return static_cast<int32_t>(std::lround(value));
}

int32_t toInt32(int64_t value) {
    return value > INT32_MAX || value < INT32_MIN ? 0 : static_cast<int32_t>(value);
}

std::string withoutFigurePrefix(const std::string& name) {
    for (const char* prefix : kFigurePrefixes) {
        size_t n = std::strlen(prefix);
        if (name.compare(0, n, prefix) == 0) return name.substr(n);
    }
    return name;
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// "A3_horizontal": size A0 to A4 and orientation (vertical 0, horizontal 1); any other size word
// is a free size.
void sheetSize(const std::string& name, SxfSheet& sheet) {
    size_t cut = name.rfind('_');
    std::string size = lower(cut == std::string::npos ? name : name.substr(0, cut));
    std::string orientation = cut == std::string::npos ? std::string() : lower(name.substr(cut + 1));
    sheet.sizeKind = 9;
    if (size.size() == 2 && size[0] == 'a' && size[1] >= '0' && size[1] <= '4') sheet.sizeKind = size[1] - '0';
    sheet.orientation = orientation == "vertical" ? 0 : 1;
}

// Walks the styles of an item's style assignments until `take` answers true.
template <class Take>
void forEachStyle(const std::unordered_map<int64_t, std::vector<int64_t>>& assignments,
                  const std::vector<int64_t>& styleAssignments, Take take) {
    for (int64_t assignment : styleAssignments) {
        auto a = assignments.find(assignment);
        if (a == assignments.end()) continue;
        for (int64_t style : a->second)
            if (take(style)) return;
    }
}

}  // namespace

StepReader::Want Ap202Form::wanted(const std::string& name, bool complex) {
    using Want = StepReader::Want;
    Kind kind = lookup(name).kind;
    // Curve and placement occurrences are most of a drawing and never a feature.
    if (kind == Kind::CurveOccurrence || kind == Kind::SubfigureOccurrence) return Want::Drop;
    if (elementsOnly(kind)) kind = Kind::None;
    if (kind == Kind::Dropped) return Want::Drop;
    if (kind == Kind::Subfigure || kind == Kind::SheetRevision || kind == Kind::LayerAssignment)
        return Want::ReadSparse;
    if (kind != Kind::None) return Want::Read;
    return complex ? Want::Skip : Want::Drop;
}

StepReader::Want Ap202Form::wantedWithGeometry(const std::string& name, bool complex) {
    if (Ap202Geometry::reads(name)) return StepReader::Want::Read;
    return wantedWithElements(name, complex);
}

StepReader::Want Ap202Form::wantedWithElements(const std::string& name, bool complex) {
    const Kind kind = lookup(name).kind;
    if (elementsOnly(kind)) return StepReader::Want::Read;
    // A placement is written as a complex instance with its supertypes.
    if (kind == Kind::Dropped && complex) return StepReader::Want::Skip;
    return wanted(name, complex);
}

bool Ap202Form::keepsReference(const std::string& part, int64_t owner, int64_t reference) const {
    const Kind kind = lookup(part).kind;
    if (kind == Kind::LayerAssignment) return options_.readElements;
    if (kind == Kind::SheetRevision && boxes_.count(reference)) return true;
    return isFeature(reference) || reference > owner;
}

void Ap202Form::add(const StepInstance& instance) {
    if (instance.complex)
        addComplex(instance);
    else if (!instance.parts.empty())
        addSimple(instance.id, instance.parts.front());
}

void Ap202Form::addSimple(int64_t id, const StepPartial& r) {
    const std::vector<StepValue>& p = r.params;
    const Entry entry = options_.readGeometry ? lookupWithGeometry(r.name) : lookup(r.name);
    switch (entry.kind) {
    case Kind::Geometry:
        geometry_.add(id, r);
        break;
    case Kind::LayerAssignment: {
        std::string layer;
        if (!params::text(p, 0, layer) || layer == kDummyLayer) break;
        content_.layers.push_back(layer);
        if (options_.readElements) {
            const int32_t code = static_cast<int32_t>(content_.layers.size());
            for (int64_t item : params::references(params::at(p, 2))) layerOf_.emplace(item, code);
        }
        break;
    }
    case Kind::Subfigure: {
        Representation figure;
        figure.id = id;
        if (!params::text(p, 0, figure.name)) return;
        figure.name = withoutFigurePrefix(figure.name);
        figure.items = featureItems(id, params::at(p, 1));
        if (options_.readElements) figureNames_[id] = figure.name;
        figures_.push_back(std::move(figure));
        break;
    }
    case Kind::SheetRevision:
        if (haveSheet_) return;
        haveSheet_ = true;
        sheet_.id = id;
        params::text(p, 0, sheet_.name);
        sheet_.items = featureItems(id, params::at(p, 1));
        for (int64_t item : params::references(params::at(p, 1)))
            if (boxes_.count(item)) {
                sheetBox_ = item;
                break;
            }
        break;
    case Kind::SheetUsage:
        sheetUsages_.emplace_back(reference(p, 0), reference(p, 1));
        break;
    case Kind::Title: {
        Title title;
        title.items = params::references(params::at(p, 0));
        params::text(p, 2, title.text);
        titles_.push_back(std::move(title));
        break;
    }
    case Kind::PlanarBox:
        boxes_[id] = {number(p, 1), number(p, 2)};
        break;
    case Kind::PresentationSize:
        sizes_.emplace_back(reference(p, 0), reference(p, 1));
        break;
    case Kind::CompositeCurve:
        curves_.push_back(id);
        if (options_.readGeometry) geometry_.add(id, r);
        break;
    case Kind::TextLiteral: {
        if (options_.readGeometry) geometry_.addLiteral(id, r);
        std::string literal;
        if (params::text(p, 1, literal) && keeps(options_, literal)) literals_[id] = std::move(literal);
        break;
    }
    case Kind::TextOccurrence: {
        int64_t literal = reference(p, 2);
        // A text left out is still an element.
        if (literals_.count(literal) || literal > id || options_.readElements) textOccurrences_[id] = literal;
        if (options_.readElements) textStyleLists_[id] = params::references(params::at(p, 1));
        break;
    }
    case Kind::FillOccurrence:
        fillOccurrences_[id] = FillOccurrence{params::references(params::at(p, 1)), reference(p, 2)};
        break;
    case Kind::CalloutKind: {
        Callout c;
        c.type = entry.type;
        for (int64_t content : params::references(params::at(p, 1)))
            if (textOccurrences_.count(content) || curveOccurrences_.count(content) || content > id)
                c.contents.push_back(content);
        callouts_[id] = std::move(c);
        break;
    }
    case Kind::FillArea:
        fillAreas_[id] = params::references(params::at(p, 1));
        break;
    case Kind::FillAreaStyle:
        fillAreaStyles_[id] = params::references(params::at(p, 1));
        break;
    case Kind::FillStyle:
        fillStyles_[id] = entry.type;
        if (options_.readElements && entry.type == type::kFillColour) fillColours_[id] = reference(p, 1);
        break;
    case Kind::StyleAssignment: {
        std::vector<int64_t> styles = params::references(params::at(p, 0));
        // Styles may be written after their assignment: every assignment is kept.
        if (options_.readElements) elementStyles_[id] = styles;
        for (int64_t style : styles)
            if (fillAreaStyles_.count(style)) {
                styleAssignments_[id] = std::move(styles);
                break;
            }
        break;
    }
    case Kind::CurveOccurrence:
        curveOccurrences_[id] = params::references(params::at(p, 1));
        if (options_.readGeometry) occurrenceItems_[id] = reference(p, 2);
        break;
    case Kind::SubfigureOccurrence:
        placements_[id] = reference(p, 2);
        break;
    case Kind::Symbol:
        symbols_[id] = reference(p, 1);
        if (options_.readGeometry) geometry_.addSymbol(id, reference(p, 2));
        break;
    case Kind::RepresentationMap:
        representationMaps_[id] = reference(p, 1);
        break;
    case Kind::CurveStyle: {
        CurveStyle style;
        style.font = reference(p, 1);
        // The width: a length measure, written bare or typed.
        const StepValue* width = params::at(p, 2);
        if (width && width->kind == StepValue::Kind::Typed && !width->items.empty()) width = &width->items.front();
        if (width && width->isNumber()) style.width = widthCode(width->number());
        style.colour = reference(p, 3);
        curveStyles_[id] = style;
        break;
    }
    case Kind::PredefinedFont: {
        std::string name;
        if (!params::text(p, 0, name)) break;
        const int32_t code = SxfDrawing::predefinedLineType(name);
        fonts_[id] = code ? code : lineTypeCode(name);
        break;
    }
    case Kind::UserFont: {
        std::string name;
        if (params::text(p, 0, name)) fonts_[id] = lineTypeCode(name);
        break;
    }
    case Kind::PredefinedColour: {
        std::string name;
        if (!params::text(p, 0, name)) break;
        if (const int32_t code = SxfDrawing::predefinedColour(name)) colours_[id] = code;
        break;
    }
    case Kind::RgbColour: {
        // Components from 0 to 1.
        const auto component = [&](size_t index) {
            const double value = number(p, index);
            return static_cast<uint8_t>(value <= 0.0 ? 0 : value >= 1.0 ? 255 : std::lround(value * 255.0));
        };
        colours_[id] = colourCode(SxfColour{std::string(), component(1), component(2), component(3)});
        break;
    }
    case Kind::TextStyle:
        textStyles_[id] = reference(p, 1);
        if (options_.readGeometry) geometry_.addTextStyle(id, r);
        break;
    case Kind::TextAppearance:
        textAppearances_[id] = reference(p, 0);
        break;
    default:
        break;
    }
}

int32_t Ap202Form::widthCode(double width) {
    static const double kFixed[] = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
    for (size_t i = 0; i < sizeof kFixed / sizeof kFixed[0]; ++i)
        if (std::fabs(width - kFixed[i]) < 1e-9) return static_cast<int32_t>(i + 1);
    std::vector<double>& user = content_.userWidths;
    size_t i = 0;
    while (i < user.size() && std::fabs(user[i] - width) >= 1e-9) ++i;
    if (i == user.size()) user.push_back(width);
    return SxfDrawing::kPredefinedWidths + static_cast<int32_t>(i) + 1;
}

int32_t Ap202Form::colourCode(const SxfColour& colour) {
    std::vector<SxfColour>& user = content_.userColours;
    size_t i = 0;
    while (i < user.size() &&
           !(user[i].red == colour.red && user[i].green == colour.green && user[i].blue == colour.blue))
        ++i;
    if (i == user.size()) user.push_back(colour);
    return SxfDrawing::kPredefinedColours + static_cast<int32_t>(i) + 1;
}

int32_t Ap202Form::lineTypeCode(const std::string& name) {
    std::vector<std::string>& user = content_.userLineTypes;
    size_t i = 0;
    while (i < user.size() && user[i] != name) ++i;
    if (i == user.size()) user.push_back(name);
    return SxfDrawing::kPredefinedLineTypes + static_cast<int32_t>(i) + 1;
}

void Ap202Form::addComplex(const StepInstance& instance) {
    const int64_t id = instance.id;
    const StepPartial* styled = nullptr;
    const StepPartial* callout = nullptr;
    const StepPartial* calloutKind = nullptr;
    const char* calloutType = nullptr;
    bool text = false, fill = false, curve = false, placement = false;
    for (const StepPartial& part : instance.parts) {
        const Entry entry = options_.readGeometry ? lookupWithGeometry(part.name) : lookup(part.name);
        switch (entry.kind) {
        case Kind::Geometry: geometry_.add(id, part); break;
        case Kind::StyledItem: styled = &part; break;
        case Kind::TextOccurrence: text = true; break;
        case Kind::CurveOccurrence: curve = true; break;
        case Kind::SubfigureOccurrence: placement = true; break;
        case Kind::FillOccurrence: fill = true; break;
        case Kind::Callout: callout = &part; break;
        case Kind::CalloutKind:
            calloutKind = &part;
            calloutType = entry.type;
            break;
        default: break;
        }
    }
    int64_t item = 0;
    std::vector<int64_t> styles;
    if (styled && !styled->params.empty()) {
        item = reference(styled->params, styled->params.size() - 1);
        if (styled->params.size() >= 2) styles = params::references(&styled->params[styled->params.size() - 2]);
    }
    if (text) {
        if (literals_.count(item) || item > id || options_.readElements) textOccurrences_[id] = item;
        if (options_.readElements) textStyleLists_[id] = std::move(styles);
        return;
    }
    if (curve) {
        if (options_.readElements) curveOccurrences_[id] = std::move(styles);
        if (options_.readGeometry) occurrenceItems_[id] = item;
        return;
    }
    if (placement) {
        if (options_.readElements) placements_[id] = item;
        return;
    }
    if (fill) {
        fillOccurrences_[id] = FillOccurrence{std::move(styles), item};
        return;
    }
    if (!calloutType) return;
    const StepValue* contents = nullptr;
    for (const StepPartial* candidate : {callout, calloutKind}) {
        if (!candidate) continue;
        for (const StepValue& v : candidate->params)
            if (v.isList()) {
                contents = &v;
                break;
            }
        if (contents) break;
    }
    Callout c;
    c.type = calloutType;
    for (int64_t content : params::references(contents))
        if (textOccurrences_.count(content) || curveOccurrences_.count(content) || content > id)
            c.contents.push_back(content);
    callouts_[id] = std::move(c);
}

std::vector<int64_t> Ap202Form::featureItems(int64_t owner, const StepValue* list) const {
    std::vector<int64_t> items;
    for (int64_t id : params::references(list))
        if (isFeature(id) || id > owner) items.push_back(id);
    return items;
}

bool Ap202Form::isFeature(int64_t id) const {
    return textOccurrences_.count(id) || callouts_.count(id) || fillOccurrences_.count(id) ||
           curveOccurrences_.count(id) || placements_.count(id);
}

bool Ap202Form::resolveText(int64_t occurrence, std::string& text) const {
    auto o = textOccurrences_.find(occurrence);
    if (o == textOccurrences_.end()) return false;
    auto l = literals_.find(o->second);
    if (l == literals_.end()) return false;
    text = l->second;
    return true;
}

int64_t Ap202Form::firstFillStyle(const FillOccurrence& occurrence) const {
    int64_t found = 0;
    forEachStyle(styleAssignments_, occurrence.styles, [&](int64_t areaStyle) {
        auto s = fillAreaStyles_.find(areaStyle);
        if (s == fillAreaStyles_.end()) return false;
        for (int64_t style : s->second)
            if (fillStyles_.count(style)) {
                found = style;
                return true;
            }
        return false;
    });
    return found;
}

bool Ap202Form::resolveHatch(const FillOccurrence& occurrence, SxfFeature& out) const {
    auto style = fillStyles_.find(firstFillStyle(occurrence));
    auto area = fillAreas_.find(occurrence.area);
    if (style == fillStyles_.end() || area == fillAreas_.end() || area->second.empty()) return false;
    out.type = style->second;
    out.outerBoundary = toInt32(area->second.front());
    for (size_t i = 1; i < area->second.size(); ++i) out.innerBoundaries.push_back(toInt32(area->second[i]));
    return true;
}

bool Ap202Form::resolve(int64_t id, SxfFeature& out) const {
    std::string text;
    if (textOccurrences_.count(id)) {
        if (!resolveText(id, text)) return false;
        out.type = type::kText;
        out.texts.assign(1, text);
        return true;
    }
    auto c = callouts_.find(id);
    if (c != callouts_.end()) {
        for (int64_t content : c->second.contents) {
            if (!resolveText(content, text)) continue;
            out.type = c->second.type;
            out.texts.assign(1, text);
            out.textFlag = 1;
            return true;
        }
        return false;
    }
    auto f = fillOccurrences_.find(id);
    return f != fillOccurrences_.end() && resolveHatch(f->second, out);
}

void Ap202Form::curveAttributes(const std::vector<int64_t>& styles, SxfElement& out) const {
    forEachStyle(elementStyles_, styles, [&](int64_t style) {
        auto c = curveStyles_.find(style);
        if (c == curveStyles_.end()) return false;
        auto font = fonts_.find(c->second.font);
        auto colour = colours_.find(c->second.colour);
        out.lineType = font == fonts_.end() ? 0 : font->second;
        out.colour = colour == colours_.end() ? 0 : colour->second;
        out.lineWidth = c->second.width;
        return true;
    });
}

int32_t Ap202Form::textColour(const std::vector<int64_t>& styles) const {
    int32_t code = 0;
    forEachStyle(elementStyles_, styles, [&](int64_t style) {
        auto t = textStyles_.find(style);
        auto appearance = t == textStyles_.end() ? textAppearances_.end() : textAppearances_.find(t->second);
        auto colour = appearance == textAppearances_.end() ? colours_.end() : colours_.find(appearance->second);
        if (colour == colours_.end()) return false;
        code = colour->second;
        return true;
    });
    return code;
}

bool Ap202Form::element(int64_t id, SxfElement& out) const {
    auto layer = layerOf_.find(id);
    out.layer = layer == layerOf_.end() ? 0 : layer->second;
    auto curve = curveOccurrences_.find(id);
    if (curve != curveOccurrences_.end()) {
        out.kind = SxfElementKind::Curve;
        curveAttributes(curve->second, out);
        curveGeometry(id, out);
        return true;
    }
    if (textOccurrences_.count(id)) {
        out.kind = SxfElementKind::Text;
        auto styles = textStyleLists_.find(id);
        if (styles != textStyleLists_.end()) out.colour = textColour(styles->second);
        textGeometry(id, out);
        return true;
    }
    auto callout = callouts_.find(id);
    if (callout != callouts_.end()) {
        // A dimension or a leader is drawn with the style of its first curve.
        out.kind = SxfElementKind::Annotation;
        bool styled = false;
        for (int64_t content : callout->second.contents) {
            auto c = curveOccurrences_.find(content);
            if (c == curveOccurrences_.end()) {
                textGeometry(content, out);
                continue;
            }
            if (!styled) curveAttributes(c->second, out);
            styled = true;
            curveGeometry(content, out);
        }
        return true;
    }
    auto fill = fillOccurrences_.find(id);
    if (fill != fillOccurrences_.end()) {
        // A colour fill carries its colour; other hatches none.
        out.kind = SxfElementKind::Hatch;
        auto style = fillColours_.find(firstFillStyle(fill->second));
        auto colour = style == fillColours_.end() ? colours_.end() : colours_.find(style->second);
        if (colour != colours_.end()) out.colour = colour->second;
        // Drawn as its boundaries.
        auto area = fillAreas_.find(fill->second.area);
        if (options_.readGeometry && area != fillAreas_.end())
            for (int64_t boundary : area->second) geometry_.strokes(boundary, out.paths);
        return true;
    }
    auto placement = placements_.find(id);
    if (placement != placements_.end()) {
        // The figure placed, by its name; one that does not resolve leaves the name empty, so
        // the placement places nothing and says so. The place is not read.
        out.kind = SxfElementKind::Placement;
        out.points.assign(2, 0.0);
        auto symbol = symbols_.find(placement->second);
        auto map = symbol == symbols_.end() ? representationMaps_.end() : representationMaps_.find(symbol->second);
        auto figure = map == representationMaps_.end() ? figureNames_.end() : figureNames_.find(map->second);
        if (figure != figureNames_.end()) out.figure = figure->second;
        if (options_.readGeometry) geometry_.place(placement->second, out);
        return true;
    }
    return false;
}

void Ap202Form::curveGeometry(int64_t occurrence, SxfElement& out) const {
    if (!options_.readGeometry) return;
    auto item = occurrenceItems_.find(occurrence);
    if (item != occurrenceItems_.end()) geometry_.strokes(item->second, out.paths);
}

void Ap202Form::textGeometry(int64_t occurrence, SxfElement& out) const {
    if (!options_.readGeometry) return;
    auto literal = textOccurrences_.find(occurrence);
    if (literal == textOccurrences_.end()) return;
    double height = 0.0;
    auto styles = textStyleLists_.find(occurrence);
    if (styles != textStyleLists_.end())
        forEachStyle(elementStyles_, styles->second, [&](int64_t style) {
            height = geometry_.boxHeight(style);
            return height > 0.0;
        });
    SxfTextPlacement text;
    if (geometry_.text(literal->second, height, text)) out.texts.push_back(std::move(text));
}

void Ap202Form::addElements(const std::vector<int64_t>& items, SxfAssembly& assembly) const {
    if (!options_.readElements) return;
    for (int64_t item : items) {
        SxfElement drawn;
        if (element(item, drawn)) assembly.elements.push_back(std::move(drawn));
    }
}

SxfAssembly Ap202Form::sheetAssembly() const {
    SxfAssembly sheet;
    sheet.kind = kSheetAssembly;
    sheetSize(sheet_.name, sheet.sheet);

    std::vector<int64_t> revisions;
    for (const auto& usage : sheetUsages_)
        if (usage.first == sheet_.id) revisions.push_back(usage.second);
    const Title* title = titles_.empty() ? nullptr : &titles_.front();
    for (const Title& t : titles_) {
        bool linked = false;
        for (int64_t item : t.items)
            for (int64_t revision : revisions) linked = linked || item == revision;
        if (linked) {
            title = &t;
            break;
        }
    }
    if (title) sheet.sheet.name = title->text;

    int64_t box = sheetBox_;
    for (const auto& size : sizes_)
        if (size.first == sheet_.id) {
            box = size.second;
            break;
        }
    auto b = boxes_.find(box);
    if (b != boxes_.end()) {
        sheet.sheet.width = toInt32(b->second.first);
        sheet.sheet.height = toInt32(b->second.second);
    }
    for (int64_t item : sheet_.items) {
        SxfFeature feature;
        if (resolve(item, feature)) sheet.features.push_back(std::move(feature));
    }
    addElements(sheet_.items, sheet);
    return sheet;
}

void Ap202Form::finish() {
    for (size_t i = 0; i < curves_.size(); ++i) {
        SxfAssembly curve;
        curve.kind = kCurveAssembly;
        content_.assemblies.push_back(std::move(curve));
    }
    for (const Representation& figure : figures_) {
        SxfAssembly assembly;
        assembly.kind = kFigureAssembly;
        assembly.name = figure.name;
        for (int64_t item : figure.items) {
            SxfFeature feature;
            if (resolve(item, feature)) assembly.features.push_back(std::move(feature));
        }
        addElements(figure.items, assembly);
        content_.assemblies.push_back(std::move(assembly));
    }
    if (haveSheet_) content_.assemblies.push_back(sheetAssembly());
}

}  // namespace sxf
