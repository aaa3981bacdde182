#include <garnox/BrastelFolder.h>
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <brume/CoreMain.h>

#include <win32/mbstring.h>
#include <win32/profile.h>

#include <cstdlib>

namespace garnox {

std::string brastelFolder(WorkAreaManager* workArea) {
    if (workArea != nullptr && workArea->isDataCheck()) {
        Properties& settings = workArea->getProperties();
        // Presence first: asking for a missing key would add it to the saved work area.
        if (settings.isExistPropety("BrastelPath")) {
            const std::string named = settings.getProperty("BrastelPath").toString();
            if (!named.empty()) {
                CommonFunction::errorLogging("CADチェッカーのフォルダ[" + named +
                                             "]は使用しません。アプリケーションフォルダのBrastelを使用します。");
            }
        }
    }
    return CommonFunction::getJoinPath(CoreMain::getApplicationPath(), "Brastel") + "/";
}

std::string brastelSettingsPath(WorkAreaManager* workArea) { return brastelFolder(workArea) + "CheckData.ini"; }

CheckerSettings readCheckerSettings(const std::string& settingsFile) {
    char version[260] = {};
    char type[260] = {};
    GetPrivateProfileStringA("Root", "Version", "2.00", version, sizeof version, settingsFile.c_str());
    GetPrivateProfileStringA("Root", "Type", "", type, sizeof type, settingsFile.c_str());
    CheckerSettings settings;
    settings.version3 = std::atof(version) > 2.99;
    settings.typeHG = rz::mbEqualsNoCase(type, "HG");
    return settings;
}

}  // namespace garnox
