// Writing the outside checker's two setting files for one drawing, shared by the drafting-standard
// checker and its ordering-documents twin: the red setting file ("drawing|K1::K2|T1|T2": the
// work-kind keys and the layer templates found) and the layer setting list beside it (one "2" or
// "3" line per work kind, then "*"), and reading the templates back. The checkers' virtual
// members are reached through the hooks, so a derived checker still replaces single steps.
#pragma once

#include <brume/MasterItem.h>

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

class CADDefMasterOperator;

namespace sentrel {

struct RedSettingSteps {
    // The responsible parties S, D, C, M selected.
    bool parties[4] = {false, false, false, false};
    bool checkerVersion3 = false;
    // The ordering-documents twin: every party counts as selected and is not reported, a work
    // kind without templates and a missing template are only logged, no common template path,
    // and a getCommonConstKind of 0 (no work kind) checks without the layers, with a caution.
    bool orderingDocuments = false;

    CADDefMasterOperator* master = nullptr;
    std::function<int(std::list<std::string>& kinds)> commonConstKind;
    std::function<std::string()> drawKind;
    std::function<std::string()> layerRoot;
    std::function<std::string(const std::string& kind)> standardName;
    std::function<unsigned int(const std::string& number, const std::string& drawKind, std::list<MasterItem>& names)>
        templateList;
    std::function<bool(const std::string& path, const std::string& lifeCycle, std::map<std::string, std::string>& found)>
        loadTemplate;
    std::function<void(const std::string& level, const std::string& message)> report;
};

// Writes both files (`settingFile` and `settingFile` + ".tmp") and answers the checker's
// RED_SETTING_CREATE_RET: 0 without a CAD definition operator (both files empty), the
// getCommonConstKind result when it is above 3 (nothing written), otherwise 1.
int createRedSettingFiles(const std::string& settingFile, const std::string& drawing, const RedSettingSteps& steps);

// The existing layer templates named in the red setting file (fields 3 on, with the extension
// ".LTC" for a version-3 checker, ".BFC" otherwise). False when the file does not open or holds
// fewer than three fields; a list without templates is still an answer.
bool templatesOfRedSetting(const std::string& settingFile, bool checkerVersion3, std::vector<std::string>& templates);

}  // namespace sentrel
