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

// For each drawing layer in order, the comment of the first allowed name that takes it (empty
// without one) and whether one did; answers how many were not taken.
int32_t MatchLayers(const std::vector<std::string>& layers, const std::vector<std::string>& allowed,
                    const std::vector<std::string>& allowedComments, int32_t mode, std::vector<std::string>& comments,
                    std::vector<bool>& flags);

}  // namespace draftlink
