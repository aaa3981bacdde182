#include "SfcForm.h"

#include "StepParams.h"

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
        close(std::move(assembly));
        return;
    }
    if (record.name == kFigure) {
        SxfAssembly assembly;
        assembly.kind = kFigureAssembly;
        if (!params::text(p, 0, assembly.name)) return;
        close(std::move(assembly));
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
        close(std::move(assembly));
        return;
    }
    SxfFeature out;
    if (feature(record.name, p, out)) pending_.push_back(std::move(out));
}

void SfcForm::close(SxfAssembly assembly) {
    assembly.features = std::move(pending_);
    pending_.clear();
    content_.assemblies.push_back(std::move(assembly));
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
