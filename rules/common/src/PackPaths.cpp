#include <rulepack/PackPaths.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/Properties.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>
#include <moldo/RoleAccess.h>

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

bool runsThrough(const std::string& path, const std::string& folder, const std::vector<const char*>& subFolders) {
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
                       const std::vector<const char*>& otherPacksFolders) {
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](const WorkAreaManager::WorkAreaObject* object) {
                                        return object->objectID != 0 ||
                                               runsThrough(object->path, folder, otherPacksFolders);
                                    }),
                     candidates.end());
}

bool kindStands(unsigned int kind) {
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    if (hierarchy.getRoot() == nullptr) return false;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(hierarchy.getRoot(), true, &filter);
    return walk.getNext() != nullptr;
}

std::string folderChainBelow(unsigned int kind, StructMasterOperator* structure, unsigned int top) {
    std::string path;
    if (structure == nullptr) return path;
    for (unsigned int steps = 0; kind != top && kind != 0 && steps <= structure->getCount(); ++steps) {
        path = rz::join(structure->getName(kind), path);
        kind = structure->getParentID(kind);
    }
    return path;
}

std::string mediumEntry(const std::string& chain, const std::string& name) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const std::string image = workArea.getProperties().getProperty("ImagePath").toString();
    const size_t slash = chain.find('/');
    const std::string below = slash == std::string::npos ? std::string() : chain.substr(slash + 1);
    return workArea.getObjectPath(rz::join(rz::join(image, below), name), 0);
}

std::string pathToCheck(IRoroz* object) {
    RorozRealFile* file = getRole<RorozRealFile>(object, ROLE_REALFILE);
    if (file == nullptr) return std::string();
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (!workArea.isDataCheck()) return file->getPath();
    WorkAreaManager::WorkAreaObject* entry = workArea.getWorkAreaObject(file->getPath());
    return entry == nullptr ? std::string() : entry->aliasPath;
}

std::string masterFolderBeside(const std::string& masterPath, const std::string& name) {
    return rz::join(FileInfoGetter::getParentPath(FileInfoGetter::getParentPath(masterPath)), name);
}

}  // namespace rz::pack
