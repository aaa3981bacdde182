// The feature-comment form: feature records in file order become the layer table and the
// assemblies (with their drawn elements when asked for). Members precede their assembly record;
// features after the last assembly record belong to none and are dropped.
#pragma once

#include "SxfContent.h"

#include <sxf/StepReader.h>
#include <sxf/StepValue.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace sxf {

class SfcForm {
public:
    SfcForm(const SxfReadOptions& options, SxfContent& content) : options_(options), content_(content) {}

    // The feature names whose parameters are read (upper-case).
    static StepReader::Want wanted(const std::string& name, bool complex);
    // The same and the drawn features, placements and widths.
    static StepReader::Want wantedWithElements(const std::string& name, bool complex);

    void add(const StepInstance& instance);

private:
    void close(SxfAssembly assembly, int64_t id);
    bool feature(const std::string& name, const std::vector<StepValue>& params, SxfFeature& out) const;
    bool element(const std::string& name, const std::vector<StepValue>& params, SxfElement& out) const;
    // The strokes or text of a drawn feature (geometry asked for); false when they do not read.
    bool geometry(const std::string& name, const std::vector<StepValue>& params, SxfElement& out) const;
    // A hatch's boundaries: the strokes of the composite curves that it names.
    void boundaries(const std::vector<StepValue>& params, SxfElement& out) const;

    const SxfReadOptions& options_;
    SxfContent& content_;
    std::vector<SxfFeature> pending_;
    std::vector<SxfElement> pendingElements_;
    // The strokes of each composite curve by its instance number (geometry asked for).
    std::unordered_map<int64_t, std::vector<SxfPath>> curves_;
};

}  // namespace sxf
