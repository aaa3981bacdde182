#include <moldo/ReadingSteps.h>
#include <moldo/RuleStructure.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>
#include <garnox/StructMasterOperator.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <vector>

namespace moldo {
namespace reader {

std::unique_ptr<IMaster> defaultStructure(SpecOperator& spec) { return defaultStructure(spec, brume::activeProductID()); }

std::unique_ptr<IMaster> defaultStructure(SpecOperator& spec, unsigned int product) {
    std::string relative;
    if (!spec.getMasterFilesByKey("default", "default", MASTER_STRUCT, 0, relative) || relative.empty()) return nullptr;
    std::unique_ptr<IMaster> master(new IMaster(MASTER_TYPE{product, MASTER_STRUCT}));
    if (!master->load(rz::join(CoreMain::getMasterPath(product), rz::normaliseSeparators(relative)), true)) {
        return nullptr;
    }
    return master;
}

SPEC_INFO defaultSpecRecord(const std::string& specClass) {
    SPEC_INFO spec;
    spec.specClass = specClass;
    spec.specKey = "default";
    spec.controlName = "default";
    spec.ruleID = "0";
    return spec;
}

bool createRootObject(SpecOperator& spec, const std::string& specClass, ObjectManager& objects,
                      HierarchyManager& hierarchy) {
    if (!spec.setClassPath(specClass.c_str())) return false;
    std::unique_ptr<IMaster> master = defaultStructure(spec);
    std::unique_ptr<StructMasterOperator> structure = moldo::openMasterOperator<StructMasterOperator>(master.get());
    if (!structure) return false;
    IRoroz* root = objects.create(ROROZ_TYPE{brume::activeProductID(), 0, structure->getRoleType(0)}, 0);
    return root != nullptr && hierarchy.appendChild(root, nullptr) != nullptr;
}

std::string findFileNoCase(const std::string& folder, const std::string& name, bool& listed) {
    std::vector<rz::FolderEntry> entries;
    listed = rz::listFolder(folder, entries);
    if (!listed) return std::string();
    for (const rz::FolderEntry& entry : entries) {
        if (!entry.folder && !entry.link && !entry.special && entry.name != "." && entry.name != ".." && rz::mbEqualsNoCase(entry.name, name)) {
            return entry.name;
        }
    }
    return std::string();
}

void startOrRelease(const std::function<bool()>& start, const std::function<void()>& release) {
    bool started = false;
    try {
        started = start();
    } catch (...) {
        release();
        throw;
    }
    if (!started) {
        release();
        throw GarnoxException("初期化に失敗しました。");
    }
}

}  // namespace reader
}  // namespace moldo
