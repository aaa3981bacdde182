#include "RegisterCadChecker.h"

#include <tarrow/DmDSelectPageSubject.h>
#include <tarrow/MediaReadSheetWndController.h>
#include <tarrow/RegisterCadCheck.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/BrastelFolder.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/LogPriority.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/SpecOperator.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/mbstring.h>

#include <memory>

namespace {

const unsigned int kCadDefinition = 113;
// the guideline kind of the ordering documents in the guideline definitions
const unsigned int kOrderingSpec = 2;
const char kNoMasterFile[] = "要領マスタが以下のマスタが定義されていない為、マスタの取得に失敗しました。マスタID:%d";

}  // namespace

void RegisterCadChecker::noteCheckerVersion(DmWorkAreaManager& work) {
    m_above299 = garnox::readCheckerSettings(garnox::brastelSettingsPath(&work)).version3;
}

std::string RegisterCadChecker::commonMasterPath(unsigned int masterID) const {
    DmDSelectPageSubject* page = MediaReadSheetWndController::openDrawingSelectPage();
    if (page == nullptr) return std::string();
    const SPEC_INFO active = page->getActiveSpecInfo();
    SpecOperator specs;
    specs.setClassPath(active.specClass.c_str());
    std::string relative;
    if (!specs.getSpecCommonMasterFile(kOrderingSpec, masterID, relative) || relative.empty()) return std::string();
    return CoreMain::getMasterPath(m_productID) + relative;
}

void RegisterCadChecker::openCheckItems() const {
    CommonMasterManager& commons = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    const MASTER_TYPE type{m_productID, kCadDefinition};
    const std::string wanted = commonMasterPath(kCadDefinition);
    IMaster* definitions = commons.getMaster(type);
    if (definitions != nullptr) {
        const std::string& loaded = definitions->getPath();
        // another guideline's file gives way to the active one's
        if (loaded.size() != wanted.size() || !rz::mbEqualsNoCase(loaded, wanted)) {
            commons.unloadMaster(type);
            definitions = nullptr;
        }
    }
    if (definitions == nullptr) {
        if (wanted.empty()) {
            CommonFunction::generalLogging(formatString(kNoMasterFile, kCadDefinition), PRIORITY_WARNING, nullptr);
            return;
        }
        auto made = std::make_unique<IMaster>(type);
        if (!made->load(wanted, true)) return;
        definitions = made.get();
        commons.setMasterType(kCadDefinition, made.release());
    }
    DmDSelectPageSubject* page = MediaReadSheetWndController::openDrawingSelectPage();
    if (page == nullptr) return;
    SPEC_INFO create = page->getCreateSpecInfo();
    SPEC_INFO active = page->getActiveSpecInfo();
    bool cancelled = false;
    page->getIndexCreateSpecInfo(&active, &create, cancelled);
    if (cancelled) return;
    bool readable = false;
    const std::string key = tarrow::cadCheckKey(definitions, active.specClass, active.specKey, &readable);
    if (!readable) return;
    tarrow::openCadCheckItems(key, m_above299);
}
