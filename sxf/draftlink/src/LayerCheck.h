// Layer templates and the layer check: which layer names a template entry allows (a name ending
// in "n" stands for a run of names), and which of a drawing's layers a list of allowed names
// takes, with the comment of the first one that does. Results of the collecting steps: 0, or 6
// after an exception (1 when it hits the copying of the layer names in the layer check).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSxfReader;

namespace draftlink {

struct LayerTemplateEntry {
    std::string name;
    std::string comment;
    std::string start;  // the run's start and end, used when the name ends in "n"
    std::string end;
};

// Appends the names the entry allows, each with the entry's comment; answers how many.
size_t ExpandTemplateEntry(const LayerTemplateEntry& entry, std::vector<std::string>& names,
                           std::vector<std::string>& comments);

// The key a drawing layer is matched by: in name mode 1, a name with exactly three "-" loses the
// part from its last "-" on, when that part is more than the "-" alone.
std::string LayerKey(const std::string& name, int32_t mode);

// A template name beginning with "$" takes any of "M", "C", "D", "S" in its place; any other is
// compared byte for byte.
bool MatchesTemplate(const std::string& key, const std::string& templateName);

// The drawing's layer count and names (the list emptied first). 0, or 6 after an exception.
int CollectLayerNames(const CSxfReader& reader, int32_t* count, std::vector<std::string>* names);

// A layer template file: the names its layer table allows, appended with their comments, and how
// many (`added`, may be null). 0; 5 when the file cannot be opened; 6 after an exception (the lists
// may have grown).
int ReadLayerTemplate(const std::string& path, std::vector<std::string>& names, std::vector<std::string>& comments,
                      size_t* added);

// The layer step of the layer checks: the drawing's layer count and names, and for each layer its
// template comment and whether a template takes it, over every template file in order (one that
// cannot be read adds nothing). 0; 1 when the layer names cannot be copied; 6 after an exception.
int CheckLayers(const CSxfReader& reader, int32_t* layerCount, int32_t* unmatchedCount,
                const std::vector<std::string>& templatePaths, std::vector<std::string>* layerNames,
                std::vector<std::string>* comments, std::vector<bool>* matched, int32_t mode);

// For each drawing layer in order, the comment of the first allowed name that takes it (empty
// without one) and whether one did; answers how many were not taken.
int32_t MatchLayers(const std::vector<std::string>& layers, const std::vector<std::string>& allowed,
                    const std::vector<std::string>& allowedComments, int32_t mode, std::vector<std::string>& comments,
                    std::vector<bool>& flags);

}  // namespace draftlink
