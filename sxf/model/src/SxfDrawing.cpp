#include <sxf/SxfDrawing.h>

#include "Ap202Form.h"
#include "SfcForm.h"
#include "StepParams.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace sxf {

namespace {

// The pre-defined colours of SXF, in code order, with their components.
const SxfColour kColourTable[] = {
    {"black", 0, 0, 0},          {"red", 255, 0, 0},          {"green", 0, 255, 0},        {"blue", 0, 0, 255},
    {"yellow", 255, 255, 0},     {"magenta", 255, 0, 255},    {"cyan", 0, 255, 255},       {"white", 255, 255, 255},
    {"deeppink", 192, 0, 128},   {"brown", 192, 128, 64},     {"orange", 255, 128, 0},     {"lightgreen", 128, 192, 128},
    {"lightblue", 0, 128, 255},  {"lavender", 128, 64, 255},  {"lightgray", 192, 192, 192}, {"darkgray", 128, 128, 128},
};

// The pre-defined line types of SXF, in code order.
const char* const kLineTypeTable[] = {
    "continuous",
    "dashed",
    "dashed spaced",
    "long dashed dotted",
    "long dashed double-dotted",
    "long dashed triplicate-dotted",
    "dotted",
    "chain",
    "chain double dash",
    "dashed dotted",
    "double-dashed dotted",
    "dashed double-dotted",
    "double-dashed double-dotted",
    "dashed triplicate-dotted",
    "double-dashed triplicate-dotted",
};

static_assert(sizeof kColourTable / sizeof kColourTable[0] == SxfDrawing::kPredefinedColours, "colours");
static_assert(sizeof kLineTypeTable / sizeof kLineTypeTable[0] == SxfDrawing::kPredefinedLineTypes,
              "line types");

void readHeaderTexts(const std::vector<StepInstance>& header, SxfHeader& out) {
    for (const StepInstance& entity : header) {
        if (entity.parts.empty() || entity.parts.front().name != "FILE_NAME") continue;
        const std::vector<StepValue>& p = entity.parts.front().params;
        out.fileName = params::firstText(params::at(p, 0));
        out.timeStamp = params::firstText(params::at(p, 1));
        out.author = params::firstText(params::at(p, 2));
        out.organization = params::firstText(params::at(p, 3));
        out.preprocessorVersion = params::firstText(params::at(p, 4));
        out.originatingSystem = params::firstText(params::at(p, 5));
        out.authorization = params::firstText(params::at(p, 6));
        return;
    }
}

// Reads every instance of the data section into the form's records.
template <class Form>
bool readData(StepReader& reader, Form& form, std::string& message, const StepReader::Wanted& wanted,
              const StepReader::Keep& keep) {
    StepInstance instance;
    for (;;) {
        switch (reader.next(instance, wanted, keep)) {
        case StepReader::Result::Instance:
            form.add(instance);
            break;
        case StepReader::Result::End:
            return true;
        case StepReader::Result::Broken:
            message = reader.message();
            return false;
        }
    }
}

}  // namespace

int SxfDrawing::open(const std::string& path, SxfForm form, const SxfReadOptions& asked) {
    reset();
    SxfReadOptions options = asked;
    options.readElements = options.readElements || options.readGeometry;
    StepReader reader(form == SxfForm::Ap202 ? StepForm::Ap202 : StepForm::FeatureComment, options.maxDepth);
    if (!reader.open(path)) return fail(-1, "the drawing cannot be opened");
    std::vector<StepInstance> header;
    if (!reader.readHeader(header)) return fail(-2, reader.message());
    readHeaderTexts(header, header_);

    SxfContent content;
    if (form == SxfForm::Ap202) {
        Ap202Form mapping(options, content);
        const StepReader::Keep keep = [&mapping](const std::string& part, int64_t owner, int64_t reference) {
            return mapping.keepsReference(part, owner, reference);
        };
        const StepReader::Wanted wanted = options.readGeometry   ? &Ap202Form::wantedWithGeometry
                                          : options.readElements ? &Ap202Form::wantedWithElements
                                                                 : &Ap202Form::wanted;
        complete_ = readData(reader, mapping, message_, wanted, keep);
        mapping.finish();
        elementsRead_ = options.readElements;
    } else {
        SfcForm mapping(options, content);
        const StepReader::Wanted wanted = options.readElements ? &SfcForm::wantedWithElements : &SfcForm::wanted;
        complete_ = readData(reader, mapping, message_, wanted, StepReader::Keep());
        elementsRead_ = options.readElements;
    }
    geometryRead_ = options.readGeometry;
    layers_ = std::move(content.layers);
    assemblies_ = std::move(content.assemblies);
    userWidths_ = std::move(content.userWidths);
    userColours_ = std::move(content.userColours);
    userLineTypes_ = std::move(content.userLineTypes);
    open_ = true;
    return 0;
}

const SxfSheet* SxfDrawing::sheet() const {
    for (const SxfAssembly& a : assemblies_)
        if (a.kind == kSheetAssembly) return &a.sheet;
    return nullptr;
}

