// The inspection list of the survey agency variant, which later survey packs hand out as their
// role 7: the engine's list, a file's storing folder being the path of the nearest folder above it.
#pragma once

#include <moldo/InspectListCreaterImpl.h>
#include <win32/module.h>

#include <string>

namespace maff_doboku_sekkei_survey_depend_H15_09 {

class RZ_EXPORT InspectListCreaterDepend : public InspectListCreaterImpl {
public:
    explicit InspectListCreaterDepend(IRule* rule);
    ~InspectListCreaterDepend() override;

protected:
    // The path of the first folder (role 128) above a real file, its own node not examined; empty
    // for an object that is not a real file, without such a folder, or when that folder's role is
    // not a folder path.
    std::string getStoringFolderName(IRoroz* object) override;
};

}  // namespace maff_doboku_sekkei_survey_depend_H15_09
