// The outside CAD checker's folder: always "Brastel" in the application folder, ending in '/'.
// A data-check work area may name another folder ("BrastelPath"); that value is written by an
// outside program and would choose which libraries are loaded and which program is run, so it is
// logged and never used.
#pragma once

#include <string>

class WorkAreaManager;

namespace garnox {

// The checker folder with its final '/'. With a work area in data-check mode that names a folder
// of its own, one error-log line says that the named folder is ignored.
std::string brastelFolder(WorkAreaManager* workArea = nullptr);

// The checker's settings file: brastelFolder() followed by "CheckData.ini".
std::string brastelSettingsPath(WorkAreaManager* workArea = nullptr);

// Section Root of a checker settings file: a Version above 2.99 ("2.00" when absent) and the
// Type "HG" (any case).
struct CheckerSettings {
    bool version3 = false;
    bool typeHG = false;
};
CheckerSettings readCheckerSettings(const std::string& settingsFile);

}  // namespace garnox