std::string SxfDrawing::fileVersion() const {
    size_t mark = header_.preprocessorVersion.find("$$");
    return mark == std::string::npos ? std::string() : header_.preprocessorVersion.substr(mark + 2);
}

int SxfDrawing::readTable(int table, std::string& layerName, bool& end) {
    if (!open_) return fail(-1, "the drawing is not open");
    if (table < kLayerTable || table > kLastTable) return fail(-1, "there is no such table");
    if (table != kLayerTable || layerCursor_ >= layers_.size()) {
        end = true;
        return 0;
    }
    layerName = layers_[layerCursor_++];
    end = layerCursor_ >= layers_.size();
    return 1;
}

int SxfDrawing::readAssembly(int kind, SxfAssembly*& record, bool& end) {
    record = nullptr;
    current_ = nullptr;
    featureCursor_ = 0;
    if (!open_) return fail(-1, "the drawing is not open");
    if (kind < kSheetAssembly || kind > kCurveAssembly) return fail(-1, "there is no such assembly kind");
    size_t& cursor = assemblyCursor_[kind];
    while (cursor < assemblies_.size() && assemblies_[cursor].kind != kind) ++cursor;
    if (cursor >= assemblies_.size()) {
        end = true;
        return 0;
    }
    record = current_ = &assemblies_[cursor++];
    while (cursor < assemblies_.size() && assemblies_[cursor].kind != kind) ++cursor;
    end = cursor >= assemblies_.size();
    return 0;
}

int SxfDrawing::readNextFeature(SxfFeature*& record, bool& end) {
    record = nullptr;
    if (!open_ || !current_) return fail(-1, "no assembly is open");
    if (featureCursor_ >= current_->features.size()) {
        end = true;
        return 0;
    }
    record = &current_->features[featureCursor_++];
    end = featureCursor_ >= current_->features.size();
    return 1;
}

int SxfDrawing::close() {
    if (!open_) return fail(-1, "the drawing is not open");
    bool complete = complete_;
    std::string message = message_;
    reset();
    if (complete) return 0;
    return fail(-1, message.empty() ? "the drawing breaks off" : message);
}

std::string SxfDrawing::layerName(int32_t code) const {
    return code >= 1 && static_cast<size_t>(code) <= layers_.size() ? layers_[code - 1] : std::string();
}

double SxfDrawing::lineWidth(int32_t code) const {
    static const double kFixed[kPredefinedWidths] = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
    if (code < 1) return 0.0;
    if (code <= kPredefinedWidths) return kFixed[code - 1];
    const size_t user = static_cast<size_t>(code - kPredefinedWidths - 1);
    return user < userWidths_.size() ? userWidths_[user] : 0.0;
}

bool SxfDrawing::colour(int32_t code, SxfColour& out) const {
    if (code < 1) return false;
    if (code <= kPredefinedColours) {
        out = kColourTable[code - 1];
        return true;
    }
    const size_t user = static_cast<size_t>(code - kPredefinedColours - 1);
    if (user >= userColours_.size()) return false;
    out = userColours_[user];
    return true;
}

std::string SxfDrawing::lineTypeName(int32_t code) const {
    if (code < 1) return std::string();
    if (code <= kPredefinedLineTypes) return kLineTypeTable[code - 1];
    const size_t user = static_cast<size_t>(code - kPredefinedLineTypes - 1);
    return user < userLineTypes_.size() ? userLineTypes_[user] : std::string();
}

int32_t SxfDrawing::predefinedColour(const std::string& name) {
    for (int32_t i = 0; i < kPredefinedColours; ++i)
        if (name == kColourTable[i].name) return i + 1;
    return 0;
}

int32_t SxfDrawing::predefinedLineType(const std::string& name) {
    for (int32_t i = 0; i < kPredefinedLineTypes; ++i)
        if (name == kLineTypeTable[i]) return i + 1;
    return 0;
}

std::vector<double> arcPoints(const SxfArc& arc) {
    std::vector<double> points;
    const double sweep = std::isfinite(arc.sweep) ? std::clamp(arc.sweep, -360.0, 360.0) : 360.0;
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 5.0)));
    const double degree = 3.14159265358979323846 / 180.0;
    const double c = std::cos(arc.rotation * degree), s = std::sin(arc.rotation * degree);
    for (int i = 0; i <= steps; ++i) {
        const double t = (arc.start + sweep * i / steps) * degree;
        const double x = arc.rx * std::cos(t), y = arc.ry * std::sin(t);
        points.push_back(arc.cx + x * c - y * s);
        points.push_back(arc.cy + x * s + y * c);
    }
    return points;
}

namespace {

const char kRasterMarker[] = "$$RASTER$$";
const size_t kMaxNesting = 16;

// Where a placement puts the points of its figure: ratios, rotation, then the place.
struct Placing {
    double x = 0.0, y = 0.0, cosine = 1.0, sine = 0.0, ratioX = 1.0, ratioY = 1.0, angle = 0.0;

