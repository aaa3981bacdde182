// What a form's mapping hands to the drawing: the layer table, the assemblies and the
// user-defined widths, colours and line types.
#pragma once

#include <sxf/SxfDrawing.h>

#include <string>
#include <vector>

namespace sxf {

struct SxfContent {
    std::vector<std::string> layers;
    std::vector<SxfAssembly> assemblies;
    std::vector<double> userWidths;  // width_feature records, in file order
    std::vector<SxfColour> userColours;
    std::vector<std::string> userLineTypes;
};

// Whether the text is to be kept (no filter keeps everything).
inline bool keeps(const SxfReadOptions& options, const std::string& text) {
    return !options.keepText || options.keepText(text);
}

}  // namespace sxf
