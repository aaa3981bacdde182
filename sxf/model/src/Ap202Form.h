// The AP202 form: the instances that carry layers, composite figures, the sheet, texts,
// dimensions, leaders and hatches are kept in small records while the file streams past, and
// resolved through their references at the end. Instances of every other kind (points, curves,
// their styles) are passed over unread, so memory holds what the drawing reader can report, not
// the file.
#pragma once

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

    void addSimple(int64_t id, const StepPartial& record);
    void addComplex(const StepInstance& instance);
    // Item lists keep what can be a feature: known ones, and those defined further on.
    std::vector<int64_t> featureItems(int64_t owner, const StepValue* list) const;
    bool isFeature(int64_t id) const;
    bool resolve(int64_t id, SxfFeature& out) const;
    bool resolveText(int64_t occurrence, std::string& text) const;
    bool resolveHatch(const FillOccurrence& occurrence, SxfFeature& out) const;
    SxfAssembly sheetAssembly() const;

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
};

}  // namespace sxf
