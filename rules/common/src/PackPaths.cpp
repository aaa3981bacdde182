#include <rulepack/PackPaths.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <vector>

namespace rz::pack {

std::string withFolderAfterMedium(const std::string& chain, const std::string& folder) {
    if (chain.empty()) return chain;
    const size_t slash = chain.find('/');
    if (slash == std::string::npos) return rz::join(chain, folder);
    return rz::join(rz::join(chain.substr(0, slash), folder), chain.substr(slash + 1));
}

bool runsThrough(const std::string& path, const std::string& folder, std::initializer_list<const char*> subFolders) {
    std::vector<std::string> components;
    const std::string normalised = rz::normaliseSeparators(path);
    size_t start = 0;
    for (size_t slash; (slash = normalised.find('/', start)) != std::string::npos; start = slash + 1) {
        components.push_back(normalised.substr(start, slash - start));
    }
    components.push_back(normalised.substr(start));
    for (size_t i = 0; i + 1 < components.size(); ++i) {
        if (!rz::mbEqualsNoCase(components[i], folder)) continue;
        for (const char* sub : subFolders) {
            if (rz::mbEqualsNoCase(components[i + 1], sub)) return true;
        }
    }
    return false;
}

void leaveToOtherPacks(std::vector<WorkAreaManager::WorkAreaObject*>& candidates, const std::string& folder,
                       std::initializer_list<const char*> otherPacksFolders) {
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](const WorkAreaManager::WorkAreaObject* object) {
                                        return object->objectID != 0 ||
                                               runsThrough(object->path, folder, otherPacksFolders);
                                    }),
                     candidates.end());
}

}  // namespace rz::pack
