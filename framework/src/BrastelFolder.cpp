#include <garnox/BrastelFolder.h>
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <brume/CoreMain.h>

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

}  // namespace garnox
