// The AP202 form: the instances that carry layers, composite figures, the sheet, texts,
// dimensions, leaders and hatches are kept in small records while the file streams past, and
// resolved through their references at the end. Instances of every other kind (points, curves,
// their styles) are passed over unread, so memory holds what the drawing reader can report, not
// the file. Asked for elements, it also keeps the curve occurrences, their styles (line type,
// width, colour), the text styles' colours and the items of every layer, and gives each
// assembly the elements among its items.
#pragma once

#include "Ap202Geometry.h"
#include "SxfContent.h"

#include <sxf/StepReader.h>
#include <sxf/StepValue.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace sxf {

class Ap202Form {
public:
    Ap202Form(const SxfReadOptions& options, SxfContent& content) : options_(options), content_(content) {}

    static StepReader::Want wanted(const std::string& name, bool complex);
    // The same and the instances that carry the elements' layers and styles.
    static StepReader::Want wantedWithElements(const std::string& name, bool complex);
    // The same and the geometry.
    static StepReader::Want wantedWithGeometry(const std::string& name, bool complex);

    void add(const StepInstance& instance);
    // Which references the item lists of sheets, composite figures and layers keep (StepReader's
    // sparse reading): what can be a feature of this form or the sheet's size, never layer items.
    bool keepsReference(const std::string& part, int64_t owner, int64_t reference) const;
    // Builds the assemblies once every instance was seen.
    void finish();

private:
    struct Representation {
        int64_t id = 0;
        std::string name;
        std::vector<int64_t> items;
    };
    struct Callout {
        const char* type = nullptr;
        std::vector<int64_t> contents;
    };
    struct FillOccurrence {
        std::vector<int64_t> styles;
        int64_t area = 0;
    };
    struct Title {
        std::vector<int64_t> items;
        std::string text;
    };
    struct CurveStyle {
        int64_t font = 0;
        int32_t width = 0;  // a width code
        int64_t colour = 0;
    };

    void addSimple(int64_t id, const StepPartial& record);
    void addComplex(const StepInstance& instance);
    // Item lists keep what can be a feature: known ones, and those defined further on.
    std::vector<int64_t> featureItems(int64_t owner, const StepValue* list) const;
    bool isFeature(int64_t id) const;
    bool resolve(int64_t id, SxfFeature& out) const;
    bool resolveText(int64_t occurrence, std::string& text) const;
    bool resolveHatch(const FillOccurrence& occurrence, SxfFeature& out) const;
    // The first fill style of the occurrence's fill-area styles, 0 for none.
    int64_t firstFillStyle(const FillOccurrence& occurrence) const;
    SxfAssembly sheetAssembly() const;
    // The elements among an assembly's items (asked for elements).
    void addElements(const std::vector<int64_t>& items, SxfAssembly& assembly) const;
    bool element(int64_t id, SxfElement& out) const;
    void curveAttributes(const std::vector<int64_t>& styles, SxfElement& out) const;
    // The strokes of a curve occurrence and the placed text of a text occurrence (geometry).
    void curveGeometry(int64_t occurrence, SxfElement& out) const;
    void textGeometry(int64_t occurrence, SxfElement& out) const;
    int32_t textColour(const std::vector<int64_t>& styles) const;
    int32_t widthCode(double width);
    int32_t colourCode(const SxfColour& colour);
    int32_t lineTypeCode(const std::string& name);

    const SxfReadOptions& options_;
    SxfContent& content_;

    std::vector<Representation> figures_;
    bool haveSheet_ = false;
    Representation sheet_;
    int64_t sheetBox_ = 0;
    std::vector<std::pair<int64_t, int64_t>> sheetUsages_;  // sheet, drawing revision
    std::vector<std::pair<int64_t, int64_t>> sizes_;        // unit, planar box
    std::vector<Title> titles_;
    std::unordered_map<int64_t, std::pair<double, double>> boxes_;
    std::vector<int64_t> curves_;
    std::unordered_map<int64_t, std::string> literals_;
    std::unordered_map<int64_t, int64_t> textOccurrences_;  // occurrence -> literal
    std::unordered_map<int64_t, Callout> callouts_;
    std::unordered_map<int64_t, FillOccurrence> fillOccurrences_;
    std::unordered_map<int64_t, std::vector<int64_t>> fillAreas_;
    std::unordered_map<int64_t, std::vector<int64_t>> fillAreaStyles_;
    std::unordered_map<int64_t, std::vector<int64_t>> styleAssignments_;
    std::unordered_map<int64_t, const char*> fillStyles_;

    // Asked for elements.
    std::unordered_map<int64_t, std::vector<int64_t>> curveOccurrences_;  // occurrence -> its styles
    std::unordered_map<int64_t, std::vector<int64_t>> textStyleLists_;    // text occurrence -> its styles
    std::unordered_map<int64_t, std::vector<int64_t>> elementStyles_;     // every style assignment -> styles
    std::unordered_map<int64_t, CurveStyle> curveStyles_;
    std::unordered_map<int64_t, int64_t> textStyles_;        // text style -> its character appearance
    std::unordered_map<int64_t, int64_t> textAppearances_;   // appearance -> its colour
    std::unordered_map<int64_t, int32_t> fonts_;             // curve font -> line type code
    std::unordered_map<int64_t, int32_t> colours_;           // colour -> colour code
    std::unordered_map<int64_t, int32_t> layerOf_;           // item -> layer code
    std::unordered_map<int64_t, int64_t> placements_;        // subfigure occurrence -> its symbol
    std::unordered_map<int64_t, int64_t> symbols_;           // symbol -> its representation map
    std::unordered_map<int64_t, int64_t> representationMaps_;  // map -> the representation mapped
    std::unordered_map<int64_t, std::string> figureNames_;   // composite figure -> its name
    std::unordered_map<int64_t, int64_t> fillColours_;       // colour fill style -> its colour

    // Asked for the geometry.
    Ap202Geometry geometry_;
    std::unordered_map<int64_t, int64_t> occurrenceItems_;  // curve occurrence -> its curve
};

}  // namespace sxf