    void apply(double& px, double& py) const {
        const double sx = px * ratioX, sy = py * ratioY;
        px = x + sx * cosine - sy * sine;
        py = y + sx * sine + sy * cosine;
    }
    void apply(std::vector<double>& points) const {
        for (size_t i = 0; i + 1 < points.size(); i += 2) apply(points[i], points[i + 1]);
    }
    void apply(SxfPath& path) const {
        if (!path.isArc) {
            apply(path.points);
            return;
        }
        SxfArc& a = path.arc;
        if (ratioX == ratioY) {
            // Equal ratios turn and scale the arc; a negative one turns it half round.
            apply(a.cx, a.cy);
            a.rx *= std::fabs(ratioX);
            a.ry *= std::fabs(ratioX);
            a.rotation += angle + (ratioX < 0 ? 180.0 : 0.0);
            return;
        }
        path.isArc = false;
        path.points = arcPoints(a);
        apply(path.points);
    }
    void apply(SxfTextPlacement& text) const {
        apply(text.x, text.y);
        text.height *= std::fabs(ratioY);
        text.width *= std::fabs(ratioX);
        text.angle += angle;
    }
};

struct Expansion {
    std::vector<SxfElement>& out;
    size_t limit;
    std::unordered_map<std::string, const SxfAssembly*> figures;  // the first figure of each name
    size_t visited = 0;  // placements count too: figures that place only figures end as well
    bool whole = true;

    Expansion(const std::vector<SxfAssembly>& assemblies, std::vector<SxfElement>& out, size_t limit)
        : out(out), limit(limit) {
        for (const SxfAssembly& a : assemblies)
            if (a.kind == kFigureAssembly) figures.emplace(a.name, &a);
    }

    const SxfAssembly* figure(const std::string& name) const {
        auto found = figures.find(name);
        return found == figures.end() ? nullptr : found->second;
    }

    // The elements of one assembly through the chain of placements that leads to it.
    void expand(const std::vector<SxfElement>& elements, const std::vector<Placing>& chain) {
        for (const SxfElement& e : elements) {
            if (++visited > limit) {
                whole = false;
                return;
            }
            if (e.kind != SxfElementKind::Placement) {
                out.push_back(e);
                SxfElement& placed = out.back();
                for (auto p = chain.rbegin(); p != chain.rend(); ++p) {
                    p->apply(placed.points);
                    for (SxfPath& path : placed.paths) p->apply(path);
                    for (SxfTextPlacement& text : placed.texts) p->apply(text);
                }
                continue;
            }
            Placing placing;
            placing.x = e.points[0];
            placing.y = e.points[1];
            const double radians = e.angle * 3.14159265358979323846 / 180.0;
            placing.cosine = std::cos(radians);
            placing.sine = std::sin(radians);
            placing.ratioX = e.ratioX;
            placing.ratioY = e.ratioY;
            placing.angle = e.angle;
            std::vector<Placing> inner = chain;
            inner.push_back(placing);
            if (e.figure.compare(0, sizeof kRasterMarker - 1, kRasterMarker) == 0) {
                SxfElement raster;
                raster.kind = SxfElementKind::Raster;
                raster.layer = e.layer;
                raster.figure = e.figure.substr(sizeof kRasterMarker - 1);
                raster.points = {0, 0, 1, 0, 1, 1, 0, 1};
                for (size_t i = 0; i < raster.points.size(); i += 2)
                    for (auto p = inner.rbegin(); p != inner.rend(); ++p) p->apply(raster.points[i], raster.points[i + 1]);
                out.push_back(std::move(raster));
                continue;
            }
            const SxfAssembly* placed = figure(e.figure);
            if (!placed || inner.size() > kMaxNesting) {
                whole = false;
                continue;
            }
            expand(placed->elements, inner);
        }
    }
};

}  // namespace

bool SxfDrawing::sheetElements(std::vector<SxfElement>& out, size_t limit) const {
    out.clear();
    Expansion expansion(assemblies_, out, limit);
    for (const SxfAssembly& a : assemblies_) {
        if (a.kind != kSheetAssembly) continue;
        expansion.expand(a.elements, {});
        break;
    }
    return expansion.whole;
}

std::string SxfDrawing::popMessage() {
    std::string message;
    message.swap(message_);
    return message;
}

void SxfDrawing::reset() {
    open_ = false;
    complete_ = false;
    header_ = SxfHeader();
    layers_.clear();
    assemblies_.clear();
    userWidths_.clear();
    userColours_.clear();
    userLineTypes_.clear();
    elementsRead_ = false;
    geometryRead_ = false;
    layerCursor_ = 0;
    for (size_t& cursor : assemblyCursor_) cursor = 0;
    current_ = nullptr;
    featureCursor_ = 0;
    message_.clear();
}

int SxfDrawing::fail(int result, const std::string& message) {
    message_ = message;
    return result;
}

}  // namespace sxf
