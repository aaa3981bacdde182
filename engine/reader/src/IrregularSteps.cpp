#include <moldo/IrregularSteps.h>
#include <moldo/ReadingSteps.h>

#include <brume/IMaster.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>
#include <garnox/StructMasterOperator.h>

#include <algorithm>
#include <exception>

namespace moldo {
namespace reader {

std::unique_ptr<IMaster> checkedDefaultStructure(const std::string& specClass, unsigned int product) {
    SpecOperator spec;
    if (!spec.setClassPath(specClass.c_str())) return nullptr;
    std::unique_ptr<IMaster> master = defaultStructure(spec, product);
    if (!master) return nullptr;
    try {
        StructMasterOperator structure(master.get(), false);
        if (!structure.initData()) return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
    return master;
}

void dropRegistered(std::vector<WorkAreaManager::WorkAreaObject*>& objects) {
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const WorkAreaManager::WorkAreaObject* object) { return object->objectID != 0; }),
                  objects.end());
}

void tieRepeat(WorkAreaManager& workArea, IRoroz& earlier, unsigned int medium, const std::string& path,
               const std::function<void(unsigned int id)>& overlap) {
    const unsigned int id = earlier.getID();
    workArea.setObjectID(id, medium, path);
    if (workArea.getProperties().getBoolProperty("DataCheck") && earlier.hasRole(ROLE_REALFILE) &&
        !earlier.hasRole(ROLE_CONTROLFILE) && !earlier.hasRole(ROLE_SCHEMA)) {
        overlap(id);
    }
}

}  // namespace reader
}  // namespace moldo
