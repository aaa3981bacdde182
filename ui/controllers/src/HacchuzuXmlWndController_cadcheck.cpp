// The register's CAD drafting-standard check: the check of the selected drawings by the
// guideline's rule pack, the output of its report and the checker's check items under the key the
// active guideline prescribes (common master 113 of that guideline, loaded on demand).
#include <tarrow/HacchuzuXmlWndController.h>

#include <tarrow/DmDSelectPageSubject.h>
#include <tarrow/HacchuzuXmlSubject.h>
#include <tarrow/MediaReadSheetWndController.h>
#include <tarrow/RegisterCadCheck.h>
#include <tarrow/RorozCasts.h>
#include <tarrow/WndType.h>

#include "WaitCursor.h"

#include <axiomet/RulesFactory.h>
#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <fennix/WindowManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/SpecOperator.h>
#include <moldo/DmRuleCheckerImpl.h>
#include <tholm/DmCategory.h>
#include <tholm/DmCheckLogAppender.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>

#include <grid/VSFlexGrid.h>
#include <mfc/winapp.h>
#include <win32/mbstring.h>

#include <map>
#include <memory>

namespace {

const unsigned int kCadDefinition = 113;
// the guideline kind of the ordering documents in the guideline definitions
const unsigned int kOrderingSpec = 2;
const char kCheckQuestion[] = "データチェックを行います。";
const char kCadCheckFailed[] = "CAD製図基準チェックに失敗しました｡";
const char kNoMasterFile[] = "要領マスタが以下のマスタが定義されていない為、マスタの取得に失敗しました。マスタID:%d";

// The drawing-folder page of the open ordering-documents wizard; null without one.
DmDSelectPageSubject* folderPageOfWizard() {
    return dynamic_cast<DmDSelectPageSubject*>(MediaReadSheetWndController::openPageSubject(WizardPage::DmDrawingSelect));
}

}  // namespace

void HacchuzuXmlWndController::onCadStandardCheck() {
    if (countSelectedRows() == 0) return;
    if (m_pDialog == nullptr || dynamic_cast<HacchuzuXmlSubject*>(getSubject()) == nullptr) return;
    if (AfxMessageBox(kCheckQuestion, MB_YESNO | MB_ICONWARNING) != IDYES) return;
    tarrow::WaitCursor waiting;
    try {
        checkRows(true, true);
        showCheckResults();
    } catch (...) {
        CommonFunction::errorLogging(kCadCheckFailed);
        // a check that did not run is said on screen, not only in the log
        AfxMessageBox(kCadCheckFailed, MB_OK | MB_ICONWARNING);
    }
}

void HacchuzuXmlWndController::showCheckResults() {
    if (m_pDialog != nullptr) m_pDialog->createCheckResultHtml();
}

void HacchuzuXmlWndController::onOutputCheckResult() { tarrow::outputCadCheckReport(m_pDialog); }

std::string HacchuzuXmlWndController::getSpecCommonMasterPath(unsigned int masterID) {
    DmDSelectPageSubject* page = folderPageOfWizard();
    if (page == nullptr) return std::string();
    const SPEC_INFO active = page->getActiveSpecInfo();
    SpecOperator specs;
    specs.setClassPath(active.specClass.c_str());
    std::string relative;
    if (!specs.getSpecCommonMasterFile(kOrderingSpec, masterID, relative) || relative.empty()) return std::string();
    return CoreMain::getMasterPath(m_productID) + relative;
}

void HacchuzuXmlWndController::onCheckItemSetting() {
    CommonMasterManager& commons = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    const MASTER_TYPE type{m_productID, kCadDefinition};
    const std::string wanted = getSpecCommonMasterPath(kCadDefinition);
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
    DmDSelectPageSubject* page = folderPageOfWizard();
    if (page == nullptr) return;
    SPEC_INFO create = page->getCreateSpecInfo();
    SPEC_INFO active = page->getActiveSpecInfo();
    bool cancelled = false;
    page->getIndexCreateSpecInfo(&active, &create, cancelled);
    if (cancelled) return;
    bool readable = false;
    const std::string key = tarrow::cadCheckKey(definitions, active.specClass, active.specKey, &readable);
    if (!readable) return;
    tarrow::openCadCheckItems(key, m_checkerAbove299);
}
