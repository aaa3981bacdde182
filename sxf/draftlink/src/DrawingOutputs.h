// The steps the exports share: the check before reading, and copying what a read collected into
// the caller's variables (version, attribute file, rasters, drawing summary, attribute values,
// texts with machine-dependent characters). Output pointers that are null are left out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSxfDrawingInfo;

namespace draftlink {

// The name ends in ".p21", ".p2z", ".sfc" or ".sfz" (any case), a zipped drawing unpacks (the
// folder made for it is removed again), and the drawing's first line begins "ISO-10303-21;".
bool IsSxfFile(const std::string& path);

// "%08.4f" for a value of 0 or more, "%09.4f" below, without its '.'; empty without a value.
std::string FormatCoordinate(const double* value);

struct DrawingOutputs {
    std::string* version = nullptr;
    std::string* attributeFile = nullptr;
    int32_t* rasterCount = nullptr;
    std::vector<std::string>* rasterNames = nullptr;
    std::vector<bool>* rasterExists = nullptr;
    std::vector<int>* rasterKinds = nullptr;
    std::vector<std::string>* summary = nullptr;
    std::vector<std::string>* attributes = nullptr;
    std::vector<std::string>* texts = nullptr;
    std::vector<std::string>* characters = nullptr;
};

// 0, or 6 when an exception ended the copying (what was copied stays).
int FillDrawingOutputs(const CSxfDrawingInfo& info, const DrawingOutputs& out);

// A caller's table without its empty rows.
std::vector<std::string> WithoutEmptyRows(const std::vector<std::string>& rows);

}  // namespace draftlink
