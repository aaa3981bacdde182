// The register's CAD drafting-standard check: the check of the selected drawings by the
// guideline's rule pack, the output of its report and the checker's check items
// (RegisterCadChecker).
#include <tarrow/HacchuzuXmlWndController.h>

#include <tarrow/HacchuzuXmlSubject.h>
#include <tarrow/RegisterCadCheck.h>

#include "RegisterCadChecker.h"
#include "WaitCursor.h"

#include <garnox/CommonFunction.h>

#include <mfc/winapp.h>

namespace {

const char kCheckQuestion[] = "データチェックを行います。";
const char kCadCheckFailed[] = "CAD製図基準チェックに失敗しました｡";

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
    return m_cadChecker->commonMasterPath(masterID);
}

void HacchuzuXmlWndController::onCheckItemSetting() { m_cadChecker->openCheckItems(); }
